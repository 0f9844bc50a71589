#pragma once
// Hint objects with their tutorial hands, as a level's editor sets them up (inactive until their
// step shows them):
//
//     step->_tutorialObjects = {content::DragHint(kit, "Hints/Brush", brush->transform(), *mouth)};
//     step->_tutorial = content::TapHint(kit, "Hints/Box", {3, -4, 0});
//     gold->_tutorialCircle = content::CircleHint(kit, "Hints/Face", {0, 2, 0});
#include <string>

#include "content/kit/LevelKit.h"
#include "platform/render/sprite_renderer.h"
#include "src/steps/Tutorial/CircleTutorial.h"
#include "src/steps/Tutorial/DragTutorialHand.h"
#include "src/steps/Tutorial/TouchTutorialHand.h"

namespace content {

// A hand that drags from one object to another, over and over.
inline engine::GameObject* DragHint(LevelKit& kit, const std::string& path, engine::Component& from,
                                    engine::Component& to) {
    engine::GameObject* hint = kit.Hint(path, from.transform().position());
    auto* hand = hint->AddComponent<Pelmora::DragTutorialHand>();
    hand->_fromTransform = &from.transform();
    hand->_toTransform = &to.transform();
    return hint;
}

// A hand that taps at a point.
inline engine::GameObject* TapHint(LevelKit& kit, const std::string& path, engine::Vector3 at) {
    engine::GameObject* hint = kit.Hint(path, at);
    engine::GameObject* hand = kit.Object(path + "/Hand", at);
    hand->AddComponent<engine::SpriteRenderer>();
    hint->AddComponent<Pelmora::TouchTutorialHand>()->_tfHand = &hand->transform();
    return hint;
}

// A ring that turns around a point.
inline engine::GameObject* CircleHint(LevelKit& kit, const std::string& path, engine::Vector3 at) {
    engine::GameObject* hint = kit.Hint(path, at);
    hint->AddComponent<Pelmora::Common::Tutorial::CircleTutorial>();
    return hint;
}

}  // namespace content
