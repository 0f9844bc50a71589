#pragma once
// The player's data: the one saved-data holder of the game (key "UserData", whatever the build).
//
// A new player gets the three switches on, the first level of the table unlocked and nothing
// completed. The first level is unlocked again after every load if it is missing. Unlocking or
// completing a level for the first time saves at once; doing it again stores nothing. A record
// that cannot be loaded (see IDataManager) is replaced by a new player's record.
#include <memory>
#include <string>

#include "src/shell/Configs/LevelConfigSO.h"
#include "src/shell/Data/GameData.h"
#include "src/shell/Data/UserSaveData.h"

class IDataManager;

class UserData : public GameData {
public:
    static inline const std::string kDataKey = "UserData";

    // ---- Set in the editor ----
    std::shared_ptr<Pelmora::LevelConfigSO> LevelConfig;

    // The record; read and changed directly by the start-up sequence and the settings popup.
    UserSaveData Data;

    std::string DataKey() const override { return kDataKey; }
    void Init() override;
    void NewData() override;
    void LoadData() override;
    void SaveData() override;

    bool IsLevelUnlocked(const std::string& itemLevelId) const;
    bool IsLevelCompleted(const std::string& itemLevelId) const;
    void UnlockLevel(const std::string& levelId);
    void SaveLevelCompletion(const std::string& levelId);
    void UnlockNextLevel(const std::string& currentLevelId);

    bool HasMusic() const { return Data.IsMusicOn; }
    bool HasSound() const { return Data.IsSoundOn; }
    bool HasVibration() const { return Data.IsVibrationOn; }
    void SetMusic(bool isOn);
    void SetSound(bool isOn);
    void SetVibration(bool isOn);

private:
    void CheckAndUnlockFirstLevel();
    IDataManager* DataService() const;
    bool _hasDataManager = false;
};
