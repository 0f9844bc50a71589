#pragma once
// SceneLoader: loads and unloads scenes asynchronously on the frame loop.
//
// LoadScene(name, delayTime, mode, onComplete):
//   next frame; start the load (an unknown scene gives no operation: the task ends there); hold
//   its activation; wait, one frame at a time, until the load parks at 0.9; one more frame; then
//   delayTime seconds of game time when it is above 0; release the activation and call
//   onComplete. The scene becomes active in the engine's following task pass.
// UnloadScene(name): when a scene of that name is loaded, start unloading it and finish once the
//   operation's progress reaches 0.9 (looked at at once, then once per frame); otherwise finish at
//   once.
#include <functional>
#include <string>

#include "platform/engine/task.h"
#include "platform/engine/world.h"

class SceneLoader {
public:
    SceneLoader() = delete;

    static engine::Task<> LoadScene(std::string sceneName, float delayTime = 0,
                                    engine::LoadSceneMode loadSceneMode = engine::LoadSceneMode::Single,
                                    std::function<void()> onComplete = nullptr);
    static engine::Task<> UnloadScene(std::string sceneName);
};
