/*
 * Moves records between the saved-data holders and the back end picked by SaveType. A save passes
 * from a holder through the SaveData template to SaveText, which encodes the JSON and writes it; a
 * load runs the same steps backwards through LoadText. A load that meets unreadable bytes calls
 * KeepUnreadable before it returns nothing, because the holder's next save goes to the same key.
 * _keepAsidePending links the two paths: a move that failed during a load is tried again by the
 * next file save of that key.
 */
#include "src/shell/Data/DataManager.h"

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "src/framework/Helper/PathUtils.h"

namespace {
const std::string kCorruptSuffix = ".corrupt";
}

std::string DataManager::SavePath() const { return Framework::PathUtils::GetDataPath() + "/Save"; }

// ---- Start ----
void DataManager::CreateFolder() {
    const std::string path = SavePath();
    if (engine::Files::DirectoryExists(path)) return;
    if (!engine::Files::CreateDirectories(path)) {
        engine::Debug::LogError("Could not create the save folder " + path);
        return;
    }
    engine::Debug::Log("save path : " + path);
}

void DataManager::Init() {
    if (SaveType == ESaveType::File) CreateFolder();
    for (auto& ref : GameDatasList) {
        GameData* holder = ref.get();
        if (!holder) {
            // The later holders depend on the list being whole: stop here, as a failing holder does.
            engine::Debug::LogError("DataManager: an entry of GameDatasList is empty; the later holders are not started.");
            return;
        }
        // Init comes first because a holder may look up its service there: UserData would
        // otherwise find none and start a new record even when one is stored.
        holder->Init();
        if (HasData(holder->DataKey())) holder->LoadData();
        else holder->NewData();
        holder->SaveData();
    }
}

// ---- Look-ups ----
std::shared_ptr<GameConfig> DataManager::FindConfig(const std::type_info& type, const std::string& fullName) {
    for (auto& config : GameConfigsList) {
        if (!config) {
            engine::Debug::LogError("Missing GameConfig: " + fullName);
            return nullptr;
        }
        // typeid on a reference to a polymorphic object gives its runtime type, so a config class
        // derived from the requested one does not match. An empty entry ends the search only when
        // it comes before the match.
        const GameConfig& entry = *config;
        if (typeid(entry) == type) return config;
    }
    return nullptr;
}

GameData* DataManager::FindData(const std::type_info& type, const std::string& fullName) {
    for (auto& ref : GameDatasList) {
        GameData* data = ref.get();
        if (!data) {
            engine::Debug::LogError("Missing GameData: " + fullName);
            return nullptr;
        }
        const GameData& entry = *data;
        if (typeid(entry) == type) return data;
    }
    return nullptr;
}

// ---- Storing ----
bool DataManager::HasData(const std::string& key) {
    if (SaveType == ESaveType::File) return engine::Files::Exists(FilePath(key));
    return world().System<engine::PrefsStore>().Has(key);
}

// The JSON {} is the bytes 7B 7D: file mode passes these two bytes on, while the preference store
// gets the text e30=, since its entry is a string and not raw bytes.
bool DataManager::SaveText(const std::string& key, const std::string& json) {
    engine::Bytes bytes = engine::Utf8::GetBytes(json);
    if (SaveType == ESaveType::File) return SaveDataToFile(key, std::move(bytes));
    return SaveDataToPreferenceStore(key, engine::Base64::Encode(bytes));
}

bool DataManager::SaveDataToPreferenceStore(const std::string& key, const std::string& text) {
    auto& store = world().System<engine::PrefsStore>();
    store.Set(key, text);
    return store.Save();  // atomic; logs its own error when the file cannot be written
}

bool DataManager::SaveDataToFile(const std::string& key, engine::Bytes bytes) {
    SimpleEncrypt(bytes);
    const std::string path = FilePath(key);
    if (_keepAsidePending.count(key)) {
        // The unreadable record is still in the key's file: keep it before writing over it.
        std::string aside;
        if (!MoveFileAside(key, aside)) {
            engine::Debug::LogError("Could not write the saved data '" + key + "' to " + path +
                                    ": the unreadable record there could not be kept aside.");
            // The key stays in _keepAsidePending, so its next save tries the move again before any
            // write.
            return false;
        }
        _keepAsidePending.erase(key);
        engine::Debug::Log("Saved data '" + key + "' that could not be read is kept as '" + aside + "'.");
    }
    if (engine::Files::WriteAllBytes(path, bytes)) return true;
    engine::Debug::LogError("Could not write the saved data '" + key + "' to " + path);
    return false;
}

// XOR with a repeating key undoes itself, so saving and loading share this method. With the key
// bytes 41 42, the data 7B 7D becomes 3A 3F, a third byte would meet 41 again, and a second pass
// gives 7B 7D back.
void DataManager::SimpleEncrypt(engine::Bytes& bytes) {
    if (world().settings().isEditor) return;
    engine::Bytes key = engine::Utf8::GetBytes(world().settings().deviceUniqueIdentifier);
    // Returning here also keeps i % key.size() from dividing by zero.
    if (key.empty()) {
        if (!_warnedNoDeviceId) {
            engine::Debug::LogWarning("The device has no unique identifier; save files are kept unscrambled.");
            _warnedNoDeviceId = true;
        }
        return;
    }
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
}

