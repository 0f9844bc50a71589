/*
 * Runs a scrubbing step on events from one draggable tool. StartStep subscribes to the tool and
 * the scratch layers; pick-up and drop switch the visuals, while Update stamps the layers only
 * during a drag. The layers answer with progress reports, which drive the cement, the sound, the
 * effect and the vibration. Only a drop checks for the end, so finished layers wait until the tool
 * is let go.
 */
#include "src/levels/GummyBear/Step5/PotScrubberStep.h"

#include "src/framework/AudioManager/SoundIds.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::GummyBear::Step5 {

namespace {
// An empty name, such as an editor field left blank, leaves the current animation as it is.
void Loop(spine::SkeletonAnimation* monster, const std::string& name, float mix) {
    if (name.empty()) return;
    if (spine::TrackEntryPtr entry = SpineHelper::SetAnimation(monster, name, true)) entry->SetMixDuration(mix);
}
}  // namespace

void PotScrubberStep::StartStep() {
    StepController::StartStep();
    _isRunning = true;
    // Read before the first turn, since OnDrop turns back to this value; read later, it could be
    // the picked-up pose.
    if (_scrubberTransform) _rotationOriginal = _scrubberTransform->localEulerAngles();
    _progress.clear();
    for (const auto& layer : _scratchHandlers)
        if (layer) _progress.push_back(layer->OnScratchProgressChanged.Connect(this, &PotScrubberStep::OnLayerProgress));
    if (DraggableItem* scrubber = _potScrubber.get()) {
        _appear = scrubber->OnAppearComplete.Connect(this, &PotScrubberStep::OnAppearComplete);
        _pickUp = scrubber->OnPickUp.Connect(this, &PotScrubberStep::OnPickUp);
        _drop = scrubber->OnDrop.Connect(this, &PotScrubberStep::OnDrop);
    }
    // No bar tap brings the tool in here, so it comes on now, after the connections above, so that
    // its appear event finds a listener.
    if (!_isShowItemBarWhenStart) {
        if (_potScrubber) _potScrubber->gameObject().SetActive(true);
        SetObjectsActive(_tutorialObjects, true);
    }
}

void PotScrubberStep::HandleItemBarClicked() {
    if (_potScrubber) _potScrubber->gameObject().SetActive(true);
}

void PotScrubberStep::OnAppearComplete(DraggableItem&) {
    if (_isShowItemBarWhenStart) SetObjectsActive(_tutorialObjects, true);
}

void PotScrubberStep::Turn(engine::Vector3 localAngles) {
    // Ends a turn still running, so a quick drop after a pick-up does not leave two tweens writing
    // the same rotation.
    _rotateTween->Kill();
    if (engine::Transform* t = _scrubberTransform.get())
        _rotateTween = engine::Tween::LocalRotate(*t, localAngles, kTurnDuration);
}

void PotScrubberStep::OnPickUp(DraggableItem&) {
    Turn(_rotationWhenPickedUp);
    if (_animator) _animator->set_enabled(true);
    SetObjectsActive(_tutorialObjects, false);
    Loop(_monsterSpine.get(), _animationName, kMix);
}

void PotScrubberStep::Update() {
    if (!_isRunning) return;
    DraggableItem* scrubber = _potScrubber.get();
    engine::Transform* hit = _hitPoint.get();
    if (!scrubber || !hit || !scrubber->gameObject().activeInHierarchy() || !scrubber->IsDragging()) return;
    const engine::Vector3 at = hit->position();
    for (const auto& layer : _scratchHandlers)
        if (layer) layer->DoScratch(at, kBrushSize);
}

void PotScrubberStep::OnLayerProgress(float progress) {
    // What is left of the work on this layer: a restore layer's erased fraction.
    const float remaining = 1 - progress;
    for (const auto& cement : _cements)
        if (cement) cement->Hide(remaining);
    Framework::AudioHelper::PlaySoundIfNotPlaying(ESound::SFX_Scrubbing);
    if (engine::GameObject* fx = _effectObject.get(); fx && !fx->activeSelf()) fx->SetActive(true);
    // With the last buzz at 1, progress 0.15 leaves 0.85 and stays quiet, while 0.25 leaves 0.75,
    // below 0.8, and buzzes. The next buzz then needs 0.55 or less, because the actual reading is
    // stored, not the threshold.
    if (remaining <= *_lastProgress - kBuzzStep) {
        _lastProgress = remaining;
        Framework::Vibration::Vibrate(kBuzzMs);
    }
}

// Null entries are skipped, and a list with no layers counts as clean, so the first drop would
// then end the step.
bool PotScrubberStep::AreAllLayersClean() const {
    for (const auto& layer : _scratchHandlers)
        if (layer && !layer->IsClean()) return false;
    return true;
}

void PotScrubberStep::OnDrop(DraggableItem& item) {
    Framework::AudioHelper::StopSound(ESound::SFX_Scrubbing);
    if (_effectObject) _effectObject->SetActive(false);
    Turn(*_rotationOriginal);
    if (_animator) _animator->set_enabled(false);
    if (!AreAllLayersClean()) {
        Loop(_monsterSpine.get(), kIdleAnimation, kMix);
        return;
    }
    Loop(_monsterSpine.get(), _idleAnimationName, kMix);
    for (const auto& layer : _scratchHandlers)
        if (layer) layer->gameObject().SetActive(false);
    for (const auto& cement : _cements)
        if (cement) cement->gameObject().SetActive(false);
    // Comes before the slide so that no second drop can start it again; it also ends the stamping
    // in Update.
    StopListening();
    // The scrubber's own slide-out (on being switched off) is dropped: the slide below is the only one.
    item.set_enabled(false);
    item.StopOwnSlide();
    // The slide outlasts this call, so the callback checks that the step still exists before
    // completing it.
    engine::Ref<PotScrubberStep> self(this);
    item.PlayMoveOutAnimation(EDirection::Left, kSlideDistance, [self] {
        if (PotScrubberStep* step = self.get()) step->CompleteStep();
    });
}

void PotScrubberStep::StopListening() {
    _isRunning = false;
    _progress.clear();
    _appear.Reset();
    _pickUp.Reset();
    _drop.Reset();
}

void PotScrubberStep::ListReferences(StepReferences& out) const {
    out.Animate(_animationName, "_animationName");
    out.Animate(_idleAnimationName, "_idleAnimationName");
    out.Animate(kIdleAnimation, "idle while a layer is left");
}

}  // namespace Pelmora::GummyBear::Step5
