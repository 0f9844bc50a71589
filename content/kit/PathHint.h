#pragma once
// A hint object whose hand drags along a path, as a level's editor sets it up (inactive until its
// step shows it): from the first object through the others, over and over. For tools rubbed over
// several spots (scratch layers, bubbles):
//
//     step->_tutorialObjects = {content::PathHint(kit, "Hints/Towel", {&towel->transform(), &blood->transform()})};
#include <string>
#include <vector>

#include "content/kit/LevelKit.h"
#include "src/steps/Tutorial/DragPathTutorialHand.h"

namespace content {

inline engine::GameObject* PathHint(LevelKit& kit, const std::string& path, const std::vector<engine::Transform*>& waypoints) {
    engine::GameObject* hint = kit.Hint(path, waypoints.empty() ? engine::Vector3{} : waypoints.front()->position());
    auto* hand = hint->AddComponent<Pelmora::DragPathTutorialHand>();
    for (engine::Transform* t : waypoints) hand->_waypoints.emplace_back(t);
    return hint;
}

}  // namespace content
