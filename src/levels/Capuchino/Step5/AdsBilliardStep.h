#pragma once
// AdsBilliardStep: the billiard shot as a bonus behind a rewarded advertisement (no cue).
//   Init       the button is put 10 units to the right (its object starts off).
//   StartStep  the ad panel (AdsStep); the main camera is taken.
//   answer     IsWatchedAds. Declined: the step completes at once (the button never shows).
//              Watched: the button switches on and slides 10 units to the left in 0.5 s; once it
//              has arrived it takes its click.
//   click      as BilliardStep's: the button goes off and the shot plays; when it ends
//              _idleAnimation loops and the step completes.
// Destroying the step puts the camera's y back to 0 (when it was taken) and stops every sound its
// cue list names.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "src/shell/Cameras/IMainCamera.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::Capuchino::Step5 {

class AdsBilliardStep : public Pelmora::AdsStep {
public:
    // ---- Set in the editor ----
    engine::Ref<Pelmora::ClickHandler> _buttonObject;
    std::string _shootingAnimation;
    std::string _idleAnimation;
    std::vector<Pelmora::PlaySoundData> _soundDatas;
    std::vector<Pelmora::PlayVibrationData> _vibrateDatas;

    void Init(spine::SkeletonAnimation* monsterSpine, Pelmora::LevelItemBar* itemsBar) override;
    void StartStep() override;
    void HandleWatchAdsButtonClicked(bool isWatch) override;
    void ListReferences(Pelmora::StepReferences& out) const override;

protected:
    void CompleteStep() override;
    virtual void HandleSpineEvent(const std::string& eventName);
    void OnDestroy() override;

    engine::Runtime<IMainCamera*> _mainCamera = nullptr;

private:
    void OnButtonClicked();

    engine::ScopedConnection _click;
};

}  // namespace Pelmora::Capuchino::Step5
