#pragma once
// The world of the level steps' tests: the template tests' world (a kit-built level, instantiated
// and started as the loader would) with what the level tests ask of a tool and an object.
#include <string>

#include "platform/tween/tween.h"
#include "tests/steps/Template/TemplateWorld.h"

namespace levels_test {

class LevelStepsWorld : public template_test::TemplateWorld {
protected:
    // Steps until the tool at `path` has stopped sliding and can be picked up.
    void WaitReady(const std::string& path) {
        auto* item = Live<Pelmora::DraggableItem>(path);
        gestures.WaitUntil(
            [&] { return item->dragHandler()->enabled() && !engine::Tween::IsTweening(item->gameObject()); }, 5);
    }
    bool Active(const std::string& path) const { return Live(path)->activeSelf(); }
    engine::Vector2 At(const std::string& path) const { return Live(path)->transform().position().xy(); }
};

}  // namespace levels_test
