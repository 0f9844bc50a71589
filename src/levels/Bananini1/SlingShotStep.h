#pragma once
// Step2::SlingShotStep: the player presses and holds anywhere on the play area to pull the
// slingshot; a hold of 2 s shoots it, an earlier release lets it go.
//   bar tap    _slingShotMoveAnimation once; when it ends _idleBeforeAnimation loops, the hold
//              detector is listened to (once) and the hint comes on.
//   press      hint off; both 2 s routines start afresh (the hit sound _soundHit at 2 s, and the
//              hold done at 2 s); _soundHoldSlingShot plays; the shot (_slingShotAnimation) plays
//              once, mix 0.2 s.
//   release    _soundHoldSlingShot stops and the hit-sound routine is cancelled. Once the hold is
//              done nothing more (the shot goes on); before, the hold routine is cancelled too and
//              _idleBeforeAnimation loops in place of the shot (mix 0.2 s).
//   "sound"    of the shot: vibrates 150 ms; the hold detector is no longer heard and goes off (a
//              "sound" that comes before 2 s leaves the hit sound to play at 2 s all the same).
//   shot ends  the hold is done; _idleAfterAnimation loops; the step completes.
// Sound names that are no ESound play the id None.
#include <string>

#include "platform/engine/connection.h"
#include "platform/engine/routine.h"
#include "platform/engine/runtime.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/HoldObject.h"

namespace Pelmora::Bananini1::Step2 {

class SlingShotStep : public StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<HoldObject> _holdToAction;  // presses and releases anywhere outside the UI
    engine::Ref<engine::GameObject> _goTutorial;
    std::string _idleBeforeAnimation;
    std::string _slingShotAnimation;
    std::string _slingShotMoveAnimation;
    std::string _idleAfterAnimation;
    std::string _soundHoldSlingShot;  // an ESound name
    std::string _soundHit;            // an ESound name

    static constexpr float kHoldSeconds = 2.0f;
    static constexpr float kMix = 0.2f;

    void Init(spine::SkeletonAnimation* monsterSpine, LevelItemBar* itemsBar) override;
    void ListReferences(StepReferences& out) const override;
    bool IsDoneStep() const { return _isDoneStep; }

protected:
    void HandleItemBarClicked() override;

private:
    void HandleMoveComplete();
    void HandlePress();
    void HandleRelease();
    void HandleShotEvent(const std::string& eventName);
    void HandleShotComplete();
    void StopListening();
    void StopRoutine(engine::Runtime<engine::RoutineHandle>& routine);
    static ESound Sound(const std::string& name);

    engine::Runtime<bool> _isDoneStep = false;
    engine::Runtime<engine::RoutineHandle> _hitSoundRoutine;
    engine::Runtime<engine::RoutineHandle> _holdRoutine;
    engine::ScopedConnection _press, _release;
};

}  // namespace Pelmora::Bananini1::Step2
