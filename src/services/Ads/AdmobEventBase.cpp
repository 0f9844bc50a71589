/*
 * Holds what the full-screen controls share: hooking an advertisement's notifications, retrying a
 * load after a growing wait, letting an advertisement go and running the caller's continuation. A
 * control subscribes an advertisement once it has loaded, and Release undoes that before the
 * destruction.
 */
#include "src/services/Ads/AdmobEventBase.h"

#include "platform/engine/world.h"
#include "src/services/Ads/AdsServices.h"

void AdmobEventBase::OnAdFullScreenContentFailed(const sdk::AdError& error) {
    KorvelLog::LogError("OnAdFullScreenContentFailed " + error.GetMessage());
}

void AdmobEventBase::TryLoadAd(std::function<void()> action) {
    // At most one retry waits at a time; a wait that is replaced never reaches the increment, so
    // it does not count as an attempt.
    if (retryRoutine_) engine::StopCoroutine(*this, retryRoutine_);
    retryRoutine_ = engine::StartCoroutine(*this, RetryRoutine(std::move(action)));
}

engine::Routine AdmobEventBase::RetryRoutine(std::function<void()> action) {
    // With _retryAttempt at 2 the wait is (2 + 1) * 2 = 6 seconds, logged as attempt 3.
    const int32_t delay = (_retryAttempt + 1) * 2;
    KorvelLog::LogError("Retrying to load ad in " + std::to_string(delay) + " seconds... (Attempt " +
                        std::to_string(_retryAttempt + 1) + ")");
    co_await engine::WaitForSeconds{static_cast<float>(delay)};
    if (action) action();
    _retryAttempt++;
}

void AdmobEventBase::Subscribe(sdk::FullScreenAd& ad) {
    ad.OnAdClicked.Add(engine::Action<>::Bind(this, &AdmobEventBase::OnAdClicked));
    ad.OnAdFullScreenContentClosed.Add(engine::Action<>::Bind(this, &AdmobEventBase::OnAdFullScreenContentClosed));
    ad.OnAdFullScreenContentFailed.Add(
        engine::Action<const sdk::AdError&>::Bind(this, &AdmobEventBase::OnAdFullScreenContentFailed));
    ad.OnAdFullScreenContentOpened.Add(engine::Action<>::Bind(this, &AdmobEventBase::OnAdFullScreenContentOpened));
    ad.OnAdImpressionRecorded.Add(engine::Action<>::Bind(this, &AdmobEventBase::OnAdImpressionRecorded));
    ad.OnAdPaid.Add(engine::Action<const sdk::AdValue&>::Bind(this, &AdmobEventBase::OnAdPaid));
}

// The actions are bound afresh here, so removal relies on two bindings of the same object and
// method comparing equal. The list must mirror Subscribe.
void AdmobEventBase::Unsubscribe(sdk::FullScreenAd& ad) {
    ad.OnAdClicked.Remove(engine::Action<>::Bind(this, &AdmobEventBase::OnAdClicked));
    ad.OnAdFullScreenContentClosed.Remove(engine::Action<>::Bind(this, &AdmobEventBase::OnAdFullScreenContentClosed));
    ad.OnAdFullScreenContentFailed.Remove(
        engine::Action<const sdk::AdError&>::Bind(this, &AdmobEventBase::OnAdFullScreenContentFailed));
    ad.OnAdFullScreenContentOpened.Remove(engine::Action<>::Bind(this, &AdmobEventBase::OnAdFullScreenContentOpened));
    ad.OnAdImpressionRecorded.Remove(engine::Action<>::Bind(this, &AdmobEventBase::OnAdImpressionRecorded));
    ad.OnAdPaid.Remove(engine::Action<const sdk::AdValue&>::Bind(this, &AdmobEventBase::OnAdPaid));
}

// The pointer is taken by value and captured by the posted lambda, so the caller may reset its own
// at once.
void AdmobEventBase::Release(std::shared_ptr<sdk::FullScreenAd> ad) {
    if (!ad) return;
    Unsubscribe(*ad);
    // Destroying the advertisement inside one of its own notifications would pull it away from
    // under the SDK's delivery: the destruction waits for the start of the next frame.
    world().PostToMainThread([ad] { ad->Destroy(); });
}

void AdmobEventBase::RunAction() {
    // Taken out and cleared before the call, so an action that starts another show can store a new
    // continuation without losing it.
    std::function<void()> action = std::move(_action);
    _action = nullptr;
    if (action) action();
}
