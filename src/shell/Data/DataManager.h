#pragma once
// The data service component of the boot scene (registered under IDataManager).
//
// Init creates or loads every holder's record, in list order, and stores each once more. Records
// are stored when a holder saves, when the application pauses (true) and when it quits.
//
// Stored forms:
//   PreferenceStore: Base64 of the JSON's UTF-8 bytes under the key; the store is written at once.
//   File: <data folder>/Save/<key>, the bytes XOR-ed with the UTF-8 bytes of the device id (plain
//         inside the editor). A device without an id writes and reads its file plain (one warning).
// Every write goes to a temporary file renamed over the old one, so an interrupted write leaves
// the previous record whole. A failed write is logged as an error and goes no further.
//
// An unreadable record is kept aside (see IDataManager). A file that cannot be moved aside stays
// in place, and the key's saves first try again to move it: none writes over it until it is kept
// (each failure is logged as an error).
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/storage/text.h"
#include "src/shell/Data/ESaveType.h"
#include "src/shell/Data/GameData.h"
#include "src/shell/Data/IDataManager.h"

class DataManager : public engine::Component, public IDataManager {
public:
    // ---- Set in the editor ----
    ESaveType SaveType = ESaveType::PreferenceStore;
    std::vector<std::shared_ptr<GameConfig>> GameConfigsList;
    std::vector<engine::Ref<GameData>> GameDatasList;

    void Init() override;
    bool HasData(const std::string& key) override;

    void SaveAllData();
    void LoadAllData();
    void DeleteAllData();
    void DeleteSave();

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // <data folder>/Save
    std::string SavePath() const;
    std::string FilePath(const std::string& key) const { return SavePath() + "/" + key; }

    std::shared_ptr<GameConfig> FindConfig(const std::type_info& type, const std::string& fullName) override;
    GameData* FindData(const std::type_info& type, const std::string& fullName) override;
    bool SaveText(const std::string& key, const std::string& json) override;
    std::optional<std::string> LoadText(const std::string& key) override;
    void KeepUnreadable(const std::string& key, const std::string& reason) override;

private:
    void CreateFolder();
    bool SaveDataToPreferenceStore(const std::string& key, const std::string& text);
    bool SaveDataToFile(const std::string& key, engine::Bytes bytes);
    void SimpleEncrypt(engine::Bytes& bytes);
    std::optional<std::string> LoadDataFromPreferenceStore(const std::string& key);
    std::optional<std::string> LoadDataFromFile(const std::string& key);
    // Moves the key's file to the first free "<key>.corrupt" name; false when it could not.
    bool MoveFileAside(const std::string& key, std::string& aside);
    bool _warnedNoDeviceId = false;
    // Keys whose unreadable file is still in place.
    std::set<std::string> _keepAsidePending;
};
