#pragma once
// PlayerPrefs: the engine's key-value preference store (strings, integers, floats).
//
// The static API works on the current World's store. Setting a value changes memory only; Save()
// writes the whole store as one file, <persistentDataPath>/prefs.json (beside the game's "Save"
// folder, never inside it), atomically. Quitting the application saves too. A World created on
// the same data folder loads the file back, which is how a restart of the game looks.
//
// A key holds one kind of value: reading it as another kind gives the default. A prefs file that
// cannot be read as a store is logged once as an error, moved aside as prefs.json.corrupt (or
// .corrupt.2, .corrupt.3... beside copies kept earlier, so nothing is lost), and the store starts
// empty. When it cannot be moved aside it stays in place and every save tries again first, writing
// nothing over it until it is kept.
#include <map>
#include <string>
#include <variant>

#include "platform/engine/world.h"

namespace engine {

// The per-World store behind PlayerPrefs.
class PrefsStore : public WorldSystem {
public:
    explicit PrefsStore(World& world);
    ~PrefsStore() override;

    using Value = std::variant<int, float, std::string>;

    void Set(const std::string& key, Value v);
    const Value* Find(const std::string& key) const;
    bool Has(const std::string& key) const { return values_.count(key) != 0; }
    void Delete(const std::string& key);
    void DeleteAll();
    // Writes the file; false (and an error line) when it cannot be written.
    bool Save();
    // Saves when something changed since the last save (the application is quitting).
    void SaveIfDirty();

    void OnPhase(FramePhase phase) override;
    void OnApplicationQuit() override { SaveIfDirty(); }

    const std::string& path() const { return path_; }
    static std::string FileName() { return "prefs.json"; }

private:
    void Load();
    // Moves the unreadable file to the first free name beside it; false when it could not.
    bool KeepAside(std::string& aside);
    World& world_;
    std::string path_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    bool keepAsidePending_ = false;
};

class PlayerPrefs {
public:
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();

    static PrefsStore& Store() { return World::Current().System<PrefsStore>(); }
};

}  // namespace engine
