#include "src/steps/Template/DragThenAnimateGroupStep.h"

#include "platform/engine/event.h"
#include "src/framework/Helper/EnumHelper.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Common/AnimationCues.h"

namespace Pelmora {

namespace {
using ItemAction = engine::Action<DraggableItem&>;

bool ParseSound(const std::string& name, ESound& sound) {
    return !name.empty() && Framework::EnumHelper::TryParseEnum(name, sound);
}
}  // namespace

AnimationCase* DragThenAnimateGroupStep::CurrentCase() {
    if (_currentCase < 0 || _currentCase >= static_cast<int>(_animationCase.size())) return nullptr;
    return &_animationCase[static_cast<size_t>(_currentCase)];
}

AnimationConfig* DragThenAnimateGroupStep::CurrentAnimationConfig() {
    AnimationCase* chosen = CurrentCase();
    if (!chosen || _currentAnimationConfig < 0 ||
        _currentAnimationConfig >= static_cast<int>(chosen->AnimationConfigs.size()))
        return nullptr;
    return &chosen->AnimationConfigs[static_cast<size_t>(_currentAnimationConfig)];
}

void DragThenAnimateGroupStep::StartStep() {
    StepController::StartStep();
    if (DraggableItem* tool = _draggableItem.get()) {
        UnsubscribeAll();  // never twice
        tool->OnAppearComplete += ItemAction::Bind(this, &DragThenAnimateGroupStep::HandleItemAppearComplete);
        tool->OnPickUp += ItemAction::Bind(this, &DragThenAnimateGroupStep::HandlePickItemUp);
        tool->OnDrop += ItemAction::Bind(this, &DragThenAnimateGroupStep::HandleItemDropped);
    }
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
    if (const AnimationCase* chosen = CurrentCase()) {
        if (_currentAnimationCount >= 0 && _currentAnimationCount < static_cast<int>(chosen->AnimationConfigs.size()))
            config = &chosen->AnimationConfigs[static_cast<size_t>(_currentAnimationCount)];
    } else if (!_animationCase.empty() && !_animationCase.front().AnimationConfigs.empty()) {
        config = &_animationCase.front().AnimationConfigs.front();
    }
    if (!config || !config->IsUsingTutorial) return;
    _currentTutorial = config->TutorialObject;
    if (_currentTutorial) _currentTutorial->SetActive(true);
}

void DragThenAnimateGroupStep::HandlePickItemUp(DraggableItem&) {
    if (_currentTutorial) _currentTutorial->SetActive(false);
}

bool DragThenAnimateGroupStep::CheckCase() {
    DraggableItem* tool = _draggableItem.get();
    if (!tool) return false;
    for (size_t i = 0; i < _animationCase.size(); ++i) {
        const auto& configs = _animationCase[i].AnimationConfigs;
        if (configs.empty() || !tool->IsTouching(configs.front().Target.get())) continue;
        _currentCase = static_cast<int>(i);
        _maxAnimationCount = static_cast<int>(configs.size());
        return true;
    }
    return false;
}

void DragThenAnimateGroupStep::HandleItemDropped(DraggableItem& item) {
    if (!CurrentCase() && !CheckCase()) return;
    AnimationCase* chosen = CurrentCase();
    int found = -1;
    for (size_t i = 0; i < chosen->AnimationConfigs.size(); ++i) {
        const AnimationConfig& config = chosen->AnimationConfigs[i];
        if (!config.IsAnimationPlayed && item.IsTouching(config.Target.get())) {
            found = static_cast<int>(i);
            break;
        }
    }
    if (found < 0) return;
    chosen->AnimationConfigs[static_cast<size_t>(found)].IsAnimationPlayed = true;
    _currentAnimationConfig = found;
    UnsubscribeDrop();
    item.gameObject().SetActive(false);
    // At once: the tool's own slide-out is dropped, so it comes back from its home.
    if (DragHandler* handler = item.dragHandler()) handler->ReturnDefaultPosition(true, nullptr);
    PlayAnimation();
}

void DragThenAnimateGroupStep::PlayAnimation() {
    ESound sound;
    if (_audioManager && ParseSound(_startAnimationSound, sound)) _audioManager->PlaySound(sound, 1, 0, false, false, 0);
    AnimationCues::ScheduleTimedCues(*this, _soundDatas, _vibrateDatas);
    const AnimationConfig* config = CurrentAnimationConfig();
    if (!config) return;
    // A target without an animation name plays nothing and counts as played at once.
    if (config->AnimationName.empty()) {
        OnAnimationComplete();
        return;
    }
    spine::TrackEntryPtr entry = SpineHelper::SetAnimation(_monsterSpine.get(), config->AnimationName, false);
    SpineHelper::OnEvent(entry, engine::Action<const std::string&>::Bind(this, &DragThenAnimateGroupStep::OnSpineEvent));
    SpineHelper::OnComplete(entry, engine::Action<>::Bind(this, &DragThenAnimateGroupStep::OnAnimationComplete));
}

void DragThenAnimateGroupStep::OnAnimationComplete() {
    if (const AnimationConfig* config = CurrentAnimationConfig())
        if (!config->IdleAnimationName.empty())
            SpineHelper::SetAnimation(_monsterSpine.get(), config->IdleAnimationName, true);
    ++_currentAnimationCount;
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
    UnsubscribeAll();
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
    if (DraggableItem* tool = _draggableItem.get()) {
        UnsubscribeDrop();
        tool->OnDrop += ItemAction::Bind(this, &DragThenAnimateGroupStep::HandleItemDropped);
    }
}

void DragThenAnimateGroupStep::UnsubscribeDrop() {
    if (DraggableItem* tool = _draggableItem.get())
        tool->OnDrop -= ItemAction::Bind(this, &DragThenAnimateGroupStep::HandleItemDropped);
}

void DragThenAnimateGroupStep::UnsubscribeAll() {
    DraggableItem* tool = _draggableItem.get();
    if (!tool) return;
    tool->OnAppearComplete -= ItemAction::Bind(this, &DragThenAnimateGroupStep::HandleItemAppearComplete);
    tool->OnPickUp -= ItemAction::Bind(this, &DragThenAnimateGroupStep::HandlePickItemUp);
    tool->OnDrop -= ItemAction::Bind(this, &DragThenAnimateGroupStep::HandleItemDropped);
}

}  // namespace Pelmora
