#pragma once
// A world for the level steps' tests: the step templates' world (services, ad facade in test mode,
// a kit-built level instantiated and started as the loader would), with what level steps need on
// top: the monster's animations by name, a tool held by its tip, the sounds asked for, and an
// ad-gated step whose answer is set in advance.
#include <algorithm>
#include <string>
#include <vector>

#include "src/framework/Helper/EnumHelper.h"
#include "src/steps/Template/AdsStep.h"
#include "tests/steps/Template/TemplateWorld.h"

namespace levels_test {

using road_test::kDt;

// An ad-gated step that records a given answer and completes at once, for the steps that read it.
class PresetAnswerStep : public Pelmora::AdsStep {
public:
    bool watched = false;
    void StartStep() override {
        SetWatchedAds(watched);
        CompleteStep();
    }
};

class LevelStepsWorld : public template_test::TemplateWorld {
protected:
    void AddAnimations(const std::vector<std::string>& names, float duration) {
        for (const std::string& n : names) data->AddAnimation(n, duration);
    }
    // Waits out the bar's intro and taps button i.
    void IntroThenTap(int i) {
        Frames(181);
        TapItem(i);
    }
    bool Looping() const {
        spine::TrackEntryPtr e = monster() ? monster()->AnimationState().GetCurrent(0) : nullptr;
        return e && e->Loop();
    }
    // Picks the tool up where it stands.
    void PickUp(Pelmora::DraggableItem& tool) { gestures.Press(engine::Gestures::PointOf(tool.gameObject())); }
    // While held, moves the pointer so that the tool's tip ends at a world point.
    void MoveTipTo(Pelmora::DraggableItem& tool, engine::Vector2 at, int frames = 1) {
        const engine::Vector2 tip = tool.HitPointPos().xy() - tool.transform().position().xy();
        gestures.MoveTo(at - tip, frames);
    }
    // How many times a sound was asked for, and stopped.
    int Played(ESound sound) const {
        return static_cast<int>(std::count_if(audio.plays.begin(), audio.plays.end(),
                                              [sound](const auto& p) { return p.sound == sound; }));
    }
    int Stopped(ESound sound) const { return static_cast<int>(std::count(audio.stops.begin(), audio.stops.end(), sound)); }
    // The error lines of the game, without the advertisement and analytics services' progress
    // lines (which they write as errors, starting with "==").
    std::vector<std::string> GameErrors() const {
        std::vector<std::string> out;
        for (const std::string& e : log.Errors())
            if (e.rfind("==", 0) != 0) out.push_back(e);
        return out;
    }
    bool PlayedLooped(ESound sound) const {
        return std::any_of(audio.plays.begin(), audio.plays.end(), [sound](const auto& p) { return p.sound == sound && p.loop; });
    }
};

}  // namespace levels_test
