/*
 * Runs a washing step in which a dragged head removes bubbles at a steady rate. Signals from the
 * head set the monster's animation and the hint, while the removal itself is polled in Update.
 * Progress is not stored: ShownBubbles reads it back from the bubbles, both to pick the next one
 * and to decide on a drop whether the step is over.
 */
#include "src/levels/Sun/WashBodyStep.h"

#include "platform/engine/world.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::SunLevel {

namespace {
// Frame times summed as floats can fall a little short of the interval; they are compared within
// this much.
constexpr float kTimeTolerance = 1e-4f;
}  // namespace

void WashBodyStep::StartStep() {
    StepController::StartStep();
    if (DraggableItem* head = _showerhead.get()) {
        _pickUp = head->OnPickUp.Connect(this, &WashBodyStep::HandlePickUp);
        _drop = head->OnDrop.Connect(this, &WashBodyStep::HandleDrop);
    }
    if (_step2) _step2->SetActive(false);
}

void WashBodyStep::HandleItemBarClicked() {
    if (_bubbleContainer) _bubbleContainer->gameObject().SetActive(true);
    DraggableItem* head = _showerhead.get();
    if (!head) return;
    head->gameObject().SetActive(true);
    engine::Ref<WashBodyStep> self(this);
    engine::Ref<DraggableItem> headRef(head);
    head->PlayMoveInAnimation(EDirection::Up, kSlideDistance, [self, headRef] {
        WashBodyStep* step = self.get();
        DraggableItem* h = headRef.get();
        if (!step || !h) return;
        // Read after the slide has ended, so the home is the resting place and not a point on the
        // way in.
        h->SetDefaultPosition(h->transform().position());
        if (step->_tutorial) step->_tutorial->SetActive(true);
    });
}

void WashBodyStep::HandlePickUp(DraggableItem&) {
    SpineHelper::SetAnimation(_monsterSpine.get(), kWashAnimation, true);
    if (_tutorial) _tutorial->SetActive(false);
}

std::vector<Foam*> WashBodyStep::ShownBubbles() const {
    std::vector<Foam*> shown;
    for (const auto& bubble : _creamBubbles)
        if (bubble && bubble->IsShow()) shown.push_back(bubble.get());
    return shown;
}

void WashBodyStep::Update() {
    DraggableItem* head = _showerhead.get();
    if (!head || !head->IsDragging() || !head->IsTouching(_bubblesHitbox.get())) return;
    _timer = _timer + engine::Time::deltaTime();
    // With frames of 0.05 s the fourth brings the timer to about 0.2. A sum of 0.19995 still
    // counts, as 0.20005 is not below 0.2.
    if (_timer + kTimeTolerance < kHideInterval) return;
    // Excess time is dropped: with frames of 0.15 s the second reaches 0.3, and counting restarts
    // from 0, not from 0.1.
    _timer = 0;
    const std::vector<Foam*> shown = ShownBubbles();
    if (shown.empty()) return;
    // Relies on the upper bound being exclusive: with three shown bubbles the index is 0, 1 or 2.
    shown[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(shown.size())))]->Hide();
}

void WashBodyStep::HandleDrop(DraggableItem& head) {
    if (spine::TrackEntryPtr idle = SpineHelper::SetAnimation(_monsterSpine.get(), kIdleAnimation, true))
        idle->SetMixDuration(0);
    if (!ShownBubbles().empty()) return;
    // Released before the slide-out, so another drop cannot start the ending twice. While bubbles
    // remain, the return above keeps both connections for the next try.
    _drop.Reset();
    _pickUp.Reset();
    if (_bubbleContainer) _bubbleContainer->gameObject().SetActive(false);
    head.set_enabled(false);
    head.StopOwnSlide();
    engine::Ref<WashBodyStep> self(this);
    head.PlayMoveOutAnimation(EDirection::Up, kSlideDistance, [self] {
        if (WashBodyStep* step = self.get()) step->CompleteStep();
    });
}

void WashBodyStep::ListReferences(StepReferences& out) const {
    out.Animate(kWashAnimation, "WashBodyStep");
    out.Animate(kIdleAnimation, "WashBodyStep");
}

}  // namespace Pelmora::SunLevel
