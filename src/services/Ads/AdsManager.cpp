/*
 * Decides whether a requested advertisement may be shown, passes it to one of two network managers
 * and ties the caller's continuation to the outcome. Start requests loading from both managers and
 * begins the interstitial capping, which begins again after an interstitial handed to a network or
 * a granted reward. Two flags carry the state: _isDoneCapping opens the way for interstitials, and
 * _canShowResumeAd lets a return to the game show an app-open advertisement.
 */
#include "src/services/Ads/AdsManager.h"

#include <memory>

#include "platform/engine/task.h"
#include "platform/storage/prefs.h"

namespace NativeAdsSwitches {
bool IsTestMode() { return AdsManager::Instance().IsTestMode(); }
bool IsTestAd() { return AdsManager::Instance().IsTestAd(); }
}  // namespace NativeAdsSwitches

namespace {
// Wraps an action so that it runs at most once, however many times the wrapper is called.
template <class... Args>
std::function<void(Args...)> Once(std::function<void(Args...)> action) {
    // Held through a shared_ptr because std::function copies its captures: copies of the wrapper
    // must share one pending action, or each copy could run it again.
    auto pending = std::make_shared<std::function<void(Args...)>>(std::move(action));
    return [pending](Args... args) {
        // Emptied before the call, so a wrapper called again from inside its own action finds
        // nothing to run. An empty action is accepted and does nothing.
        std::function<void(Args...)> run = std::move(*pending);
        *pending = nullptr;
        if (run) run(args...);
    };
}

void LogAttribution(const std::string& eventName) { AnalyticsManager::LogAppsflyerEvent(eventName, std::nullopt); }

engine::Task<> ResumeHoldOff(engine::Ref<AdsManager> self, float seconds, engine::CancellationToken ct,
                             std::function<void(AdsManager&)> done) {
    co_await engine::Tasks::Delay(seconds, true, ct);
    // The manager may be gone when the wait ends, so the reference is tested first.
    if (self) done(*self);
}
}  // namespace

void AdsManager::Start() {
    LoadAd();
    ResetCapping();
}

void AdsManager::LoadAd() {
    // The networks are checked separately, so a missing reference to one does not keep the other
    // from loading. The event at the end marks that the requests were made, not that an
    // advertisement has arrived.
    if (KorvelService::RequireReference(static_cast<bool>(_applonvinManager), "AdsManager", "_applonvinManager"))
        _applonvinManager->RequestAd();
    if (KorvelService::RequireReference(static_cast<bool>(_googleMobileAdsManager), "AdsManager",
                                        "_googleMobileAdsManager"))
        _googleMobileAdsManager->RequestAd();
    KorvelService::Tracking::TrackingManager::LogEvent(KorvelService::Tracking::TrackingParams::init_done);
}

// ---- Gates ----

bool AdsManager::IsDoneAd() const { return engine::PlayerPrefs::HasKey(kDoneAdKey); }

bool AdsManager::CanShowInter() const {
    return _isDoneCapping && IsDoneAd() && RemoteConfigManager::inter_on_off() && !IsTestMode();
}

// The stored 0 still counts as set: IsDoneAd asks only whether the key exists. Until the key is
// written, CanShowInter stays false.
void AdsManager::SetStartShowAd() { engine::PlayerPrefs::SetInt(kDoneAdKey, 0); }

void AdsManager::ResetCapping() {
    // A wait still running is stopped, or it would end the capping before the new period is over.
    if (_cappingRoutine) engine::StopCoroutine(*this, _cappingRoutine);
    _cappingRoutine =
        engine::StartCoroutine(*this, CappingRoutine(static_cast<float>(RemoteConfigManager::inter_capping())));
}

engine::Routine AdsManager::CappingRoutine(float seconds) {
    _isDoneCapping = false;
    co_await engine::WaitForSeconds{seconds};
    _isDoneCapping = true;
}

// ---- Interstitial ----