// ---- Loading ----
std::optional<std::string> DataManager::LoadText(const std::string& key) {
    if (SaveType == ESaveType::File) return LoadDataFromFile(key);
    return LoadDataFromPreferenceStore(key);
}

std::optional<std::string> DataManager::LoadDataFromPreferenceStore(const std::string& key) {
    auto& store = world().System<engine::PrefsStore>();
    // A missing key is a normal first start and returns without an error; an entry that exists but
    // fails a check below goes through KeepUnreadable.
    if (!store.Has(key)) return std::nullopt;
    const auto* value = store.Find(key);
    // get_if gives null when the entry holds another type, and that case is reported apart from an
    // empty text.
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    if (!text || text->empty()) {
        KeepUnreadable(key, text ? "it is empty" : "it is not a text");
        return std::nullopt;
    }
    auto bytes = engine::Base64::Decode(*text);
    if (!bytes) {
        KeepUnreadable(key, "it is not Base64");
        return std::nullopt;
    }
    auto json = engine::Utf8::GetString(*bytes);
    if (!json) {
        KeepUnreadable(key, "it is not UTF-8");
        return std::nullopt;
    }
    return json;
}

std::optional<std::string> DataManager::LoadDataFromFile(const std::string& key) {
    const std::string path = FilePath(key);
    if (!engine::Files::Exists(path)) return std::nullopt;
    auto bytes = engine::Files::ReadAllBytes(path);
    if (!bytes) {
        KeepUnreadable(key, "the file cannot be read");
        return std::nullopt;
    }
    if (bytes->empty()) {
        KeepUnreadable(key, "it is empty");
        return std::nullopt;
    }
    // Undoes the XOR from saving. With another device id the result is other bytes: they fail the
    // UTF-8 check below or, if they pass it, are left to the JSON parse in LoadData.
    SimpleEncrypt(*bytes);
    auto json = engine::Utf8::GetString(*bytes);
    if (!json) {
        KeepUnreadable(key, "it is not UTF-8");
        return std::nullopt;
    }
    return json;
}

bool DataManager::MoveFileAside(const std::string& key, std::string& aside) {
    // Never replace bytes kept aside earlier.
    aside = key + kCorruptSuffix;
    // If UserData.corrupt is taken, the next names tried are UserData.corrupt.2 and
    // UserData.corrupt.3. aside is filled in even when the move fails, so callers must go by the
    // result.
    for (int n = 2; engine::Files::Exists(FilePath(aside)) && n < 1000; ++n) aside = key + kCorruptSuffix + "." + std::to_string(n);
    return engine::Files::Move(FilePath(key), FilePath(aside));
}

void DataManager::KeepUnreadable(const std::string& key, const std::string& reason) {
    std::string aside;
    bool kept = false;
    if (SaveType == ESaveType::File) {
        kept = MoveFileAside(key, aside);
        // Left in the key's file: the next save of the key moves it aside before writing.
        if (!kept) _keepAsidePending.insert(key);
    } else {
        // Copied under its own key; whether the store reaches the disk now or with its next write,
        // the entry is never lost: until then the file on disk still holds it under the key.
        auto& store = world().System<engine::PrefsStore>();
        aside = key + kCorruptSuffix;
        for (int n = 2; store.Has(aside) && n < 1000; ++n) aside = key + kCorruptSuffix + "." + std::to_string(n);
        const engine::PrefsStore::Value* value = store.Find(key);
        // Copies the value with its type, so an entry that is not a text is kept as it was. The
        // conditional yields a temporary, made before Set runs, so the copy does not depend on the
        // store's memory staying put.
        store.Set(aside, value ? *value : engine::PrefsStore::Value(std::string()));
        store.Save();  // logs its own error when the file cannot be written
        kept = true;
    }
    if (kept)
        engine::Debug::LogError("Saved data '" + key + "' cannot be read (" + reason + "); it is kept as '" + aside +
                                "' and a new record is started.");
    else
        engine::Debug::LogError("Saved data '" + key + "' cannot be read (" + reason +
                                ") and could not be kept aside yet; a new record is started.");
}

// ---- Whole-service operations ----
void DataManager::SaveAllData() {
    for (auto& ref : GameDatasList)
        if (GameData* holder = ref.get()) holder->SaveData();
}

void DataManager::LoadAllData() {
    for (auto& ref : GameDatasList)
        if (GameData* holder = ref.get()) holder->LoadData();
}

void DataManager::DeleteAllData() {
    // Resets the records in memory; writing them is left to the holders, as UserData does when it
    // unlocks the first level.
    for (auto& ref : GameDatasList)
        if (GameData* holder = ref.get()) holder->NewData();
}

void DataManager::DeleteSave() {
    if (SaveType == ESaveType::File) {
        const std::string path = SavePath();
        if (!engine::Files::DirectoryExists(path)) return;
        engine::Debug::Log("Folder exists. Deleting the folder...");
        // Records kept aside lie in this folder as well, so they go with it.
        if (engine::Files::DeleteDirectory(path)) engine::Debug::Log("Folder deleted.");
        else engine::Debug::LogError("Could not delete the folder " + path);
        return;
    }
    world().System<engine::PrefsStore>().DeleteAll();
}

void DataManager::OnApplicationPause(bool paused) {
    if (paused) SaveAllData();
}

void DataManager::OnApplicationQuit() { SaveAllData(); }
