// The player's record read from its preference entry (Base64 of the record's JSON), through the
// data service's start. The input is the entry's text; a text that is not UTF-8 cannot come out of
// the preference file, so it is not tried.
//
// What must hold: a record that loads starts with no error, and a restart loads it back unchanged
// from what was stored; an unreadable entry is kept, byte for byte, under "UserData.corrupt", one
// error is logged and a new player's record is started and stored.
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/save_game.h"
#include "platform/engine/log.h"
#include "platform/storage/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string entry(fuzz::AsText(data, size));
    if (!engine::Utf8::IsValid(entry)) return -1;
    engine::WorldSettings settings;
    settings.persistentDataPath = fuzz::FreshDataFolder();
    engine::LogCapture log;
    std::string loaded;
    {
        fuzz::SaveGame game(settings, ESaveType::PreferenceStore);
        engine::PlayerPrefs::SetString(UserData::kDataKey, entry);
        game.Start();
        loaded = game.Record();
        if (engine::PlayerPrefs::HasKey("UserData.corrupt")) {
            FUZZ_EXPECT(engine::PlayerPrefs::GetString("UserData.corrupt") == entry, "the kept entry differs from the stored one");
            FUZZ_EXPECT(log.Errors().size() == 1, "an unreadable entry logs one error");
            FUZZ_EXPECT(game.user->Data.UnlockedLevel.size() == 1 && game.user->Data.CompletedLevels.empty() &&
                            game.user->Data.IsMusicOn,
                        "an unreadable entry starts a new player's record, not " + loaded);
        } else {
            FUZZ_EXPECT(log.Errors().empty(), "a record that loads logs no error: " + log.Errors().front());
            FUZZ_EXPECT(game.user->IsLevelUnlocked("Tom"), "the first level is unlocked after a load");
        }
    }
    const size_t errors = log.Errors().size();
    fuzz::SaveGame again(settings, ESaveType::PreferenceStore);
    again.Start();
    FUZZ_EXPECT(again.Record() == loaded, "stored " + loaded + ", loaded back " + again.Record());
    if (engine::PlayerPrefs::HasKey("UserData.corrupt"))
        FUZZ_EXPECT(engine::PlayerPrefs::GetString("UserData.corrupt") == entry, "the kept entry did not survive a restart");
    FUZZ_EXPECT(log.Errors().size() == errors, "the restart logged an error: " + log.Errors().back());
    return 0;
}
