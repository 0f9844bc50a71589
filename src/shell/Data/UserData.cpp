/*
 * Keeps the player's record in memory and writes it through the data service after changes made by
 * the methods here. Init must run first: it notes whether the service exists, and without that,
 * loads fall back to a new record and saves do nothing. Loading and starting anew both end in
 * CheckAndUnlockFirstLevel, which may itself save.
 */
#include "src/shell/Data/UserData.h"

#include <algorithm>

#include "src/framework/Service/ServiceLocator.h"
#include "src/shell/Data/IDataManager.h"

namespace {
bool Contains(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}
}  // namespace

// The service is looked up on each use: the locator answers nothing once it is gone.
IDataManager* UserData::DataService() const { return _hasDataManager ? ServiceLocator::Get<IDataManager>() : nullptr; }

void UserData::Init() { _hasDataManager = ServiceLocator::Get<IDataManager>() != nullptr; }

void UserData::NewData() {
    Data = UserSaveData{};
    // The record's fields default to false, so the switches are turned on here.
    Data.IsVibrationOn = true;
    Data.IsMusicOn = true;
    Data.IsSoundOn = true;
    CheckAndUnlockFirstLevel();
}

void UserData::LoadData() {
    IDataManager* dm = DataService();
    std::optional<UserSaveData> loaded = dm ? dm->LoadData<UserSaveData>(kDataKey) : std::nullopt;
    if (!loaded) {
        // Nothing readable was stored (the unreadable bytes were kept aside): a new player's record.
        NewData();
        return;
    }
    Data = std::move(*loaded);
    CheckAndUnlockFirstLevel();
}

void UserData::SaveData() {
    if (IDataManager* dm = DataService()) dm->SaveData(kDataKey, Data);
}

// Runs after loads too, so a table whose first row has changed still leaves the player a level to
// start with.
void UserData::CheckAndUnlockFirstLevel() {
    if (!LevelConfig || LevelConfig->Levels.empty()) return;
    const std::string& first = LevelConfig->Levels.front().LevelId;
    if (Contains(Data.UnlockedLevel, first)) return;
    Data.UnlockedLevel.push_back(first);
    SaveData();
}

bool UserData::IsLevelUnlocked(const std::string& id) const { return Contains(Data.UnlockedLevel, id); }
bool UserData::IsLevelCompleted(const std::string& id) const { return Contains(Data.CompletedLevels, id); }

void UserData::UnlockLevel(const std::string& levelId) {
    if (Contains(Data.UnlockedLevel, levelId)) return;
    Data.UnlockedLevel.push_back(levelId);
    SaveData();
}

void UserData::SaveLevelCompletion(const std::string& levelId) {
    if (Contains(Data.CompletedLevels, levelId)) return;
    Data.CompletedLevels.push_back(levelId);
    SaveData();
}

void UserData::UnlockNextLevel(const std::string& currentLevelId) {
    if (!LevelConfig) return;
    int index = LevelConfig->GetLevelIndex(currentLevelId);
    if (index < 0) return;
    // With three rows, index 1 unlocks Levels[2], while index 2 fails 2 < 2 and unlocks nothing.
    // The stored LevelIndex is used as a position, so it must match the row's place.
    if (index < static_cast<int>(LevelConfig->Levels.size()) - 1) UnlockLevel(LevelConfig->Levels[index + 1].LevelId);
}

void UserData::SetMusic(bool isOn) {
    Data.IsMusicOn = isOn;
    SaveData();
}
void UserData::SetSound(bool isOn) {
    Data.IsSoundOn = isOn;
    SaveData();
}
void UserData::SetVibration(bool isOn) {
    Data.IsVibrationOn = isOn;
    SaveData();
}
