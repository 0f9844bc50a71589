#pragma once
// The skeleton data of a level's runners: one run animation (a bone "root").
inline spine::SkeletonDataAsset MazeRunnerData(const std::string& name, const std::string& runAnimation,
                                               float duration = 0.5f) {
    auto d = std::make_shared<spine::SkeletonData>(name);
    d->AddBone("root");
    d->AddAnimation(runAnimation, duration);
    return spine::SkeletonDataAsset(d);
}

// A runner of a maze board as a level's editor sets it up: at `path` (a child of the board, the
// maze step's own object), with its box collider, its skeleton and its MazeUnit, and the waypoints
// of its path (world positions) under "<path>Path", in order.
//
//     maze->_mazeUnits = {content::MazeRunner(kit, "Steps/Maze/Patapim", {-2, -4, 0}, false,
//                                             "SFX_Voice_Patapim", "run", RunnerData(), {{-2, -2, 0}, {0, -1, 0}})};
#include <memory>
#include <string>
#include <vector>

#include "content/kit/LevelKit.h"
#include "platform/physics2d/collider2d.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_data.h"
#include "src/steps/Template/MazeUnit.h"

namespace content {

inline Pelmora::MazeUnit* MazeRunner(LevelKit& kit, const std::string& path, engine::Vector3 at, bool isWinner,
                                     const std::string& sound, const std::string& runAnimation,
                                     spine::SkeletonDataAsset skeletonData, const std::vector<engine::Vector3>& waypoints) {
    engine::GameObject* go = kit.Object(path, at);
    go->AddComponent<engine::BoxCollider2D>()->size = {1.2f, 1.2f};
    auto* skeleton = go->AddComponent<spine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = std::move(skeletonData);
    auto* unit = go->AddComponent<Pelmora::MazeUnit>();
    unit->_isWinner = isWinner;
    unit->_soundName = sound;
    unit->_animationName = runAnimation;
    unit->_skeletonAnimation = skeleton;
    engine::GameObject* container = kit.Object(path + "Path");
    for (size_t i = 0; i < waypoints.size(); ++i) kit.Object(path + "Path/" + std::to_string(i), waypoints[i]);
    unit->_waypointContainer = &container->transform();
    return unit;
}

}  // namespace content
