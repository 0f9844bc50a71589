/*
 * Starts the mediation SDK and forwards each request to the control of its format. RequestAd
 * subscribes to the SDK's notification and starts the SDK; the notification leads to
 * OnSdkInitialized, which starts four of the controls. A show or hide request for an unset control
 * shows nothing, but an interstitial or app-open continuation still runs, so its caller is not
 * left waiting.
 */
#include "src/services/Ads/ApplovinManager.h"

#include "platform/engine/task.h"
#include "platform/engine/world.h"
#include "src/services/Ads/AdsManager.h"
#include "src/services/Ads/AdsServices.h"

namespace {
// Both parameters are taken by value, so they live in the coroutine until the show is over, long
// after the caller has returned. The result of the show is discarded: the action runs for true and
// false alike.
engine::Task<> ShowAppOpenThen(engine::Task<bool> show, std::function<void()> action) {
    co_await show;
    if (action) action();
}
}  // namespace

void ApplovinManager::RequestAd() {
    auto& sdk = sdk::MediationSdk::Get();
    // The handler stays subscribed, so it holds a reference that can be tested instead of a bare
    // this. The world is fetched now because the handler needs it before it knows whether the
    // component still exists.
    engine::Ref<ApplovinManager> self(this);
    engine::World* world = &this->world();
    // The initialised notification may arrive on the SDK's thread: handled on the main thread.
    sdk.OnSdkInitializedEvent.Add(engine::Action<const sdk::MediationSdk::SdkConfiguration&>(
        [self, world](const sdk::MediationSdk::SdkConfiguration& c) {
            // The configuration is copied into the closure because a posted run happens later,
            // when the SDK's reference may no longer be valid.
            auto run = [self, c] {
                if (self) self->OnSdkInitialized(c);
            };
            if (world->IsMainThread()) run();
            else world->PostToMainThread(std::move(run));
        }));
    // Comes after the subscription: a notification raised during this call would otherwise be
    // missed and no control would start.
    sdk.InitializeSdk();
    if (AdsManager::Instance().IsTestAd()) sdk.ShowMediationDebugger();
}

void ApplovinManager::OnSdkInitialized(const sdk::MediationSdk::SdkConfiguration&) {
    KorvelLog::Log("MAX SDK Initialized");
    using KorvelService::RequireReference;
    // Each control is tested separately, so an unset one is skipped and the others still start.
    if (RequireReference(static_cast<bool>(_interApplovinControl), "ApplovinManager", "_interApplovinControl"))
        _interApplovinControl->InitAd();
    if (RequireReference(static_cast<bool>(_rewardApplovinControl), "ApplovinManager", "_rewardApplovinControl"))
        _rewardApplovinControl->InitAd();
    if (RequireReference(static_cast<bool>(_bannerApplovinControl), "ApplovinManager", "_bannerApplovinControl"))
        _bannerApplovinControl->InitAd();
    if (RequireReference(static_cast<bool>(_mrecApplovinControl), "ApplovinManager", "_mrecApplovinControl"))
        _mrecApplovinControl->InitAd();
}

bool ApplovinManager::IsInterReady() { return _interApplovinControl && _interApplovinControl->IsAdReady(); }

void ApplovinManager::ShowInterAds(const std::string& placement, InterApplovinControl::Closed action) {
    if (_interApplovinControl) _interApplovinControl->ShowAd(placement, std::move(action));
    else if (action) action(false);
}

bool ApplovinManager::IsRewardReady() { return _rewardApplovinControl && _rewardApplovinControl->IsAdReady(); }

void ApplovinManager::ShowRewardAds(const std::string& placement, std::function<void()> reward) {
    // Without a control the reward is dropped, unlike the interstitial's action: nothing was
    // watched, so nothing is granted.
    if (_rewardApplovinControl) _rewardApplovinControl->ShowAd(placement, std::move(reward));
}

void ApplovinManager::ShowBannerAds() {
    if (_bannerApplovinControl) _bannerApplovinControl->ShowAd();
}

void ApplovinManager::HideBannerAds() {
    if (_bannerApplovinControl) _bannerApplovinControl->HideAd();
}

void ApplovinManager::ShowMREC(AdsPosition position) {
    if (_mrecApplovinControl) _mrecApplovinControl->ShowAd(position);
}

void ApplovinManager::HideMREC() {
    if (_mrecApplovinControl) _mrecApplovinControl->HideAd();
}

void ApplovinManager::ShowAppOpenAd(std::function<void()> action) {
    if (!_appOpenAdApplovinControl) {
        if (action) action();
        return;
    }
    // Forget lets the coroutine finish by itself; this method returns while the advertisement may
    // still be open.
    ShowAppOpenThen(_appOpenAdApplovinControl->ShowAd(), std::move(action)).Forget();
}
