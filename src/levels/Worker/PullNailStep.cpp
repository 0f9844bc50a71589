/*
 * Has one tool pull a list of nails in order. _count is the index of the current nail and picks
 * its collider, circle, animation and idle; a hit plays the animation, whose end calls
 * HandleNailPulled, which either sets the tool up for the next nail or completes the step.
 */
#include "src/levels/Worker/PullNailStep.h"

#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Template/StepAnimation.h"

namespace Pelmora::Worker {

// Acts on the circle of the current nail, so calls before and after _count rises reach different
// circles. A list shorter than the nails, or an empty entry, shows nothing.
void PullNailStep::ShowCircle(bool show) {
    const int i = _count;
    if (i < 0 || i >= static_cast<int>(_listCircleTutorial.size())) return;
    if (const auto& circle = _listCircleTutorial[static_cast<size_t>(i)]) circle->SetActive(show);
}

void PullNailStep::HandleItemAppearComplete(Pelmora::DraggableItem&) { ShowCircle(true); }

void PullNailStep::HandlePickItemUp(Pelmora::DraggableItem&) {}

void PullNailStep::HandleItemDropped(Pelmora::DraggableItem& item) {
    const int i = _count;
    // The range test comes first, so _count never indexes past the list.
    if (i < 0 || i >= static_cast<int>(_listTarget.size()) || !item.IsTouching(_listTarget[static_cast<size_t>(i)].get()))
        return;
    item.gameObject().SetActive(false);
    item.ReturnDefaultPosition(false);
    PlayAnimation();
}

void PullNailStep::PlayAnimation() {
    _animationMixDuration = _count == 0 ? kFirstNailMix : 0;
    ShowCircle(false);
    engine::Ref<PullNailStep> self(this);
    PlayStepAnimation(*this, _monsterSpine.get(), NailAnimation(_count), _animationMixDuration, _soundDatas, _vibrateDatas,
                      engine::Action<const std::string&>([self](const std::string& e) {
                          if (PullNailStep* step = self.get()) step->HandleSpineEvent(e);
                      }),
                      engine::Action<>::Bind(this, &PullNailStep::HandleNailPulled));
}

void PullNailStep::HandleNailPulled() {
    // The idle is chosen before _count rises, so it belongs to the nail just pulled: at _count 1,
    // step3 is followed by idle5 with the base names "step" and "idle".
    if (!_idleAnimationName.empty()) PlayIdle(_monsterSpine.get(), NailIdle(_count), _idleMixDuration);
    *_count += 1;
    // With three nails, _count 1 and 2 go on to another round and 3 falls through to completion.
    if (_count < static_cast<int>(_listTarget.size())) {
        ShowCircle(true);
        if (Pelmora::DraggableItem* tool = _draggableItem.get()) {
            // Home at once first: the trip home (or a slide of its own) must not become its home.
            tool->ReturnDefaultPosition(true);
            ActivateTool();
        }
        return;
    }
    StopListeningToDrops();
    CompleteStep();
}

void PullNailStep::CompleteStep() {
    DragThenAnimateStep::CompleteStep();
    SpineHelper::SetAnimation(_monsterSpine.get(), kFinalIdleAnimation, true);
    if (_scratchCardBlood) _scratchCardBlood->SetActive(true);
}

void PullNailStep::ListReferences(Pelmora::StepReferences& out) const {
    for (int i = 0; i < static_cast<int>(_listTarget.size()); ++i) {
        out.Animate(NailAnimation(i), "_animationName + " + std::to_string(i + kAnimationNumberFrom));
        if (!_idleAnimationName.empty())
            out.Animate(NailIdle(i), "_idleAnimationName + " + std::to_string(i + kIdleNumberFrom));
    }
    out.Animate(kFinalIdleAnimation, "kFinalIdleAnimation");
}

}  // namespace Pelmora::Worker
