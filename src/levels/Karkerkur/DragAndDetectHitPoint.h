#pragma once
// DragAndDetectHitPoint: a tool comes into view at once (no bar button, no intro); the player holds
// it over each of the monster's two eyes, and an eye under the tool grows to full size over 3 s,
// pausing whenever the tool leaves it. When both eyes are full, the next drop sends the tool out
// and the step completes.
//
//   start        the tool (its own slide; the hints once it is there) and both eyes come on; the
//                idle loops: "idle_14" when the earlier bonus (_adsStep) was watched, else "idle_15".
//   each frame   while the tool is held and the eyes are not both full: the left eye is tested,
//                then the right (a touched left eye ends the frame's tests). An eye the tool
//                touches that is not the current one: the other eye (if current) is let go, "Detect"
//                is logged, the action loops ("step_12_option2" after the bonus, else "step_12") and
//                the eye grows. No eye touched: the current one is let go (both eyes pause, the idle
//                loops).
//   an eye full  counted once per eye; with both: the idle loops and the next drop ends the step.
//   drop         both eyes pause and the idle loops; once both are full the step also stops
//                listening to drops, the tool becomes undraggable (a second drop cannot end the
//                step twice) and slides out 10 units to the left, and then the step completes,
//                switching off _step3, _step4 and both eyes.
// A missing _adsStep reads as not watched.
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "src/levels/Karkerkur/Eye.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::Karkerkur {

class DragAndDetectHitPoint : public StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<DraggableItem> _draggableItem;
    engine::Ref<engine::Collider2D> _targetEyeLeft;
    engine::Ref<engine::Collider2D> _targetEyeRight;
    engine::Ref<Eye> _eyeLeft;
    engine::Ref<Eye> _eyeRight;
    engine::Ref<AdsStep> _adsStep;  // the earlier bonus whose answer chooses the animations
    engine::Ref<engine::GameObject> _step3;  // switched off when the step completes
    engine::Ref<engine::GameObject> _step4;  // switched off when the step completes
    std::vector<engine::Ref<engine::GameObject>> _tutorialObjects;

    static constexpr const char* kIdleAds = "idle_14";
    static constexpr const char* kIdleNoAds = "idle_15";
    static constexpr const char* kActionAds = "step_12_option2";
    static constexpr const char* kActionNoAds = "step_12";
    static constexpr float kSlideOutDistance = 10.0f;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;
    bool IsCompleted() const { return _isCompleted; }
    int EyesFull() const { return _count; }

protected:
    void CompleteStep() override;
    void Update() override;

private:
    bool Watched() const { return _adsStep && _adsStep->IsWatchedAds(); }
    void LoopIdle();
    void HandleAppearComplete(DraggableItem& item);
    void HandlePickUp(DraggableItem& item);
    void HandleDrop(DraggableItem& item);
    bool TestEye(const engine::Collider2D* target, Eye* eye);
    void UnDetect();
    void HandleEyeFull(Eye* eye);
    void PauseEyes();

    engine::Runtime<engine::Ref<Eye>> _currentEye;  // the eye under the tool
    engine::Runtime<int> _count = 0;                // eyes full
    engine::Runtime<bool> _leftFull = false;
    engine::Runtime<bool> _rightFull = false;
    engine::Runtime<bool> _isPickedUp = false;
    engine::Runtime<bool> _isTouching = false;
    engine::Runtime<bool> _isCompleted = false;  // both eyes full
    engine::ScopedConnection _appear, _pickUp, _drop;
};

}  // namespace Pelmora::Karkerkur
