// The preference file read at start: the input is the whole of prefs.json.
//
// What must hold: a file that is not a preference file is logged once, kept byte for byte as
// prefs.json.corrupt, and the store starts empty; a file that loads gives, after a save and a
// restart, every key back with the same kind and value, and saving that again writes the same bytes.
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "platform/storage/prefs.h"

namespace {

bool Same(const engine::PrefsStore::Value& a, const engine::PrefsStore::Value& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a)) {
        float g = std::get<float>(b);
        return (std::isnan(*f) && std::isnan(g)) || std::memcmp(f, &g, sizeof g) == 0;
    }
    return a == b;
}

std::string Describe(const engine::PrefsStore::Value* v) {
    if (!v) return "nothing";
    if (auto* i = std::get_if<int>(v)) return "int " + std::to_string(*i);
    if (auto* f = std::get_if<float>(v)) return "float " + std::to_string(*f);
    return "text '" + std::get<std::string>(*v) + "'";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::WorldSettings settings;
    settings.persistentDataPath = fuzz::FreshDataFolder();
    const std::string file = settings.persistentDataPath + "/prefs.json";
    const engine::Bytes input(data, data + size);
    FUZZ_EXPECT(engine::Files::WriteAllBytes(file, input), "the file could not be written");

    engine::LogCapture log;
    auto world = std::make_unique<engine::World>(settings);
    engine::PrefsStore& store = engine::PlayerPrefs::Store();
    if (!log.Errors().empty()) {
        FUZZ_EXPECT(log.Errors().size() == 1, "a file that is not a preference file logs one error");
        FUZZ_EXPECT(engine::Files::ReadAllBytes(file + ".corrupt") == input, "the kept file differs from the input");
        FUZZ_EXPECT(!engine::Files::Exists(file), "the unreadable file is still in place");
        return 0;
    }

    // The keys the file names, by its own sections.
    std::vector<std::string> keys;
    auto doc = engine::JsonUtility::Parse(fuzz::AsText(data, size));
    FUZZ_EXPECT(doc && doc->is_object(), "a file that is no JSON object loaded");
    for (const char* section : {"ints", "floats", "strings"}) {
        auto it = doc->find(section);
        if (it == doc->end()) continue;
        for (auto& [key, value] : it->items()) {
            FUZZ_EXPECT(store.Has(key), "the file's key '" + key + "' did not load");
            keys.push_back(key);
        }
    }
    std::vector<engine::PrefsStore::Value> loaded;
    for (const std::string& key : keys) loaded.push_back(*store.Find(key));

    FUZZ_EXPECT(store.Save(), "the loaded store could not be saved");
    const auto saved = engine::Files::ReadAllBytes(file);
    world = std::make_unique<engine::World>(settings);
    engine::PrefsStore& again = engine::PlayerPrefs::Store();
    FUZZ_EXPECT(log.Errors().empty(), "the saved file does not load: " + log.Errors().front());
    for (size_t i = 0; i < keys.size(); ++i) {
        const engine::PrefsStore::Value* now = again.Find(keys[i]);
        FUZZ_EXPECT(now && Same(loaded[i], *now), "'" + keys[i] + "' was " + Describe(&loaded[i]) + ", is " + Describe(now));
    }
    FUZZ_EXPECT(again.Save() && engine::Files::ReadAllBytes(file) == saved, "saving the reloaded store wrote other bytes");
    return 0;
}
