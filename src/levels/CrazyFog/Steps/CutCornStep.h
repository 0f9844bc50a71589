#pragma once
// CutCornStep: a corn grows on the monster and the player taps it off.
//   Init         the corn's click handler off, so a tap before the corn has grown does nothing.
//   bar tap      the corn comes with _startAnimationName once on its own skeleton; when that ends
//                the click handler comes on and the hint shows.
//   corn tapped  the hint goes; the monster plays _cutAnimationName once, its events to the alert
//                effect's event cues, and the step completes when it ends; the corn goes; the
//                alert effect's timed cues start.
#include <string>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/skeleton/skeleton_animation.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/AlertEffect.h"
#include "src/steps/Common/ClickHandler.h"

namespace Pelmora::CrazyFogLevel {

class CutCornStep : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<Pelmora::AlertEffect> _alertEffect;
    engine::Ref<spine::SkeletonAnimation> _cornSpine;  // the corn
    engine::Ref<Pelmora::ClickHandler> _clickHandler;
    std::string _cutAnimationName = "Cut";
    std::string _startAnimationName = "Complete";
    engine::Ref<engine::GameObject> _tutorialGo;

    void Init(spine::SkeletonAnimation* monsterSpine, Pelmora::LevelItemBar* itemsBar) override;
    void ListReferences(Pelmora::StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;
    void OnDisable() override;

private:
    void OnCornGrown();
    void OnCornClicked();

    engine::ScopedConnection _click;
};

}  // namespace Pelmora::CrazyFogLevel
