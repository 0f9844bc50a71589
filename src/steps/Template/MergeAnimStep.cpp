/*
 * Plays a list of merges, each a drop followed by a press-and-hold that drives an animation. A
 * good drop disconnects the tool and connects the hold detector; presses and releases then change
 * the time scale of the track 0 entry. That entry's completion calls CompleteMergeAnim, which
 * advances _currentIndex and either connects the tool again or completes the step. CurrentConfig
 * reads the same index, so work on a target must be done before it advances. Tool and hold events
 * are thus connected in turn, not together.
 */
#include "src/steps/Template/MergeAnimStep.h"

#include "platform/engine/event.h"
#include "platform/engine/log.h"
#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/framework/Helper/EnumHelper.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Common/AnimationCues.h"
#include "src/steps/Template/AdsStep.h"

namespace Pelmora {

const MergeAnimConfig* MergeAnimStep::CurrentConfig() const {
    const int index = _currentIndex;
    if (index < 0 || index >= static_cast<int>(_mergeAnimConfigs.size())) return nullptr;
    return &_mergeAnimConfigs[static_cast<size_t>(index)];
}

void MergeAnimStep::StartStep() {
    StepController::StartStep();
    if (_isUsingAds) {
        AdsStep* ads = _adsStep.get();
        if (!ads) engine::Debug::LogWarning("MergeAnimStep '" + gameObject().name() + "' has no _adsStep: the bonus is skipped");
        // This exit comes before SubscribeTool, so a skipped bonus never listens to the tool.
        if (!ads || !ads->IsWatchedAds()) {
            CompleteStep();
            return;
        }
        if (_tool) _tool->gameObject().SetActive(true);
        ShowTutorial();
    }
    // The count is taken once here and later compared with _currentIndex to find the last target.
    _totalAnims = static_cast<int>(_mergeAnimConfigs.size());
    SubscribeTool();
}

void MergeAnimStep::HandleItemBarClicked() {
    if (_tool) _tool->gameObject().SetActive(true);
    ShowTutorial();
}

void MergeAnimStep::ShowTutorial() {
    // A second call restarts the wait instead of leaving two delayed shows pending.
    CancelPendingTutorial();
    engine::Ref<MergeAnimStep> self(this);
    _tutorialCall = Framework::DelayedCallExtension::InvokeDelay(*this, kTutorialDelay, [self] {
        MergeAnimStep* step = self.get();
        if (!step) return;
        // The call has fired, so its handle is emptied; otherwise a later cancel would try to stop
        // a routine that is already over.
        step->_tutorialCall = engine::RoutineHandle{};
        for (auto& hint : step->_tutorialObjects)
            if (hint) hint->SetActive(true);
    });
}

void MergeAnimStep::CancelPendingTutorial() {
    if (*_tutorialCall) engine::StopCoroutine(*this, *_tutorialCall);
    _tutorialCall = engine::RoutineHandle{};
}

void MergeAnimStep::HandlePickItemUp(DraggableItem&) {
    // A hint still waiting for its 0.6 s must not appear after the player has taken the tool.
    CancelPendingTutorial();
    for (auto& hint : _tutorialObjects)
        if (hint) hint->SetActive(false);
}

void MergeAnimStep::HandleItemDropped(DraggableItem& item) {
    const MergeAnimConfig* config = CurrentConfig();
    // A miss returns with the connections intact, so the player can pick the tool up and try the
    // same target again.
    if (!config || !item.IsTouching(config->Target.get())) return;
    // Picks and drops are ignored from here until ContinuePlaying connects them again for the next
    // target.
    UnsubscribeTool();
    item.gameObject().SetActive(false);
    // At once: the tool's own slide-out is dropped, so it keeps its home for the next target.
    if (DragHandler* handler = item.dragHandler()) handler->ReturnDefaultPosition(true, nullptr);
    // A target without a merge animation name has nothing to hold for: it is merged at once.
    if (config->PlayMergeAnim.empty()) {
        CompleteMergeAnim();
        return;
    }
    // The paused entry must exist before the detector goes on, since a press only changes the time
    // scale of what is on track 0.
    SetAndPauseAnimation();
    SubscribeHold();
    if (_holdToAction) _holdToAction->gameObject().SetActive(true);
}

void MergeAnimStep::SetAndPauseAnimation() {
    const MergeAnimConfig* config = CurrentConfig();
    spine::SkeletonAnimation* monster = _monsterSpine.get();
    if (!config || !monster) return;
    if (!config->PlayMergeAnim.empty()) {
        spine::TrackEntryPtr entry = SpineHelper::SetAnimation(monster, config->PlayMergeAnim, false);
        // The callbacks belong to this one entry, so they are bound again each time the animation
        // is set.
        SpineHelper::OnEvent(entry, engine::Action<const std::string&>::Bind(this, &MergeAnimStep::OnMergeEvent));
        SpineHelper::OnComplete(entry, engine::Action<>::Bind(this, &MergeAnimStep::OnMergeComplete));
        if (entry) {
            entry->SetTrackTime(0);
            // Only this entry is frozen, not the skeleton, so the idle on track 1 can keep moving.
            entry->SetTimeScale(0);
            entry->SetMixDuration(_animationMixDuration);
        }
    }
    SetLoop(kIdleTrack, config->IdleMergeAnim);
}

void MergeAnimStep::StartHold() { ContinueMergeAnimation(); }

void MergeAnimStep::EndHold() { PlayIdle(); }

void MergeAnimStep::ContinueMergeAnimation() {
    HandleSound(true);
    // The idle sits on a higher track and would go on overriding the merge pose if it were not
    // cleared.
    ClearTrack(kIdleTrack);
    SetTrackTimeScale(kMergeTrack, 1);
}

void MergeAnimStep::PlayIdle() {
    HandleSound(false);
    // The entry keeps its time: released at 0.7 s, the merge goes on from 0.7 s at the next press.
    SetTrackTimeScale(kMergeTrack, 0);
    if (const MergeAnimConfig* config = CurrentConfig()) SetLoop(kIdleTrack, config->IdleMergeAnim);
}

void MergeAnimStep::HandleSound(bool isPlay) {
    ESound sound;
    // The parse must succeed before sound is used, as it has no value until then.
    if (_holdAnimationSound.empty() || !Framework::EnumHelper::TryParseEnum(_holdAnimationSound, sound)) return;
    Framework::IAudioManager* audio = _audioManager ? _audioManager : ServiceLocator::Get<Framework::IAudioManager>();
    if (!audio) return;
    if (isPlay) audio->PlaySound(sound, 1, 0, false, false, 0);
    else audio->StopSound(sound);
}

void MergeAnimStep::HandleSpineEvent(const std::string& eventName) {
    // Holding ends first, so a later release cannot set the time scale back to 0. With "end" at
    // 1.5 s of a 2 s animation, the last 0.5 s plays without a finger down. The event's own cues
    // are played afterwards, once the hold sound has been stopped.
    if (eventName == kEndEvent) StopHolding();
    AnimationCues::PlayEventCues(eventName, _soundDatas, _vibrateDatas, _audioManager);
}

void MergeAnimStep::CompleteMergeAnim() {
    // Holding ends with the merge, whether or not its animation has an "end" event.
    StopHolding();
    if (const MergeAnimConfig* config = CurrentConfig()) {
        // Must run before the index advances, or CurrentConfig would give the next target's final
        // idle, or null after the last one.
        if (!config->IdleFinalAnim.empty()) SpineHelper::SetAnimation(_monsterSpine.get(), config->IdleFinalAnim, true);
    }
    // With three targets the index goes 1, 2, 3: the first two continue, and 3 completes the step.
    ++*_currentIndex;
    if (*_currentIndex < *_totalAnims) ContinuePlaying();
    else CompleteStep();
}

void MergeAnimStep::ContinuePlaying() {
    // The drop removed both tool connections, so they are made again before the tool reappears.
    // ShowTutorial is not called, which keeps the hints to the first target.
    SubscribeTool();
    if (_tool) _tool->gameObject().SetActive(true);
}

void MergeAnimStep::CompleteStep() {
    // A delayed show still waiting must not bring up hints after the step has ended.
    CancelPendingTutorial();
    UnsubscribeTool();
    UnsubscribeHold();
    StepController::CompleteStep();
}

void MergeAnimStep::OnDestroy() {
    // Covers a step destroyed while the player is holding, when no release would come to stop the
    // sound.
    HandleSound(false);
    AnimationCues::StopListedSounds(_soundDatas, _audioManager);
}

void MergeAnimStep::SubscribeTool() {
    if (DraggableItem* tool = _tool.get()) {
        _pickUp = tool->OnPickUp.Connect(this, &MergeAnimStep::OnPickUp);
        _drop = tool->OnDrop.Connect(this, &MergeAnimStep::OnDrop);
    }
}

void MergeAnimStep::UnsubscribeTool() {
    _pickUp.Reset();
    _drop.Reset();
}

void MergeAnimStep::SubscribeHold() {
    if (HoldObject* hold = _holdToAction.get()) {
        _holdDown = hold->OnMouseDown.Connect(this, &MergeAnimStep::OnHoldDown);
        _holdUp = hold->OnMouseUp.Connect(this, &MergeAnimStep::OnHoldUp);
    }
}

void MergeAnimStep::UnsubscribeHold() {
    _holdDown.Reset();
    _holdUp.Reset();
}

void MergeAnimStep::StopHolding() {
    // Disconnected before the detector is switched off, so a release raised by that switch could
    // not reach EndHold and pause the merge. After an "end" event this runs again at completion
    // and finds the handlers already gone.
    UnsubscribeHold();
    if (HoldObject* hold = _holdToAction.get()) hold->gameObject().SetActive(false);
    HandleSound(false);
}

void MergeAnimStep::ListReferences(StepReferences& out) const {
    for (size_t i = 0; i < _mergeAnimConfigs.size(); ++i) {
        const MergeAnimConfig& c = _mergeAnimConfigs[i];
        // Gives paths such as _mergeAnimConfigs[1].PlayMergeAnim, which tell the targets apart.
        const std::string field = "_mergeAnimConfigs[" + std::to_string(i) + "].";
        out.Animate(c.PlayMergeAnim, field + "PlayMergeAnim");
        out.Animate(c.IdleMergeAnim, field + "IdleMergeAnim");
        out.Animate(c.IdleFinalAnim, field + "IdleFinalAnim");
    }
    if (_isUsingAds) out.ReadAnswer(_adsStep.get(), "_adsStep");
}

spine::TrackEntryPtr MergeAnimStep::SetLoop(int track, const std::string& animationName) {
    spine::SkeletonAnimation* monster = _monsterSpine.get();
    // The null result also tells ResetOnReleaseMergeAnimStep::PlayIdle that no idle was set.
    if (!monster || animationName.empty()) return nullptr;
    return monster->AnimationState().SetAnimation(track, animationName, true);
}

void MergeAnimStep::SetTrackTimeScale(int track, float scale) {
    spine::SkeletonAnimation* monster = _monsterSpine.get();
    if (!monster) return;
    if (spine::TrackEntryPtr entry = monster->AnimationState().GetCurrent(track)) entry->SetTimeScale(scale);
}

void MergeAnimStep::ClearTrack(int track) {
    if (spine::SkeletonAnimation* monster = _monsterSpine.get()) monster->AnimationState().ClearTrack(track);
}

// ---- ResetOnReleaseMergeAnimStep ----

void ResetOnReleaseMergeAnimStep::PlayIdle() {
    HandleSound(false);
    const MergeAnimConfig* config = CurrentConfig();
    // The idle takes track 0 here, where the base class uses track 1, so the merge entry and its
    // progress are replaced.
    spine::TrackEntryPtr idle = config ? SetLoop(kMergeTrack, config->IdleMergeAnim) : nullptr;
    if (idle) idle->SetTrackTime(0);
    // Without an idle the merge animation is only paused; the next press replays it from 0 anyway.
    else SetTrackTimeScale(kMergeTrack, 0);
}

void ResetOnReleaseMergeAnimStep::ContinueMergeAnimation() {
    HandleSound(true);
    SetAndPauseAnimation();
    // SetAndPauseAnimation has just put the idle on track 1 and set the merge entry's time scale
    // to 0. Both are undone here, so these two calls must come after it.
    ClearTrack(kIdleTrack);
    SetTrackTimeScale(kMergeTrack, 1);
}

}  // namespace Pelmora