void AdsManager::ShowInter(const std::string& placement, std::function<void()> continuation) {
    // Tries the mediation network first, then the other network's interstitial. One wrapped
    // continuation serves all the paths, including those that show nothing.
    auto done = Once(std::move(continuation));
    LogAttribution("af_inters_logicgame");
    if (!CanShowInter()) {
        done();
        return;
    }
    LogAttribution("af_inters_successfullyloaded");
    // Called before the show, so that returning from the full-screen advertisement does not bring
    // up an app-open one on top.
    HideAdResume();

    engine::Ref<AdsManager> self(this);
    if (_applonvinManager && _applonvinManager->IsInterReady()) {
        // The native interstitial follows whether or not the mediation one was displayed; the flag
        // only decides if af_inters_displayed is logged. The continuation runs after both, even if
        // this manager is gone by then, and the capping period starts last.
        auto afterMediation = Once(std::function<void(bool)>([self, placement, done](bool displayed) {
            auto complete = [self, done, displayed] {
                if (displayed) LogAttribution("af_inters_displayed");
                done();
                if (self) self->ResetCapping();
            };
            if (self && self->_googleMobileAdsManager)
                self->_googleMobileAdsManager->ShowNativeInter(placement, complete);
            else complete();
        }));
        _applonvinManager->ShowInterAds(placement, afterMediation);
        return;
    }
    if (_googleMobileAdsManager && _googleMobileAdsManager->IsInterReady()) {
        // The fall-back is shown under its own placement, not the caller's.
        _googleMobileAdsManager->ShowInter(kPlacementBackFill, Once(std::function<void()>([self, done] {
                                               done();
                                               if (self) self->ResetCapping();
                                           })));
        return;
    }
    // Nothing was shown, so the capping is not restarted and the next request may try again at
    // once.
    KorvelLog::LogError("[Inter] show failed");
    done();
}

// ---- Rewarded ----

void AdsManager::ShowRewarded(const std::string& placement, std::function<void()> reward) {
    if (IsTestMode()) {
        if (reward) reward();
        return;
    }
    LogAttribution("af_rewarded_logicgame");
    // With nothing ready the reward does not run, so a caller must not count on being called back.
    if (!_applonvinManager || !_applonvinManager->IsRewardReady()) return;
    LogAttribution("af_rewarded_successfullyloaded");
    HideAdResume();
    engine::Ref<AdsManager> self(this);
    _applonvinManager->ShowRewardAds(placement, Once(std::function<void()>([self, reward] {
                                         LogAttribution("af_rewarded_displayed");
                                         if (reward) reward();
                                         if (self) self->ResetCapping();
                                     })));
}

// ---- App-open ----

void AdsManager::ShowAppOpenLoading(const std::string& placement, std::function<void()> continuation) {
    // From here on a return to the game may show an app-open advertisement, whatever the gates in
    // ShowAppOpenAd decide about this one.
    _canShowResumeAd = true;
    ShowAppOpenAd(placement, std::move(continuation));
}

void AdsManager::ShowAppOpenAd(const std::string& placement, std::function<void()> continuation) {
    auto done = Once(std::move(continuation));
    if (RemoteConfigManager::app_open_ad_on_off() && !IsTestMode() && _googleMobileAdsManager) {
        _googleMobileAdsManager->ShowAppOpen(placement, done);
        return;
    }
    done();
}

void AdsManager::OnApplicationPause(bool paused) {
    // Only the return from a pause goes on; nothing waits for the result, hence the empty
    // continuation.
    if (paused || !_canShowResumeAd) return;
    ShowAppOpenAd(kPlacementResume, [] {});
}

void AdsManager::HideAdResume() {
    _canShowResumeAd = false;
    // The wait is tied to this object's destruction and is not awaited, so the show goes ahead at
    // once.
    ResumeHoldOff(engine::Ref<AdsManager>(this), kResumeHoldOffSeconds, engine::GetCancellationTokenOnDestroy(*this),
                  [](AdsManager& ads) { ads._canShowResumeAd = true; })
        .Forget();
}

// ---- Banner and rectangle ----

void AdsManager::ShowBanner() {
    if (!RemoteConfigManager::banner_on_off() || IsTestMode() || !_applonvinManager) return;
    _applonvinManager->ShowBannerAds();
}

void AdsManager::HideBanner() {
    if (_applonvinManager) _applonvinManager->HideBannerAds();
}

void AdsManager::ShowMREC(AdsPosition position) {
    if (!RemoteConfigManager::mrec_on_off() || IsTestMode()) return;
    // A rectangle at the bottom takes the banner's place; with the other positions the banner is
    // shown, subject to its own switch.
    if (position == AdsPosition::Bottom) HideBanner();
    else ShowBanner();
    if (_applonvinManager) _applonvinManager->ShowMREC(position);
}

void AdsManager::HideMREC() {
    // The banner is left alone: one hidden for a bottom rectangle is not brought back here.
    if (_applonvinManager) _applonvinManager->HideMREC();
}
