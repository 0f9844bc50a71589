/*
 * Grows two eyes, one at a time, while a held tool touches them, and ends on a drop once both are
 * full. Pick-up and drop set the flag that lets Update test the eyes; TestEye keeps the eye being
 * grown in _currentEye and hands it a completion that leads to HandleEyeFull. That method counts
 * the eyes and sets _isCompleted, which stops the tests and makes the next drop start the exit.
 */
#include "src/levels/Karkerkur/DragAndDetectHitPoint.h"

#include "platform/engine/log.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Karkerkur {

void DragAndDetectHitPoint::StartStep() {
    // No bar button and no intro: the base start is not run.
    if (DraggableItem* tool = _draggableItem.get()) {
        // Connected before the tool is switched on, so that its appear event is not missed.
        _appear = tool->OnAppearComplete.Connect(this, &DragAndDetectHitPoint::HandleAppearComplete);
        _pickUp = tool->OnPickUp.Connect(this, &DragAndDetectHitPoint::HandlePickUp);
        _drop = tool->OnDrop.Connect(this, &DragAndDetectHitPoint::HandleDrop);
        tool->gameObject().SetActive(true);
    }
    if (_eyeLeft) _eyeLeft->gameObject().SetActive(true);
    if (_eyeRight) _eyeRight->gameObject().SetActive(true);
    LoopIdle();
}

void DragAndDetectHitPoint::ListReferences(StepReferences& out) const {
    for (const char* name : {kIdleAds, kIdleNoAds, kActionAds, kActionNoAds}) out.Animate(name, "(code)");
    out.ReadAnswer(_adsStep.get(), "_adsStep");
}

void DragAndDetectHitPoint::LoopIdle() {
    SpineHelper::SetAnimation(_monsterSpine.get(), Watched() ? kIdleAds : kIdleNoAds, true);
}

void DragAndDetectHitPoint::HandleAppearComplete(DraggableItem&) { SetObjectsActive(_tutorialObjects, true); }

void DragAndDetectHitPoint::HandlePickUp(DraggableItem&) {
    _isPickedUp = true;
    SetObjectsActive(_tutorialObjects, false);
}

void DragAndDetectHitPoint::HandleDrop(DraggableItem& tool) {
    _isPickedUp = false;
    if (_isCompleted) {
        _drop.Reset();
        tool.SetActiveDraggable(false);
        engine::Ref<DragAndDetectHitPoint> self(this);
        tool.PlayMoveOutAnimation(EDirection::Left, kSlideOutDistance, [self] {
            if (self) self->CompleteStep();
        });
    }
    PauseEyes();
    LoopIdle();
}

void DragAndDetectHitPoint::PauseEyes() {
    if (_eyeLeft) _eyeLeft->Detection(false);
    if (_eyeRight) _eyeRight->Detection(false);
}

void DragAndDetectHitPoint::Update() {
    if (!_isPickedUp || _isCompleted) return;
    if (TestEye(_targetEyeLeft.get(), _eyeLeft.get())) return;
    if (TestEye(_targetEyeRight.get(), _eyeRight.get())) return;
    // Clearing _currentEye makes this run once when the tool leaves, instead of restarting the
    // idle loop every frame.
    if (*_currentEye) {
        UnDetect();
        _currentEye = engine::Ref<Eye>();
    }
}

bool DragAndDetectHitPoint::TestEye(const engine::Collider2D* target, Eye* eye) {
    DraggableItem* tool = _draggableItem.get();
    if (!tool || !eye || !tool->IsTouching(target)) return false;
    Eye* current = _currentEye->get();
    // Must come before the new growth starts: UnDetect pauses both eyes, stops the stretch sound
    // they share and sets the idle loop, which would undo the lines below.
    if (current && current != eye) UnDetect();
    // Already the current eye: true still tells Update that an eye is touched, without restarting
    // the animation or the sound.
    if (current == eye) return true;
    engine::Debug::Log("Detect");
    SpineHelper::SetAnimation(_monsterSpine.get(), Watched() ? kActionAds : kActionNoAds, true);
    _currentEye = engine::Ref<Eye>(eye);
    engine::Ref<DragAndDetectHitPoint> self(this);
    engine::Ref<Eye> grown(eye);
    eye->Detection(true, [self, grown] {
        if (self) self->HandleEyeFull(grown.get());
    });
    return true;
}

// Leaves _currentEye alone, so the caller has to clear or replace it.
void DragAndDetectHitPoint::UnDetect() {
    _isTouching = false;
    PauseEyes();
    LoopIdle();
}

void DragAndDetectHitPoint::HandleEyeFull(Eye* eye) {
    if (!eye) return;
    bool& full = eye == _eyeLeft.get() ? *_leftFull : *_rightFull;
    // An eye touched again after it is full calls back again; the flag keeps left, left, right at
    // a count of 2, not 3.
    if (full) return;
    full = true;
    ++*_count;
    if (_count < 2) return;
    _isCompleted = true;
    LoopIdle();
}

void DragAndDetectHitPoint::CompleteStep() {
    _appear.Reset();
    _pickUp.Reset();
    _drop.Reset();
    StepController::CompleteStep();
    if (_step3) _step3->SetActive(false);
    if (_step4) _step4->SetActive(false);
    if (_eyeLeft) _eyeLeft->gameObject().SetActive(false);
    if (_eyeRight) _eyeRight->gameObject().SetActive(false);
}

}  // namespace Pelmora::Karkerkur
