#pragma once
// The world of the level steps' tests: the template world (a kit-built level, instantiated and
// started as the loader would) with the moves a player makes with a tool, an ad-gated step that
// takes a set answer, and what the tests read back (sound times, vibrations, the monster's x).
#include <algorithm>
#include <string>
#include <vector>

#include "platform/physics2d/collider2d.h"
#include "src/steps/Common/ClickHandler.h"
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

    // The tool at a path of the level, once it is ready to be picked up.
    void WaitForTool(const std::string& path) { WaitForTool(*Live<Pelmora::DraggableItem>(path)); }
    using TemplateStepsWorld::WaitForTool;
    // An object of the level by its path: switched on, where it is.
    bool Active(const std::string& path) const { return Live(path)->activeSelf(); }
    engine::Vector2 At(const std::string& path) const { return Live(path)->transform().position().xy(); }

    // Game time of the first request to play the sound (-1 when none).
    float TimeOfPlay(ESound s) const {
        for (const auto& p : audio.plays)
            if (p.sound == s) return p.time;
        return -1;
    }
    size_t Vibrations() const { return device.Vibrations().size(); }
    float MonsterX() const { return monster()->transform().position().x; }
    bool LevelComplete() const { return level->GetComponent<Pelmora::LevelController>()->isCompleted(); }

    // For the tests that count frames, as a level's first step (with the bar's intro):
    void AddAnimations(const std::vector<std::string>& names, float duration) {
        for (const std::string& n : names) data->AddAnimation(n, duration);
    }
    // A first step that plays the bar's intro and completes on the tap of its button 0.
    void IntroProbe() {
        auto* intro = kit().Step<road_test::ProbeStep>("Intro");
        intro->_isPlayIntro = true;
        intro->_itemIndex = 0;
        intro->completeOnTap = true;
    }
    // A button in the world (a circle of radius 0.6), off until its step shows it.
    Pelmora::ClickHandler* Button(const std::string& path, engine::Vector3 at) {
        engine::GameObject* go = kit().Object(path, at, false);
        go->AddComponent<engine::CircleCollider2D>()->radius = 0.6f;
        return go->AddComponent<Pelmora::ClickHandler>();
    }
    // Waits out the bar's intro and taps button i.
    void IntroThenTap(int i) {
        Frames(181);
        TapItem(i);
    }
    // Presses on the tool at once (1 frame), and moves the pointer so that the held tool's tip ends
    // on a point in `frames` frames.
    void Grab(Pelmora::DraggableItem& tool) { gestures.Press(engine::Gestures::PointOf(tool.gameObject())); }
    void MoveTipTo(Pelmora::DraggableItem& tool, engine::Vector2 at, int frames = 1) {
        const engine::Vector2 tip = tool.HitPointPos().xy() - tool.transform().position().xy();
        gestures.MoveTo(at - tip, frames);
    }
    bool Looping() const {
        spine::TrackEntryPtr e = Track(0);
        return e && e->Loop();
    }
    bool PlayedLooped(ESound s) const {
        return std::any_of(audio.plays.begin(), audio.plays.end(), [s](const auto& p) { return p.sound == s && p.loop; });
    }
    // The error lines of the game, without the advertisement and analytics services' progress
    // lines (which they write as errors, starting with "==").
    std::vector<std::string> GameErrors() const {
        std::vector<std::string> out;
        for (const std::string& e : log.Errors())
            if (e.rfind("==", 0) != 0) out.push_back(e);
        return out;
    }
};

}  // namespace level_test
