/*
 * Carries a step from its start to its completion event, and guards against a delayed completion
 * arriving after the step has already ended. The completion count is the shared state:
 * CompleteStep raises it, and a pending delayed call compares it with the value it saw when
 * scheduled. Init must come first, as it supplies the bar that starting and completing use.
 */
#include "src/steps/Bases/StepController.h"

#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/framework/EventBus/IEventBus.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/shell/Events/StepCompleteEvent.h"
#include "src/steps/ItemBar/LevelItemBar.h"

namespace Pelmora {

void StepController::Init(spine::SkeletonAnimation* monsterSpine, LevelItemBar* itemsBar) {
    _monsterSpine = monsterSpine;
    _itemsBar = itemsBar;
    _audioManager = ServiceLocator::Get<Framework::IAudioManager>();
}

void StepController::StartStep() { Start(true); }

void StepController::StartStepWithoutBar() { Start(false); }

void StepController::Start(bool withBar) {
    if (_isActiveWhenStart) gameObject().SetActive(true);
    LevelItemBar* bar = _itemsBar.get();
    if (!bar) return;
    if (withBar && _isPlayIntro) bar->PlayIntroAnimation();
    else if (withBar && _isShowItemBarWhenStart && _itemIndex >= 0) bar->Show(_itemIndex, nullptr);
    // Subscribes even when the bar was not shown, so CompleteStep can unsubscribe the same way in
    // both cases.
    bar->OnItemButtonClick += engine::Action<>::Bind(this, &StepController::OnItemBarClicked);
}

void StepController::CompleteStep() {
    ++*_completeCount;
    // Has to precede the raise: the next step starts inside it and subscribes to the same bar.
    if (LevelItemBar* bar = _itemsBar.get())
        bar->OnItemButtonClick -= engine::Action<>::Bind(this, &StepController::OnItemBarClicked);
    if (IEventBus* bus = ServiceLocator::Require<IEventBus>()) bus->Raise(StepCompleteEvent{});
    if (_isDisableWhenComplete) gameObject().SetActive(false);
}

}  // namespace Pelmora

namespace Pelmora {

void StepController::SetObjectsActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& o : objects)
        if (o) o->SetActive(active);
}

void StepController::CompleteStepAfter(float seconds, std::function<void()> before) {
    if (engine::IsCoroutineRunning(world(), _pendingComplete)) return;
    engine::Ref<StepController> self(this);
    // Scheduled at count 0, the call completes the step if the count is still 0; a tap that
    // completed it meanwhile made it 1, and the call is dropped.
    const int completedBefore = _completeCount;
    _pendingComplete = Framework::DelayedCallExtension::InvokeDelay(
        *this, seconds, [self, completedBefore, before = std::move(before)] {
            StepController* step = self.get();
            if (!step) return;
            step->_pendingComplete = engine::RoutineHandle{};
            if (step->_completeCount != completedBefore) return;
            if (before) before();
            // Tested again because `before` may itself have destroyed or completed the step.
            if (self && step->_completeCount == completedBefore) step->CompleteStep();
        });
}

}  // namespace Pelmora
