/*
 * Draws by playing an animation only while a button is held. A pen drop on the head starts it, a
 * short delay pauses it, and the button's press and release then switch its time scale between 1
 * and 0. Update takes over near the end, and the entry's completion cleans up and ends the step.
 * All of them reach the animation through Drawing(), so they do nothing once it is over.
 */
#include "src/levels/YellowTungTung/DrawHeadStep.h"

#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora {

using Framework::AudioHelper;

namespace {
// Animation times are sums of float frame times; the finishing time is compared within this much.
constexpr float kTimeTolerance = 1e-4f;
}  // namespace

void DrawHeadStep::HandleItemBarClicked() {
    DraggableItem* pen = _pen.get();
    if (!pen) return;
    _appear = pen->OnAppearComplete.Connect(this, &DrawHeadStep::HandlePenAppeared);
    _pickUp = pen->OnPickUp.Connect(this, &DrawHeadStep::HandlePenPickedUp);
    _drop = pen->OnDrop.Connect(this, &DrawHeadStep::HandlePenDropped);
    pen->gameObject().SetActive(true);
}

void DrawHeadStep::HandlePenAppeared(DraggableItem&) {
    if (_tutorial1) _tutorial1->SetActive(true);
}

void DrawHeadStep::HandlePenPickedUp(DraggableItem&) {
    if (_tutorial1) _tutorial1->SetActive(false);
}

void DrawHeadStep::HandlePenDropped(DraggableItem& pen) {
    if (!pen.IsTouching(_headHitbox.get())) return;
    // The pen has done its part; from here only the button and the animation drive the step.
    _appear.Reset();
    _pickUp.Reset();
    _drop.Reset();
    pen.gameObject().SetActive(false);
    if (_headHitbox) _headHitbox->gameObject().SetActive(false);
    if (_tutorial2) _tutorial2->SetActive(true);
    spine::SkeletonAnimation* monster = _monsterSpine.get();
    if (!monster) return;
    monster->AnimationState().SetAnimation(kPenTrack, kPenIdleAnimation, true);
    spine::TrackEntryPtr drawing = SpineHelper::SetAnimation(monster, kPenAnimation);
    // A weak pointer, so the step does not keep the entry alive after the animation state lets it
    // go.
    _drawing = std::weak_ptr<spine::TrackEntry>(drawing);
    SpineHelper::OnComplete(drawing, engine::Action<>::Bind(this, &DrawHeadStep::HandleDrawingEnded));
    // The drawing runs for these 0.2 seconds first, so the pause holds it just after its start and
    // not on its first frame.
    Framework::DelayedCallExtension::InvokeDelay(*this, kPauseDelay, [self = engine::Ref<DrawHeadStep>(this)] {
        if (DrawHeadStep* step = self.get()) step->PauseAndOfferTheButton();
    });
}

void DrawHeadStep::PauseAndOfferTheButton() {
    SetDrawingTimeScale(0);
    ClickHandler* button = _holdToDrawButton.get();
    if (!button) return;
    button->gameObject().SetActive(true);
    _press = button->OnClick.Connect(this, &DrawHeadStep::HandleButtonPressed);
    _release = button->OnRelease.Connect(this, &DrawHeadStep::HandleButtonReleased);
}

void DrawHeadStep::HandleButtonPressed() {
    if (_tutorial2) _tutorial2->SetActive(false);
    AudioHelper::PlaySound(ESound::SFX_DrawPen, 1, 0, true);
    SetDrawingTimeScale(1);
}

void DrawHeadStep::HandleButtonReleased() {
    AudioHelper::StopSound(ESound::SFX_DrawPen);
    SetDrawingTimeScale(0);
}

// Returns the entry only if it still exists, is current on its track and has not ended. This keeps
// time scale changes off an animation that has replaced it.
spine::TrackEntryPtr DrawHeadStep::Drawing() const {
    spine::TrackEntryPtr drawing = _drawing->lock();
    return drawing && drawing->IsCurrent() && !drawing->IsEnded() ? drawing : nullptr;
}

void DrawHeadStep::SetDrawingTimeScale(float scale) const {
    if (spine::TrackEntryPtr drawing = Drawing()) drawing->SetTimeScale(scale);
}

void DrawHeadStep::Update() {
    spine::TrackEntryPtr drawing = Drawing();
    // With the tolerance, a time of 3.09995 counts as 3.1, while 3.0998 still waits for the next
    // frame.
    if (!drawing || drawing->AnimationTime() + kTimeTolerance < kAutoFinishTime) return;
    if (_holdToDrawButton) _holdToDrawButton->gameObject().SetActive(false);
    AudioHelper::StopSound(ESound::SFX_DrawPen);
    // Set again on every frame until the drawing ends, so a late button release cannot leave it
    // paused.
    drawing->SetTimeScale(1);
}

void DrawHeadStep::HandleDrawingEnded() {
    // Forgotten first, so that Update and the time scale calls find no drawing from here on.
    _drawing = std::weak_ptr<spine::TrackEntry>();
    _press.Reset();
    _release.Reset();
    AudioHelper::StopSound(ESound::SFX_DrawPen);
    if (_holdToDrawButton) _holdToDrawButton->gameObject().SetActive(false);
    // This also removes the looping pen idle on kPenTrack, which would otherwise play over the
    // final idle.
    if (spine::SkeletonAnimation* monster = _monsterSpine.get()) monster->AnimationState().ClearTracks();
    SpineHelper::SetAnimation(_monsterSpine.get(), kDoneAnimation, true);
    CompleteStep();
}

// The pen sound loops, so it would go on playing if the step were destroyed while the button is
// held.
void DrawHeadStep::OnDestroy() { AudioHelper::StopSound(ESound::SFX_DrawPen); }

void DrawHeadStep::ListReferences(StepReferences& out) const {
    for (const char* name : {kPenAnimation, kPenIdleAnimation, kDoneAnimation}) out.Animate(name, "DrawHeadStep");
}

}  // namespace Pelmora
