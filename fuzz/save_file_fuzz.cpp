// The player's record read from its save file, through the data service's start. The input holds
// the device in its first two bytes (bit 0 of the first: inside the editor; the second: the length
// of the device id that follows), then the file's bytes.
//
// What must hold: the record the file holds loads as it is, with no error; any other file is kept,
// byte for byte, as "UserData.corrupt", one error is logged and a new player's record is started;
// a restart loads back unchanged what was stored.
#include <algorithm>
#include <string>

#include "fuzz/fuzz_support.h"
#include "fuzz/save_game.h"
#include "platform/storage/files.h"
#include "platform/storage/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return -1;
    engine::WorldSettings settings;
    settings.persistentDataPath = fuzz::FreshDataFolder();
    settings.isEditor = (data[0] & 1) != 0;
    const size_t idLength = std::min<size_t>(data[1], size - 2);
    settings.deviceUniqueIdentifier = std::string(reinterpret_cast<const char*>(data + 2), idLength);
    const engine::Bytes file(data + 2 + idLength, data + size);

    // The record the file holds: the UTF-8 of the record's JSON, each byte XOR-ed with the device
    // id's byte at the same place, the id repeated (plain inside the editor or without an id).
    engine::Bytes plain = file;
    const std::string& id = settings.deviceUniqueIdentifier;
    if (!settings.isEditor && !id.empty())
        for (size_t i = 0; i < plain.size(); ++i) plain[i] ^= static_cast<uint8_t>(id[i % id.size()]);
    std::optional<UserSaveData> holds;
    if (auto json = engine::Utf8::GetString(plain); json && !json->empty()) holds = engine::JsonUtility::FromJson<UserSaveData>(*json);
    fuzz::CheckStartAndRestart(
        settings, ESaveType::File, file, holds,
        [&](fuzz::SaveGame& game) {
            FUZZ_EXPECT(engine::Files::WriteAllBytes(game.SaveFile(), file), "the file could not be written");
        },
        [](fuzz::SaveGame& game) { return engine::Files::ReadAllBytes(game.SaveFile() + ".corrupt"); });
    return 0;
}
