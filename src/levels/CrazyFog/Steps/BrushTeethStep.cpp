/*
 * Uses one figure, the number of foam blobs showing, for both the paste on the brush and the end
 * of the step. Init gathers the blobs that the later handlers count, OnEnable listens to the
 * brush's tip, and StartStep to the drag. Contacts only move the paste; whether the teeth are done
 * is judged when the brush is let go, and the finish then runs through two delays.
 */
#include "src/levels/CrazyFog/Steps/BrushTeethStep.h"

#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/levels/Tom/Items/Foam.h"
#include "src/levels/Tom/Items/Showables.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::CrazyFogLevel {

using Pelmora::TomLevel::IShowable;

void BrushTeethStep::Init(spine::SkeletonAnimation* monsterSpine, Pelmora::LevelItemBar* itemsBar) {
    StepController::Init(monsterSpine, itemsBar);
    _foamables = Pelmora::TomLevel::CollectShowables(_foamContainer.get(), true);
    // The callbacks keep a Ref and look the step up when they fire, so a blob that shows after the
    // step is gone calls nothing.
    engine::Ref<BrushTeethStep> self(this);
    for (const auto& showable : *_foamables) {
        engine::GameObject* go = Pelmora::TomLevel::ObjectOf(showable.get());
        auto* foam = go ? go->GetComponent<Pelmora::TomLevel::Foam>() : nullptr;
        if (!foam) continue;
        foam->Init([self](IShowable& shown) {
            if (BrushTeethStep* step = self.get()) step->OnFoamShowed(shown);
        });
    }
}

void BrushTeethStep::OnEnable() {
    if (Toothbrush* brush = _toothbrush.get())
        _brushing = brush->OnBrushingTrigger.Connect(this, &BrushTeethStep::OnBrushingTrigger);
}

void BrushTeethStep::OnDisable() { _brushing.Reset(); }

void BrushTeethStep::StartStep() {
    StepController::StartStep();
    if (engine::Transform* container = _foamContainer.get()) container->gameObject().SetActive(true);
    if (Pelmora::DraggableItem* brush = _draggableItem.get()) {
        _drop = brush->OnDrop.Connect(this, &BrushTeethStep::OnDrop);
        _pickUp = brush->OnPickUp.Connect(this, &BrushTeethStep::OnPickUp);
        _appear = brush->OnAppearComplete.Connect(this, &BrushTeethStep::OnAppearComplete);
        brush->gameObject().SetActive(true);
    }
    SpineHelper::SetAnimation(_monsterSpine.get(), _idleAnimationName, true);
}

void BrushTeethStep::OnAppearComplete(Pelmora::DraggableItem&) {
    if (engine::GameObject* hint = _tutorialGo.get()) hint->SetActive(true);
    // Heard once only, so a later appearance of the brush would not bring the hint back.
    _appear.Reset();
}

void BrushTeethStep::OnPickUp(Pelmora::DraggableItem&) {
    SpineHelper::SetAnimation(_monsterSpine.get(), _brushingAnimationName, true);
    if (engine::GameObject* hint = _tutorialGo.get()) hint->SetActive(false);
}

void BrushTeethStep::OnFoamShowed(IShowable& foam) { foam.PlayVibration(); }

void BrushTeethStep::OnBrushingTrigger() {
    Toothbrush* brush = _toothbrush.get();
    const int total = static_cast<int>(_foamables->size());
    if (!brush || total == 0) return;
    // With 4 spots and 1 showing the paste goes to 1 - 1/4 = 0.75, and with all 4 to 0. The casts
    // matter: in whole numbers 1/4 is 0 and the paste would stay full until the last spot. The
    // check above keeps a zero total out of the division.
    brush->Brushing(1.0f - static_cast<float>(Pelmora::TomLevel::CountShown(_foamables)) / static_cast<float>(total));
}

void BrushTeethStep::OnDrop(Pelmora::DraggableItem& item) {
    SpineHelper::SetAnimation(_monsterSpine.get(), _idleAnimationName, true);
    // An early drop returns with _drop still connected, so each later drop is judged again. With
    // no foam spots at all, the first drop finishes the step.
    if (Pelmora::TomLevel::CountShown(_foamables) < static_cast<int>(_foamables->size())) return;
    _drop.Reset();
    item.gameObject().SetActive(false);
    CompleteBrushing();
}

void BrushTeethStep::CompleteBrushing() {
    SpineHelper::SetAnimation(_monsterSpine.get(), _completeAnimationName, true);
    engine::Ref<BrushTeethStep> self(this);
    // The second wait starts inside the first one's callback, so they add up: the step completes
    // 0.5 + 1 = 1.5 s after the drop.
    Framework::DelayedCallExtension::InvokeDelay(*this, kHideFoamDelay, [self] {
        BrushTeethStep* step = self.get();
        if (!step) return;
        for (const auto& foam : *step->_foamables)
            if (foam) foam->Hide();
        step->CompleteStepAfter(kCompleteDelay);
    });
}

void BrushTeethStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(_idleAnimationName, "_idleAnimationName");
    out.Animate(_brushingAnimationName, "_brushingAnimationName");
    out.Animate(_completeAnimationName, "_completeAnimationName");
}

}  // namespace Pelmora::CrazyFogLevel
