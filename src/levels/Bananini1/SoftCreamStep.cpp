/*
 * Puts an opening sequence in front of the scratching template: a button slides in, and the tap on
 * it opens the box and hands over to the template. StartStep passes over the template's own start,
 * so HandleBoxClicked has to attach its listeners, switch the tool on and show its hints.
 */
#include "src/levels/Bananini1/SoftCreamStep.h"

#include "platform/tween/tween.h"
#include "src/shell/Utility/AudioHelper.h"

namespace Pelmora::Bananini1::Step4 {

void SoftCreamStep::SetLayersActive(bool active) {
    for (const auto& layer : _scratchHandlers)
        if (layer) layer->gameObject().SetActive(active);
}

void SoftCreamStep::Init(spine::SkeletonAnimation* monsterSpine, LevelItemBar* itemsBar) {
    ScratchingStep::Init(monsterSpine, itemsBar);
    if (ClickHandler* button = _buttonObject.get()) {
        button->gameObject().SetActive(false);
        engine::Transform& t = button->transform();
        // The shift is relative to the current place, and the bar tap takes the same 10 units off
        // again. A button laid out at x 3 waits at 13 and slides back to 3.
        engine::Tween::MoveX(t, t.position().x + kButtonShift, 0);
    }
    if (_goBoxOpen) _goBoxOpen->SetActive(false);
    if (_tutorialOpen) _tutorialOpen->SetActive(false);
    SetLayersActive(false);
}

void SoftCreamStep::StartStep() {
    StepController::StartStep();  // the scratching template's start waits for the box
    SetLayersActive(true);
    if (_olderScratch) _olderScratch->SetActive(false);
}

void SoftCreamStep::HandleItemBarClicked() {
    ClickHandler* button = _buttonObject.get();
    if (!button) return;
    button->gameObject().SetActive(true);
    engine::Transform& t = button->transform();
    engine::Ref<SoftCreamStep> self(this);
    engine::Tween::MoveX(t, t.position().x - kButtonShift, kButtonDuration).OnComplete([self] {
        if (self) self->HandleButtonIn();
    });
}

void SoftCreamStep::HandleButtonIn() {
    // Connected only after the slide, so a tap on the moving button does nothing.
    if (ClickHandler* button = _buttonObject.get()) _click = button->OnClick.Connect(this, &SoftCreamStep::HandleBoxClicked);
    if (_tutorialOpen) _tutorialOpen->SetActive(true);
}

void SoftCreamStep::HandleBoxClicked() {
    _click.Reset();
    if (_tutorialOpen) _tutorialOpen->SetActive(false);
    if (_goBoxOpen) _goBoxOpen->SetActive(true);
    if (_buttonObject) _buttonObject->gameObject().SetActive(false);
    Framework::AudioHelper::PlaySound(ESound::SFX_Cutcorn);
    Subscribe();
    if (_draggableItem) _draggableItem->gameObject().SetActive(true);
    ShowTutorial();
}

void SoftCreamStep::CompleteStep() {
    ScratchingStep::CompleteStep();
    if (engine::GameObject* box = _goBoxOpen.get()) {
        engine::Transform& t = box->transform();
        // Nothing waits for this move: the template's completion has already run. InBack makes the
        // box swing slightly right before it leaves to the left.
        engine::Tween::MoveX(t, t.position().x - kButtonShift, kBoxLeaveDuration).SetEase(engine::Ease::InBack);
    }
}

}  // namespace Pelmora::Bananini1::Step4
