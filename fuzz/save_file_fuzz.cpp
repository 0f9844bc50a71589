// The player's record read from its save file, through the data service's start. The input holds
// the device in its first two bytes (bit 0 of the first: inside the editor; the second: the length
// of the device id that follows), then the file's bytes.
//
// What must hold: a record that loads starts with no error, and a restart loads it back unchanged
// from what was stored; an unreadable file is kept, byte for byte, as "UserData.corrupt", one error
// is logged and a new player's record is started and stored.
#include <algorithm>
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/save_game.h"
#include "platform/engine/log.h"
#include "platform/storage/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return -1;
    engine::WorldSettings settings;
    settings.persistentDataPath = fuzz::FreshDataFolder();
    settings.isEditor = (data[0] & 1) != 0;
    const size_t idLength = std::min<size_t>(data[1], size - 2);
    settings.deviceUniqueIdentifier = std::string(reinterpret_cast<const char*>(data + 2), idLength);
    const engine::Bytes file(data + 2 + idLength, data + size);

    engine::LogCapture log;
    std::string loaded;
    std::string keptPath;
    {
        fuzz::SaveGame game(settings, ESaveType::File);
        FUZZ_EXPECT(engine::Files::WriteAllBytes(game.SaveFile(), file), "the file could not be written");
        game.Start();
        loaded = game.Record();
        keptPath = game.SaveFile() + ".corrupt";
        if (engine::Files::Exists(keptPath)) {
            FUZZ_EXPECT(engine::Files::ReadAllBytes(keptPath) == file, "the kept file differs from the stored one");
            FUZZ_EXPECT(log.Errors().size() == 1, "an unreadable file logs one error");
            FUZZ_EXPECT(game.user->Data.UnlockedLevel.size() == 1 && game.user->Data.CompletedLevels.empty() &&
                            game.user->Data.IsMusicOn,
                        "an unreadable file starts a new player's record, not " + loaded);
        } else {
            FUZZ_EXPECT(log.Errors().empty(), "a record that loads logs no error: " + log.Errors().front());
            FUZZ_EXPECT(game.user->IsLevelUnlocked("Tom"), "the first level is unlocked after a load");
        }
    }
    const size_t errors = log.Errors().size();
    fuzz::SaveGame again(settings, ESaveType::File);
    again.Start();
    FUZZ_EXPECT(again.Record() == loaded, "stored " + loaded + ", loaded back " + again.Record());
    if (engine::Files::Exists(keptPath))
        FUZZ_EXPECT(engine::Files::ReadAllBytes(keptPath) == file, "the kept file did not survive a restart");
    FUZZ_EXPECT(log.Errors().size() == errors, "the restart logged an error: " + log.Errors().back());
    return 0;
}
