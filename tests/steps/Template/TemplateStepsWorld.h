#pragma once
// The template world with what the merge, group and maze tests share: the monster's animations,
// a tool's drop and a hold through the simulated pointer, the monster's tracks.
//
// The monster's animations: "idle" 2 s; "merge" 1 s (event "sound" at 0.2); "merge_end" 1 s
// (event "end" at 0.5); "wait" 0.5 s; "final" 2 s; "spot_a", "spot_b", "spot_c" 0.5 s each
// (event "hit" at 0.25); "happy" 1 s.
#include <string>

#include "platform/tween/tween.h"
#include "src/steps/Common/DraggableItem.h"
#include "tests/steps/Template/TemplateWorld.h"

namespace template_test {

class TemplateStepsWorld : public TemplateWorld {
protected:
    void SetUp() override {
        TemplateWorld::SetUp();
        data->AddAnimation("merge", 1.0f).AddEvent(0.2f, "sound");
        data->AddAnimation("merge_end", 1.0f).AddEvent(0.5f, "end");
        data->AddAnimation("wait", 0.5f);
        data->AddAnimation("final", 2.0f);
        for (const char* spot : {"spot_a", "spot_b", "spot_c"}) data->AddAnimation(spot, 0.5f).AddEvent(0.25f, "hit");
        data->AddAnimation("happy", 1.0f);
    }

    // Waits until the tool is ready to be picked up (arrived, draggable).
    void WaitForTool(Pelmora::DraggableItem& tool) {
        ASSERT_TRUE(world.StepUntil(
            [&] {
                return tool.gameObject().activeInHierarchy() && tool.dragHandler()->enabled() &&
                       !engine::Tween::IsTweening(tool.gameObject());
            },
            5));
    }
    // Waits for the tool, then drags it so that its tip ends on the point, and drops it there.
    void Drop(Pelmora::DraggableItem& tool, engine::Vector2 at) {
        WaitForTool(tool);
        engine::Vector3 tip = tool.HitPointPos() - tool.transform().position();
        gestures.DragObject(tool.gameObject(), {at.x - tip.x, at.y - tip.y}, 10);
    }
    void Drop(Pelmora::DraggableItem& tool, const engine::Collider2D& target) {
        engine::Vector3 p = target.transform().position();
        Drop(tool, engine::Vector2{p.x, p.y});
    }
    // A hold of exactly `frames` frames of skeleton time: the press frame counts, the release
    // frame does not (the release is heard before the skeletons advance).
    void HoldFrames(int frames) {
        gestures.Press(kHoldPoint);
        Frames(frames - 1);
        gestures.Release();
    }

    spine::TrackEntryPtr Track(int i) const { return monster()->AnimationState().GetCurrent(i); }
    std::string TrackName(int i) const {
        spine::TrackEntryPtr e = Track(i);
        return e ? e->Animation().Name() : "";
    }
    int Plays(ESound s) const {
        int n = 0;
        for (const auto& p : audio.plays) n += p.sound == s;
        return n;
    }
    int Stops(ESound s) const {
        int n = 0;
        for (ESound x : audio.stops) n += x == s;
        return n;
    }

    static constexpr engine::Vector2 kHoldPoint{-3, -3};
};

}  // namespace template_test
