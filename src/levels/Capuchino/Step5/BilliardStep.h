#pragma once
// BilliardStep: a button (and an optional cue) comes in; tapping the button plays the shot.
//   Init       the cue (if any) is put 10 units to the right and switched off; the button is put
//              10 units to the right (its object starts off).
//   StartStep  the base start; the main camera is taken.
//   bar tap    the button slides 10 units to the left in 0.5 s. With a cue: the cue switches on
//              and slides the same way, and once it has arrived the button switches on and takes
//              its click. Without one: the button switches on and takes its click at once, while
//              it still slides.
//   click      the step stops listening; button and cue go off; the shot: the timed cues,
//              _shootingAnimation once (mix 0) with its events to HandleSpineEvent (the event
//              cues); when it ends _idleAnimation loops and the step completes.
// Destroying the step puts the camera's y back to 0 (when it was taken) and stops every sound its
// cue list names.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "src/shell/Cameras/IMainCamera.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"

namespace Pelmora::Capuchino::Step5 {

class BilliardStep : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<Pelmora::ClickHandler> _buttonObject;
    engine::Ref<engine::Transform> _tfCue;  // may be absent
    std::string _shootingAnimation;
    std::string _idleAnimation;
    std::vector<Pelmora::PlaySoundData> _soundDatas;
    std::vector<Pelmora::PlayVibrationData> _vibrateDatas;

    void Init(spine::SkeletonAnimation* monsterSpine, Pelmora::LevelItemBar* itemsBar) override;
    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;
    void CompleteStep() override;
    virtual void HandleSpineEvent(const std::string& eventName);
    void OnDestroy() override;

    engine::Runtime<IMainCamera*> _mainCamera = nullptr;

private:
    void ListenToClick();
    void OnButtonClicked();

    engine::ScopedConnection _click;
};

}  // namespace Pelmora::Capuchino::Step5
