/*
 * Gathers the foam blobs in Init, then lets the sponge's signals drive the rest. No running
 * counter is kept: OnDrop recounts the blobs in _foamables each time, and that one count sets both
 * the sponge's fade and the end of the step. Init therefore has to run before the first drop.
 */
#include "src/levels/Tom/Steps/BodyScrubStep.h"

#include "src/levels/Tom/Items/Foam.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::TomLevel {

void BodyScrubStep::Init(spine::SkeletonAnimation* monsterSpine, Pelmora::LevelItemBar* itemsBar) {
    StepController::Init(monsterSpine, itemsBar);
    _foamables = CollectShowables(_foamContainer.get(), true);
    engine::Ref<BodyScrubStep> self(this);
    for (const auto& showable : *_foamables) {
        engine::GameObject* go = ObjectOf(showable.get());
        Foam* foam = go ? go->GetComponent<Foam>() : nullptr;
        // A showable without a Foam component gets no callback but stays in _foamables, so it
        // still counts towards the total.
        if (!foam) continue;
        foam->Init([self](IShowable& shown) {
            if (BodyScrubStep* step = self.get()) step->OnFoamShowed(shown);
        });
    }
}

void BodyScrubStep::StartStep() {
    StepController::StartStep();
    if (engine::Transform* container = _foamContainer.get()) container->gameObject().SetActive(true);
    if (Pelmora::DraggableItem* sponge = _draggableItem.get()) {
        _drop = sponge->OnDrop.Connect(this, &BodyScrubStep::OnDrop);
        _pickUp = sponge->OnPickUp.Connect(this, &BodyScrubStep::OnPickUp);
        _appear = sponge->OnAppearComplete.Connect(this, &BodyScrubStep::OnAppearComplete);
    }
}

void BodyScrubStep::HandleItemBarClicked() {
    if (Pelmora::DraggableItem* sponge = _draggableItem.get()) sponge->gameObject().SetActive(true);
}

void BodyScrubStep::OnAppearComplete(Pelmora::DraggableItem&) {
    if (engine::GameObject* hint = _tutorialGo.get()) hint->SetActive(true);
    _appear.Reset();
}

void BodyScrubStep::OnPickUp(Pelmora::DraggableItem&) {
    SpineHelper::SetAnimation(_monsterSpine.get(), _scrubbingAnimationName, true);
    if (engine::GameObject* hint = _tutorialGo.get()) hint->SetActive(false);
}

void BodyScrubStep::OnFoamShowed(IShowable& foam) { foam.PlayVibration(); }

int BodyScrubStep::ShownCount() const { return CountShown(_foamables); }

void BodyScrubStep::OnDrop(Pelmora::DraggableItem& item) {
    SpineHelper::SetAnimation(_monsterSpine.get(), _idleAnimationName, true);
    const int shown = ShownCount();
    const int total = static_cast<int>(_foamables->size());
    // With 3 of 12 blobs shown the fade is 1 - 0.25 = 0.75, and with all 12 it is 0. The casts
    // matter, as whole-number division would give 0 until the last blob. An empty list skips the
    // division, and the step then completes on the first drop.
    if (Sponge* sponge = _sponge.get())
        sponge->Fade(total > 0 ? 1.0f - static_cast<float>(shown) / static_cast<float>(total) : 0.0f);
    if (shown < total) return;
    // Disconnected before completing, so a further drop cannot complete the step again.
    _drop.Reset();
    item.gameObject().SetActive(false);
    CompleteStep();
}

void BodyScrubStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(_idleAnimationName, "_idleAnimationName");
    out.Animate(_scrubbingAnimationName, "_scrubbingAnimationName");
}

}  // namespace Pelmora::TomLevel
