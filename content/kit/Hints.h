#pragma once
// Hint objects with their tutorial hands, as level content holds them: inactive until their step
// shows them (LevelKit::Hint), each with the hand that shows what to do.
//
//     step->_tutorialGo = content::DragHint(kit, "Hints/Brush", "Tools/Brush", "Monster/Mouth");
//     step->_tutorialGo = content::PathHint(kit, "Hints/Sponge", {"Monster/Foams/Foam1", "Monster/Foams/Foam2"});
#include <string>
#include <vector>

#include "content/kit/LevelKit.h"

namespace content {

// A hand that drags from one object to another, over and over.
engine::GameObject* DragHint(LevelKit& kit, const std::string& path, const std::string& from, const std::string& to);
// A hand that presses at the first object, rubs through the others in order and lifts.
engine::GameObject* PathHint(LevelKit& kit, const std::string& path, const std::vector<std::string>& waypoints);

}  // namespace content
