// The player's record read from its preference entry (Base64 of the record's JSON), through the
// data service's start. The input is the entry's text; a text that is not UTF-8 cannot come out of
// the preference file, so it is not tried.
//
// What must hold: the record the entry holds loads as it is, with no error; any other entry is kept,
// byte for byte, under "UserData.corrupt", one error is logged and a new player's record is started;
// a restart loads back unchanged what was stored.
#include <optional>
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/save_game.h"
#include "platform/storage/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string entry(fuzz::AsText(data, size));
    if (!engine::Utf8::IsValid(entry)) return -1;
    engine::WorldSettings settings;
    settings.persistentDataPath = fuzz::FreshDataFolder();
    // The record the entry holds: Base64 of the UTF-8 of the record's JSON.
    std::optional<UserSaveData> holds;
    if (auto bytes = engine::Base64::Decode(entry))
        if (auto json = engine::Utf8::GetString(*bytes); json && !json->empty()) holds = engine::JsonUtility::FromJson<UserSaveData>(*json);
    fuzz::CheckStartAndRestart(
        settings, ESaveType::PreferenceStore, engine::Utf8::GetBytes(entry), holds,
        [&](fuzz::SaveGame&) { engine::PlayerPrefs::SetString(UserData::kDataKey, entry); },
        [](fuzz::SaveGame&) -> std::optional<engine::Bytes> {
            if (!engine::PlayerPrefs::HasKey("UserData.corrupt")) return std::nullopt;
            return engine::Utf8::GetBytes(engine::PlayerPrefs::GetString("UserData.corrupt"));
        });
    return 0;
}
