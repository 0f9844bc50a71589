/*
 * Runs a rectangle in a cycle: ShowAd waits, displays it and starts the hide timer; HideAd(false)
 * hides it and, when canReload is set, starts the timer that calls ShowAd again. HideAd(true)
 * breaks the cycle by cancelling shows that are still waiting. The timer handles are shared by
 * these steps, and each new timer first stops its predecessor.
 */
#include "src/services/Ads/MrecCollapController.h"

#include "src/services/Ads/AdsManager.h"

void MrecCollapController::ShowAd(bool withoutBanner) {
    // Linked so that either HideAd(true) or the destruction of this component cancels the wait.
    auto ct = engine::CancellationTokenSource::CreateLinkedTokenSource(_pendingShows.Token(),
                                                                       engine::GetCancellationTokenOnDestroy(*this));
    ShowAfterDelay(engine::Ref<MrecCollapController>(this), withoutBanner, ct.Token()).Forget();
}

engine::Task<> MrecCollapController::ShowAfterDelay(engine::Ref<MrecCollapController> self, bool withoutBanner,
                                                    engine::CancellationToken ct) {
    co_await engine::Tasks::Delay(kShowDelaySeconds, true, ct);
    // Tested after the delay, because the component may be gone and the switch may have changed
    // meanwhile. With the switch off no hide timer starts, so the cycle ends here.
    if (!self || !RemoteConfigManager::mrec_collap_on_off()) co_return;
    if (self->_viewObj) self->_viewObj->SetActive(true);
    AdsManager::Instance().ShowMREC(withoutBanner ? AdsPosition::Bottom : AdsPosition::Custom);
    self->StartHideTimer();
}

void MrecCollapController::StartHideTimer() {
    // When two shows overlap, only one timer remains and the display time counts from the later
    // show.
    if (_hideTimer) engine::StopCoroutine(*this, _hideTimer);
    _hideTimer =
        engine::StartCoroutine(*this, HideAfter(static_cast<float>(RemoteConfigManager::mrec_collap_show_time())));
}

engine::Routine MrecCollapController::HideAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // Cleared before HideAd, which would otherwise stop the very coroutine that is calling it.
    _hideTimer = {};
    HideAd(false);
}

engine::Routine MrecCollapController::ReshowAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // This timer has run out; clearing its handle keeps a later HideAd from stopping a finished
    // coroutine.
    _reshowTimer = {};
    ShowAd(false);
}

void MrecCollapController::HideAd(bool stopReload) {
    if (_viewObj) _viewObj->SetActive(false);
    AdsManager::Instance().HideMREC();
    if (_hideTimer) engine::StopCoroutine(*this, _hideTimer);
    _hideTimer = {};
    if (stopReload) {
        _pendingShows.Cancel();
        // A cancelled source stays cancelled, so later shows need a fresh one.
        _pendingShows = engine::CancellationTokenSource();
    }
    // Without canReload the rectangle stays hidden until ShowAd is called from elsewhere.
    if (!canReload) return;
    if (!stopReload) {
        if (_reshowTimer) engine::StopCoroutine(*this, _reshowTimer);
        _reshowTimer = engine::StartCoroutine(
            *this, ReshowAfter(static_cast<float>(RemoteConfigManager::mrec_collap_reload_time())));
        return;
    }
    if (_reshowTimer) engine::StopCoroutine(*this, _reshowTimer);
    _reshowTimer = {};
}

bool MrecCollapController::hideTimerRunning() const {
    // A handle can remain set after its coroutine has ended by other means, so the engine is asked
    // as well.
    return _hideTimer && engine::IsCoroutineRunning(world(), _hideTimer);
}
bool MrecCollapController::reshowTimerRunning() const {
    return _reshowTimer && engine::IsCoroutineRunning(world(), _reshowTimer);
}

void MrecCollapController::OnEnable() {
    if (_closeBtn) _closeBtn->onClick.Add(engine::Action<>::Bind(this, &MrecCollapController::OnCloseClicked));
}

void MrecCollapController::OnDisable() {
    // Bind builds an equal action from the same object and method, which lets Remove find the one
    // added in OnEnable; without this, enabling again would add a second handler.
    if (_closeBtn) _closeBtn->onClick.Remove(engine::Action<>::Bind(this, &MrecCollapController::OnCloseClicked));
}

// Closing by hand is only a temporary hide: with canReload set, the rectangle returns after the
// reload time.
void MrecCollapController::OnCloseClicked() { HideAd(false); }
