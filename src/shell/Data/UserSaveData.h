#pragma once
// The player's record, stored as the compact JSON of its public fields in this order under the key
// "UserData".
#include <string>
#include <vector>

#include "platform/storage/json.h"

class UserSaveData {
public:
    bool IsVibrationOn = false;
    bool IsMusicOn = false;
    bool IsSoundOn = false;
    // Level ids the player may play, in unlock order, each once.
    std::vector<std::string> UnlockedLevel;
    // Level ids the player has completed, in order of first completion, each once.
    std::vector<std::string> CompletedLevels;
};
PELMORA_JSON_RECORD(UserSaveData, IsVibrationOn, IsMusicOn, IsSoundOn, UnlockedLevel, CompletedLevels)
