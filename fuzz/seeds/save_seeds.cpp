// Seeds of save_entry, save_file and prefs_file: what the game stores for a new player and after
// some levels, in the preference back end and in the file back end (on a device, with a multi-byte
// device id, without one, and inside the editor), and the preference file that holds it.
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/save_game.h"
#include "fuzz/seeds/seeds.h"
#include "platform/storage/files.h"
#include "src/framework/Helper/DeviceInfo.h"
#include "src/services/Core/PlayDayTracker.h"

namespace {

struct Progress {
    const char* name;
    int levels;
    bool musicOff;
};
const std::vector<Progress> kProgress = {{"new-player", 0, false}, {"after-two-levels", 2, true}, {"all-levels", 3, false}};

// Plays a fresh game up to the progress, then lets `read` take what it stored.
template <class Read>
void Record(ESaveType type, const engine::WorldSettings& base, const Progress& p, Read read) {
    engine::WorldSettings settings = base;
    settings.persistentDataPath = fuzz::FreshDataFolder();
    fuzz::SaveGame game(settings, type);
    game.Start();
    game.Play(p.levels);
    if (p.musicOff) {
        game.user->SetMusic(false);
    }
    read(game);
}

const fuzz::seeds::Registration kEntrySeeds("save_entry", [](fuzz::seeds::Corpus& corpus) {
    for (const Progress& p : kProgress)
        Record(ESaveType::PreferenceStore, {}, p, [&](fuzz::SaveGame&) {
            corpus.Add(p.name, engine::PlayerPrefs::GetString(UserData::kDataKey));
        });
});

const fuzz::seeds::Registration kFileSeeds("save_file", [](fuzz::seeds::Corpus& corpus) {
    struct Device {
        const char* name;
        std::string id;
        bool editor;
    };
    const std::vector<Device> devices = {
        {"device", "sim-device-0001", false},
        {"multibyte-id", "appareil-\xC3\xA9t\xC3\xA9-\xE2\x9C\x93", false},
        {"no-id", "", false},
        {"editor", "sim-device-0001", true},
    };
    for (const Device& d : devices) {
        engine::WorldSettings settings;
        settings.deviceUniqueIdentifier = d.id;
        settings.isEditor = d.editor;
        for (const Progress& p : kProgress) {
            if (p.levels == 3 && d.name != std::string("device")) continue;
            Record(ESaveType::File, settings, p, [&](fuzz::SaveGame& game) {
                std::string input;
                input += static_cast<char>(d.editor ? 1 : 0);
                input += static_cast<char>(d.id.size());
                input += d.id;
                const auto file = engine::Files::ReadAllBytes(game.SaveFile());
                input.append(file->begin(), file->end());
                corpus.Add(std::string(d.name) + "-" + p.name, input);
            });
        }
    }
});

const fuzz::seeds::Registration kPrefsSeeds("prefs_file", [](fuzz::seeds::Corpus& corpus) {
    for (const Progress& p : kProgress)
        Record(ESaveType::PreferenceStore, {}, p, [&](fuzz::SaveGame& game) {
            if (p.levels > 0) {
                // What the rest of the game keeps there: the device id, the play days, a float.
                Framework::DeviceInfo::GetUDID();
                PlayDayTracker::GetReturnDays();
                PlayDayTracker::GetPlayedDays();
                PlayDayTracker::GetStreakDay();
                engine::PlayerPrefs::SetFloat("volume", 0.8f);
                engine::PlayerPrefs::Save();
            }
            corpus.Add(p.name, *engine::Files::ReadAllBytes(game.world->System<engine::PrefsStore>().path()));
        });
});

}  // namespace
