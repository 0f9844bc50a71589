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
#include "platform/storage/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return -1;
    engine::WorldSettings settings;
    settings.persistentDataPath = fuzz::FreshDataFolder();
    settings.isEditor = (data[0] & 1) != 0;
    const size_t idLength = std::min<size_t>(data[1], size - 2);
    settings.deviceUniqueIdentifier = std::string(reinterpret_cast<const char*>(data + 2), idLength);
    const engine::Bytes file(data + 2 + idLength, data + size);

    fuzz::CheckStartAndRestart(
        settings, ESaveType::File, file,
        [&](fuzz::SaveGame& game) {
            FUZZ_EXPECT(engine::Files::WriteAllBytes(game.SaveFile(), file), "the file could not be written");
        },
        [](fuzz::SaveGame& game) { return engine::Files::ReadAllBytes(game.SaveFile() + ".corrupt"); });
    return 0;
}
