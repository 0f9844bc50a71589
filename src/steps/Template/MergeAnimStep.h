#pragma once
// MergeAnimStep: the player works a tool into the monster by holding the screen. For each target
// of _mergeAnimConfigs in order: the tool is dropped on the target, vanishes (it is put home at
// once, ready for the next target), and the merge animation is set on track 0, paused at time 0,
// with the waiting idle looping on track 1. The merge animation advances only while the player
// holds a finger down anywhere outside the UI (_holdToAction): a press clears track 1 and lets it
// run (time scale 1), a release pauses it again (time scale 0) and brings the idle back on
// track 1. When it reaches its end, IdleFinalAnim loops on track 0 and the tool slides in for the
// next target, or the step completes after the last one.
//
// - The tool comes in from the item bar's tap (HandleItemBarClicked); with _isUsingAds the step
//   is a bonus: it completes inside StartStep when _adsStep's answer is "not watched" (or it has
//   no _adsStep), and otherwise brings the tool in itself.
// - The hints (_tutorialObjects) appear 0.6 s of game time after the tool is armed, only for the
//   first target, and never once the tool has been picked up; a pick-up hides them.
// - Holding stops for good at the merge animation's "end" event (the rest plays out by itself)
//   and, in any case, when the merge animation ends: the hold detector is switched off, the step
//   leaves its events and the hold sound stops. So a finished merge never hears later holds,
//   even when the level shares its hold detector or tool with a later step.
// - _holdAnimationSound (an ESound name) plays once at each press and stops at each release;
//   empty or no sound name: holding is silent.
// - Sound and vibration cues: event cues only (the rule of AnimationCues.h); on destruction the
//   hold sound and every listed sound stop.
// - An empty animation name is skipped: nothing is asked of the skeleton. Without an idle or a
//   final idle nothing loops there; a target without PlayMergeAnim is merged at its drop.
//
// ResetOnReleaseMergeAnimStep throws the progress away on release: the idle replaces the merge
// animation on track 0, and the next press replays the merge animation from its start, so it
// completes only if the player holds through the whole of it.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DragHandler.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Common/HoldObject.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"

namespace Pelmora {

class AdsStep;

struct MergeAnimConfig {
    std::string PlayMergeAnim;              // the merge animation
    std::string IdleMergeAnim;              // looped on track 1 while the player does not hold
    std::string IdleFinalAnim;              // looped on track 0 once the merge animation has ended
    engine::Ref<engine::Collider2D> Target;  // where the tool must be dropped
};

class MergeAnimStep : public StepController {
public:
    static constexpr float kTutorialDelay = 0.6f;
    static constexpr int kMergeTrack = 0;
    static constexpr int kIdleTrack = 1;
    static constexpr const char* kEndEvent = "end";

    // ---- Set in the editor ----
    bool _isUsingAds = false;                    // a bonus behind _adsStep
    engine::Ref<AdsStep> _adsStep;               // the ad-gated step whose answer decides
    std::string _holdAnimationSound;             // ESound name played while the player holds
    std::vector<PlaySoundData> _soundDatas;      // event cues
    std::vector<PlayVibrationData> _vibrateDatas;  // event cues
    engine::Ref<DraggableItem> _tool;            // its object starts inactive
    engine::Ref<HoldObject> _holdToAction;       // the screen-wide hold detector; starts inactive
    std::vector<MergeAnimConfig> _mergeAnimConfigs;  // the targets, in order
    float _animationMixDuration = 0.2f;          // mix into each merge animation
    std::vector<engine::Ref<engine::GameObject>> _tutorialObjects;  // hints

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

    int currentIndex() const { return *_currentIndex; }

protected:
    void HandleItemBarClicked() override;
    // Leaves the tool and the hold detector before the step ends.
    void CompleteStep() override;
    void OnDestroy() override;

    virtual void HandlePickItemUp(DraggableItem& item);
    virtual void HandleItemDropped(DraggableItem& item);
    virtual void StartHold();
    virtual void EndHold();
    virtual void ShowTutorial();
    virtual void CompleteMergeAnim();
    virtual void ContinuePlaying();
    virtual void HandleSpineEvent(const std::string& eventName);
    virtual void HandleSound(bool isPlay);
    virtual void SetAndPauseAnimation();
    virtual void PlayIdle();
    virtual void ContinueMergeAnimation();

    DragHandler* _dragHandler() const { return _tool ? _tool->dragHandler() : nullptr; }
    bool _isDoneStep() const { return *_currentIndex >= *_totalAnims; }
    // The config of the current target (nullptr once every target is done).
    const MergeAnimConfig* CurrentConfig() const;

    // Sets `animationName` looping on a track of the monster; an empty name is skipped.
    spine::TrackEntryPtr SetLoop(int track, const std::string& animationName);
    // The time scale of a track's current entry (nothing when the track is empty).
    void SetTrackTimeScale(int track, float scale);
    void ClearTrack(int track);

    void SubscribeTool();
    void UnsubscribeTool();
    void SubscribeHold();
    void UnsubscribeHold();
    // The detector off and this step's hold handlers removed; the hold sound stops.
    void StopHolding();

    engine::Runtime<int> _currentIndex = 0;
    engine::Runtime<int> _totalAnims = 0;

private:
    void OnPickUp(DraggableItem& item) { HandlePickItemUp(item); }
    void OnDrop(DraggableItem& item) { HandleItemDropped(item); }
    void OnHoldDown() { StartHold(); }
    void OnHoldUp() { EndHold(); }
    void OnMergeEvent(const std::string& eventName) { HandleSpineEvent(eventName); }
    void OnMergeComplete() { CompleteMergeAnim(); }
    void CancelPendingTutorial();

    engine::Runtime<engine::RoutineHandle> _tutorialCall;  // the pending 0.6 s show of the hints
    engine::ScopedConnection _pickUp;
    engine::ScopedConnection _drop;
    engine::ScopedConnection _holdDown;
    engine::ScopedConnection _holdUp;
};

class ResetOnReleaseMergeAnimStep : public MergeAnimStep {
protected:
    void PlayIdle() override;
    void ContinueMergeAnimation() override;
};

}  // namespace Pelmora
