#pragma once
// Step4::SoftCreamStep: a scratching step whose tool comes out of a box behind a button.
//   creation    the box button goes off and 10 units to the right (a move of no duration); the
//               open box, the tap hint and every scratch layer go off.
//   start       the step protocol's start (the scratching template's own start is not run); every
//               scratch layer comes on; the older scratch look (_olderScratch) goes off.
//   bar tap     the box button comes on and moves 10 units to the left in 0.5 s; then it is
//               listened to and the tap hint shows.
//   box tapped  the hint and the button go off, the open box comes on, SFX_Cutcorn plays; the
//               template's listeners are attached and the tool comes in with its hints.
//   scratching  the template's; the drop that finds every layer clean slides the tool out to the
//               left and completes the step; the open box then leaves 10 units to the left in 1 s
//               (InBack).
#include "platform/engine/connection.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Scratch/ScratchingStep.h"

namespace Pelmora::Bananini1::Step4 {

class SoftCreamStep : public ScratchingStep {
public:
    // ---- Set in the editor ----
    engine::Ref<ClickHandler> _buttonObject;        // the box button
    engine::Ref<engine::GameObject> _goBoxOpen;     // the open box
    engine::Ref<engine::GameObject> _tutorialOpen;  // the hint to tap the button
    engine::Ref<engine::GameObject> _olderScratch;  // an earlier step's scratch look, hidden here

    static constexpr float kButtonShift = 10.0f;
    static constexpr float kButtonDuration = 0.5f;
    static constexpr float kBoxLeaveDuration = 1.0f;

    void Init(spine::SkeletonAnimation* monsterSpine, LevelItemBar* itemsBar) override;
    void StartStep() override;

protected:
    void HandleItemBarClicked() override;
    void CompleteStep() override;

private:
    void HandleButtonIn();
    void HandleBoxClicked();
    void SetLayersActive(bool active);

    engine::ScopedConnection _click;
};

}  // namespace Pelmora::Bananini1::Step4
