/*
 * Runs a loop of drops and animations until each target in one chosen case has played.
 * HandleItemDropped picks the case and the target, stops listening to drops and calls
 * PlayAnimation; OnAnimationComplete counts the finished animation and either completes the step
 * or re-arms the tool. The indices _currentCase and _currentAnimationConfig carry the choice
 * between these methods, so they must be set before PlayAnimation runs. Hints follow the count of
 * finished animations rather than the target last played.
 */
#include "src/steps/Template/DragThenAnimateGroupStep.h"

#include "platform/engine/event.h"
#include "src/framework/Helper/EnumHelper.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Common/AnimationCues.h"
#include "src/steps/Template/StepAnimation.h"

namespace Pelmora {

namespace {
// The sound may be read only when this returns true; an empty name is refused before any parsing.
bool ParseSound(const std::string& name, ESound& sound) {
    return !name.empty() && Framework::EnumHelper::TryParseEnum(name, sound);
}
}  // namespace

// Gives a pointer into _animationCase, so changes made through it, such as the IsAnimationPlayed
// mark, stay in the step's own records. The starting index -1 gives nullptr.
AnimationCase* DragThenAnimateGroupStep::CurrentCase() {
    const int index = _currentCase;
    if (index < 0 || index >= static_cast<int>(_animationCase.size())) return nullptr;
    return &_animationCase[static_cast<size_t>(index)];
}

AnimationConfig* DragThenAnimateGroupStep::CurrentAnimationConfig() {
    AnimationCase* chosen = CurrentCase();
    const int index = _currentAnimationConfig;
    if (!chosen || index < 0 || index >= static_cast<int>(chosen->AnimationConfigs.size())) return nullptr;
    return &chosen->AnimationConfigs[static_cast<size_t>(index)];
}

void DragThenAnimateGroupStep::StartStep() {
    StepController::StartStep();
    if (DraggableItem* tool = _draggableItem.get()) {
        _appear = tool->OnAppearComplete.Connect(this, &DragThenAnimateGroupStep::HandleItemAppearComplete);
        _pickUp = tool->OnPickUp.Connect(this, &DragThenAnimateGroupStep::HandlePickItemUp);
        _drop = tool->OnDrop.Connect(this, &DragThenAnimateGroupStep::HandleItemDropped);
    }
    // Without the item bar the hint is shown here, and HandleItemAppearComplete then shows none
    // when the tool arrives.
    if (!_isShowItemBarWhenStart) {
        if (_draggableItem) _draggableItem->gameObject().SetActive(true);
        ShowTutorial();
    }
}

void DragThenAnimateGroupStep::HandleItemBarClicked() {
    if (_draggableItem) _draggableItem->gameObject().SetActive(true);
}

void DragThenAnimateGroupStep::HandleItemAppearComplete(DraggableItem&) {
    if (_isShowItemBarWhenStart) ShowTutorial();
}

void DragThenAnimateGroupStep::ShowTutorial() {
    const AnimationConfig* config = nullptr;
    // The count of finished animations serves as the index of the next hint. With three targets,
    // counts 0, 1 and 2 select configs 0, 1 and 2, and count 3 selects none.
    const int count = _currentAnimationCount;
    if (const AnimationCase* chosen = CurrentCase()) {
        // Once every target has played there is no hint left to show.
        if (count >= 0 && count < static_cast<int>(chosen->AnimationConfigs.size()))
            config = &chosen->AnimationConfigs[static_cast<size_t>(count)];
    } else if (!_animationCase.empty() && !_animationCase.front().AnimationConfigs.empty()) {
        config = &_animationCase.front().AnimationConfigs.front();
    }
    if (!config || !config->IsUsingTutorial) return;
    _currentTutorial = config->TutorialObject;
    if (engine::GameObject* hint = _currentTutorial->get()) hint->SetActive(true);
}

void DragThenAnimateGroupStep::HandlePickItemUp(DraggableItem&) {
    if (engine::GameObject* hint = _currentTutorial->get()) hint->SetActive(false);
}

bool DragThenAnimateGroupStep::CheckCase() {
    DraggableItem* tool = _draggableItem.get();
    if (!tool) return false;
    for (size_t i = 0; i < _animationCase.size(); ++i) {
        const auto& configs = _animationCase[i].AnimationConfigs;
        // The empty check must come first, because front() on an empty vector is undefined. Only
        // the first target of a case can choose it.
        if (configs.empty() || !tool->IsTouching(configs.front().Target.get())) continue;
        _currentCase = static_cast<int>(i);
        _maxAnimationCount = static_cast<int>(configs.size());
        return true;
    }
    return false;
}

void DragThenAnimateGroupStep::HandleItemDropped(DraggableItem& item) {
    // CheckCase runs only while no case is chosen, so the choice holds for the rest of the step. A
    // failed check leaves the drop connection in place for another try.
    if (!CurrentCase() && !CheckCase()) return;
    AnimationCase* chosen = CurrentCase();
    int found = -1;
    for (size_t i = 0; i < chosen->AnimationConfigs.size(); ++i) {
        const AnimationConfig& config = chosen->AnimationConfigs[i];
        // Where unplayed targets overlap, the lower index wins. If a drop touches targets 0 and 1,
        // it plays 0; the same drop next time finds 0 marked and plays 1.
        if (!config.IsAnimationPlayed && item.IsTouching(config.Target.get())) {
            found = static_cast<int>(i);
            break;
        }
    }
    if (found < 0) return;
    chosen->AnimationConfigs[static_cast<size_t>(found)].IsAnimationPlayed = true;
    _currentAnimationConfig = found;
    // Drops are disconnected and the tool switched off before PlayAnimation, because a target
    // without an animation name finishes at once. OnAnimationComplete then reconnects and switches
    // the tool on, and doing these steps afterwards would undo that.
    UnsubscribeDrop();
    item.gameObject().SetActive(false);
    // At once: the tool's own slide-out is dropped, so it comes back from its home.
    if (DragHandler* handler = item.dragHandler()) handler->ReturnDefaultPosition(true, nullptr);
    PlayAnimation();
}

void DragThenAnimateGroupStep::PlayAnimation() {
    ESound sound;
    if (_audioManager && ParseSound(_startAnimationSound, sound)) _audioManager->PlaySound(sound, 1, 0, false, false, 0);
    const AnimationConfig* config = CurrentAnimationConfig();
    if (!config) return;
    // No mix of the step's own: the skeleton's mix for the pair, as the runtime gives it.
    spine::SkeletonAnimation* monster = _monsterSpine.get();
    // The mix stays 0 without a skeleton or an animation name. Otherwise it is looked up from the
    // animation now on track 0, or from an empty name when the track is empty.
    float mix = 0;
    if (monster && !config->AnimationName.empty()) {
        spine::TrackEntryPtr current = monster->AnimationState().GetCurrent(0);
        mix = monster->AnimationState().Data().GetMix(current ? current->Animation().Name() : "", config->AnimationName);
    }
    // A target without an animation name plays nothing and counts as played at once.
    PlayStepAnimation(*this, monster, config->AnimationName, mix, _soundDatas, _vibrateDatas,
                      engine::Action<const std::string&>::Bind(this, &DragThenAnimateGroupStep::OnSpineEvent),
                      engine::Action<>::Bind(this, &DragThenAnimateGroupStep::OnAnimationComplete));
}

void DragThenAnimateGroupStep::OnAnimationComplete() {
    if (const AnimationConfig* config = CurrentAnimationConfig())
        if (!config->IdleAnimationName.empty())
            SpineHelper::SetAnimation(_monsterSpine.get(), config->IdleAnimationName, true);
    // The count must rise before _isDone compares it with the number of targets. With two targets,
    // the first end gives 1 and re-arms the tool; the second gives 2 and completes the step.
    ++*_currentAnimationCount;
    if (_isDone()) {
        CompleteStep();
        return;
    }
    SubscribeDrop();
    if (_draggableItem) _draggableItem->gameObject().SetActive(true);
}

void DragThenAnimateGroupStep::HandleSpineEvent(const std::string& eventName) {
    AnimationCues::PlayEventCues(eventName, _soundDatas, _vibrateDatas, _audioManager);
}

void DragThenAnimateGroupStep::CompleteStep() {
    UnsubscribeAll();
    StepController::CompleteStep();
}

void DragThenAnimateGroupStep::OnDestroy() {
    // Falls back to the service locator when the step holds no audio manager of its own; with
    // neither, there is nothing to stop.
    Framework::IAudioManager* audio = _audioManager ? _audioManager : ServiceLocator::Get<Framework::IAudioManager>();
    if (!audio) return;
    ESound sound;
    if (ParseSound(_startAnimationSound, sound)) audio->StopSound(sound);
    std::vector<PlaySoundData> timed;
    for (const PlaySoundData& cue : _soundDatas)
        if (!cue.IsPlayByEvent) timed.push_back(cue);
    AnimationCues::StopListedSounds(timed, audio);
}

void DragThenAnimateGroupStep::SubscribeDrop() {
    if (DraggableItem* tool = _draggableItem.get())
        _drop = tool->OnDrop.Connect(this, &DragThenAnimateGroupStep::HandleItemDropped);
}

void DragThenAnimateGroupStep::UnsubscribeAll() {
    _appear.Reset();
    _pickUp.Reset();
    _drop.Reset();
}

void DragThenAnimateGroupStep::ListReferences(StepReferences& out) const {
    for (size_t i = 0; i < _animationCase.size(); ++i)
        for (size_t j = 0; j < _animationCase[i].AnimationConfigs.size(); ++j) {
            const AnimationConfig& c = _animationCase[i].AnimationConfigs[j];
            // For i = 0 and j = 2 the prefix is "_animationCase[0].AnimationConfigs[2].", so a
            // reported name can be traced to its exact record.
            const std::string field =
                "_animationCase[" + std::to_string(i) + "].AnimationConfigs[" + std::to_string(j) + "].";
            out.Animate(c.AnimationName, field + "AnimationName");
            out.Animate(c.IdleAnimationName, field + "IdleAnimationName");
        }
}

}  // namespace Pelmora
