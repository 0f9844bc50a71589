#pragma once
// Scene loading routines; the caller runs them on a component of its choice:
//
//     engine::StartCoroutine(*this, SceneUtils::CRLoadSceneAsync("Game", true));
//
// Scenes are known by name (the engine has no build indices). An empty name logs
// "Invalid sceneName: " followed by the name and ends the routine without calling back.
#include <functional>
#include <string>

#include "platform/engine/routine.h"

namespace Framework {

class SceneUtils {
public:
    // Loads the scene (added to the loaded ones when isAdditive, replacing them otherwise), waits
    // for the load, makes it the active scene when setActive, then calls back.
    static engine::Routine CRLoadSceneAsync(std::string sceneName, bool isAdditive = false, bool setActive = false,
                                            std::function<void()> onLoadSceneCompleted = nullptr);
    // Unloads the scene when it is loaded and waits for that; then (or at once) calls back.
    static engine::Routine CRUnloadSceneAsync(std::string sceneName, std::function<void()> onUnloadSceneCompleted = nullptr);
};

}  // namespace Framework
