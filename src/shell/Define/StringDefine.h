#pragma once
// Shared names.
#include <string>

class StringDefine {
public:
    // The gameplay scene that start-up loads additively.
    static inline const std::string SCENE_GAME_NAME = "Game";
};
