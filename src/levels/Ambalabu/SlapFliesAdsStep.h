#pragma once
// SlapFliesAdsStep: the fly-slapping again, as a bonus behind a rewarded advertisement; once it has
// played, an extra eye (_goAdsEye) shows.
//   Init         the flies and the extra eye hide; the tool is put kToolSlide units to the right of
//                its place at once and switched off.
//   StartStep    the ad panel (AdsStep); the step listens to the tool's pick-up and drop at once;
//                without the bar the tool comes on and the hints show; then every hint hides.
//   answer       IsWatchedAds. Declined: the step completes. Watched: the flies show, and the tool
//                comes on and glides kToolSlide units to the left, back to its place, in
//                kGlideDuration (the default ease); there it is home (a missed drop brings it back
//                there), and the hints show.
//   pick-up      the hints hide.
//   drop         only with the tool's tip on _target: the step stops listening to the tool, which
//                glides to _tfAnimPos in kGlideDuration, goes off, and PlayAnimation runs. A drop
//                elsewhere leaves it draggable (it goes home).
//   PlayAnimation the flies go; the timed cues; _animationName once on track 0 (mix
//                _animationMixDuration), its events to HandleSpineEvent (the event cues); when it
//                ends, with an idle set, the idle loops (mix _idleMixDuration) and the extra eye
//                shows; then the step completes.
// The step brings the tool in itself: the tool's own slide-in (_isPlayAppearAnimation) must be
// off. Destroying the step stops every sound its cue list names.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/physics2d/collider2d.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora::Ambalabu::Step4 {

class SlapFliesAdsStep : public Pelmora::AdsStep {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _goFlies;
    engine::Ref<engine::GameObject> _goAdsEye;  // the extra eye shown after the bonus
    std::string _animationName;
    float _animationMixDuration = 0.2f;
    std::string _idleAnimationName;
    float _idleMixDuration = 0.2f;
    engine::Ref<engine::Transform> _tfAnimPos;  // where the slap plays
    std::vector<Pelmora::PlaySoundData> _soundDatas;
    std::vector<Pelmora::PlayVibrationData> _vibrateDatas;
    engine::Ref<Pelmora::DraggableItem> _draggableItem;
    engine::Ref<engine::Collider2D> _target;
    std::vector<engine::Ref<engine::GameObject>> _tutorialObjects;

    static constexpr float kToolSlide = 10;
    static constexpr float kGlideDuration = 0.5f;

    void Init(spine::SkeletonAnimation* monsterSpine, Pelmora::LevelItemBar* itemsBar) override;
    void StartStep() override;
    void HandleWatchAdsButtonClicked(bool isWatch) override;
    void ListReferences(Pelmora::StepReferences& out) const override;

protected:
    virtual void ShowTutorial();
    virtual void PlayAnimation();
    virtual void HandleSpineEvent(const std::string& eventName);
    void CompleteStep() override;
    void OnDestroy() override;

private:
    void OnPickedUp(Pelmora::DraggableItem& item);
    void OnDropped(Pelmora::DraggableItem& item);
    void OnAnimationComplete();

    engine::ScopedConnection _pickUp, _drop;
};

}  // namespace Pelmora::Ambalabu::Step4
