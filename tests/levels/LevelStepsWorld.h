#pragma once
// The world of the level steps' tests: the template world (a kit-built level, instantiated and
// started as the loader would) with the moves a player makes with a tool, an ad-gated step that
// takes a set answer, and what the tests read back (sound times, vibrations, the monster's x).
#include <string>

#include "src/steps/Template/AdsStep.h"
#include "tests/steps/Template/TemplateStepsWorld.h"

namespace level_test {

// An ad-gated step that takes a set answer at once, so that the steps after it read it.
class AnsweredOffer : public Pelmora::AdsStep {
public:
    bool answer = false;
    void StartStep() override {
        StepController::StartStep();
        SetWatchedAds(answer);
        CompleteStep();
    }
};

class LevelStepsWorld : public template_test::TemplateStepsWorld {
protected:
    // The answered offer as a step of the level (no intro: the bar's pops would vibrate among the
    // steps' own vibrations).
    AnsweredOffer* Offer(bool watched) {
        auto* offer = kit().Step<AnsweredOffer>("Offer");
        offer->answer = watched;
        return offer;
    }

    // Picks the tool up once it is ready (and has finished growing in the hand).
    void PickUp(Pelmora::DraggableItem& tool) {
        WaitForTool(tool);
        gestures.Press(engine::Gestures::PointOf(tool.gameObject()));
        Frames(12);
    }
    // Moves the held tool's tip onto the point, one frame more so that the steps (which run
    // before the tools in a frame) see it there.
    void TipTo(Pelmora::DraggableItem& tool, engine::Vector2 at) {
        const engine::Vector3 tip = tool.HitPointPos() - tool.transform().position();
        gestures.MoveTo({at.x - tip.x, at.y - tip.y}, 6);
        Frames(1);
    }

    // Game time of the first request to play the sound (-1 when none).
    float TimeOfPlay(ESound s) const {
        for (const auto& p : audio.plays)
            if (p.sound == s) return p.time;
        return -1;
    }
    size_t Vibrations() const { return device.Vibrations().size(); }
    float MonsterX() const { return monster()->transform().position().x; }
    bool LevelComplete() const { return level->GetComponent<Pelmora::LevelController>()->isCompleted(); }
};

}  // namespace level_test
