#pragma once
// The world of the level scripts' tests: the step templates' world (a kit-built level,
// instantiated and started as the loader would, TemplateWorld), with gestures that keep a tool
// held: pick it up, bring its tip onto a point, and let go later.
//
//     auto* step = kit().Step<Pelmora::Thanos::ApplyColdSprayStep>("ColdSpray");
//     Play();
//     ArriveAtBar(0);                   // the intro's 3 s, tap button 0, the tool's slide
//     HoldTipAt("Tools/Spray", {0, 4}); // picked up, tip on the bump, still held
//     Frames(60);
//     Let();                            // released where it is
#include <string>

#include "platform/input/gestures.h"
#include "tests/steps/Template/TemplateWorld.h"

namespace level_test {

class LevelWorld : public template_test::TemplateWorld {
protected:
    // Waits out the intro (the bar takes taps at 3 s), taps button i and lets 0.5 s pass.
    void ArriveAtBar(int i) {
        Frames(181);
        TapItem(i);
        Frames(31);
    }
    // Presses on the tool (unless it is held already) and moves its tip onto `to` in `frames` frames.
    void HoldTipAt(const std::string& toolPath, engine::Vector2 to, int frames = 10) {
        auto* item = Live<Pelmora::DraggableItem>(toolPath);
        if (!item->IsDragging()) gestures.Press(engine::Gestures::PointOf(item->gameObject()));
        const engine::Vector2 tip = item->HitPointPos().xy() - item->transform().position().xy();
        gestures.MoveTo(to - tip, frames);
    }
    void Let() { gestures.Release(); }
    engine::Vector3 PositionOf(const std::string& path) const { return Live(path)->transform().position(); }
    bool Active(const std::string& path) const { return Live(path)->activeInHierarchy(); }
};

}  // namespace level_test
