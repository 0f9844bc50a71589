#pragma once
// SprayCementStep: the player drops the sprayer on each cement spot; the sprayer then sprays along
// that patch's path by itself and the patch grows in, with one monster animation per patch.
//
//   StartStep    remembers the sprayer's local Euler angles, switches every cement on and listens
//                to the sprayer (appear: hints when the bar is used; pick-up; drop); without the
//                bar the sprayer comes in at once with its hints. Bar tap: the sprayer comes in.
//   pick-up      turns the sprayer locally to _rotationWhenPickedUp in kPickUpTurn (0.2 s); hides
//                the hints.
//   drop         on the first cement in list order whose check point the sprayer's hit point
//                touches: that cement is sprayed, and the monster plays _animationNames at its
//                index once, then loops kIdleAnimation ("idle_4"). Elsewhere (or on a sprayed spot,
//                whose check point is off) the sprayer only turns back in kPickUpTurn and goes home.
//   spraying     every tween of the sprayer stops and it cannot be dragged; it turns (fast mode) to
//                the local angles of the patch's start point in kTurnToStart (0.5 s) while moving to
//                that point in kMoveToStart (0.3 s). There: SFX_SprayCement, Cement::Show, and it
//                turns back in kSprayDuration (0.5 s) while moving to the end point in kSprayDuration.
//                There: one more patch is done. With patches left the sprayer is put home at once
//                and slides in from the right by 10, draggable again once in. After the last one it
//                stops listening, slides out to the left by 10, and the step completes; then
//                "idle_4" loops (after the completion: the next step must set no animation before a
//                bar tap).
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "platform/tween/tween.h"
#include "src/levels/GummyBear/Step4/Cement.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DragHandler.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::GummyBear::Step4 {

class SprayCementStep : public StepController {
public:
    static constexpr const char* kIdleAnimation = "idle_4";
    static constexpr float kPickUpTurn = 0.2f;
    static constexpr float kTurnToStart = 0.5f;
    static constexpr float kMoveToStart = 0.3f;
    static constexpr float kSprayDuration = 0.5f;
    static constexpr float kSlideDistance = 10;

    // ---- Set in the editor ----
    std::vector<std::string> _animationNames;  // one per patch, in the order of _cements
    engine::Ref<DraggableItem> _sprayer;
    engine::Ref<DragHandler> _dragHandler;     // the sprayer's
    engine::Vector3 _rotationWhenPickedUp{};   // local Euler angles while held
    std::vector<engine::Ref<Cement>> _cements;
    std::vector<engine::Ref<engine::GameObject>> _tutorialObjects;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

    int sprayedCount() const { return *_count; }
    bool isSpraying() const { return *_isSpraying; }

protected:
    void HandleItemBarClicked() override;

private:
    void OnAppearComplete(DraggableItem& item);
    void OnPickUp(DraggableItem& item);
    void OnDrop(DraggableItem& item);
    void Spray(size_t index);
    void OnReachedStart(size_t index);
    void OnReachedEnd();
    void TurnSprayer(engine::Vector3 localAngles, float duration);

    engine::Runtime<bool> _isSpraying = false;
    engine::Runtime<engine::Vector3> _rotationOriginal;
    engine::Runtime<int> _count = 0;
    engine::Runtime<engine::Tween> _rotateTween;
    engine::ScopedConnection _appear, _pickUp, _drop;
};

}  // namespace Pelmora::GummyBear::Step4
