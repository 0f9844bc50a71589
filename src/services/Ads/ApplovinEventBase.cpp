/*
 * Connects the mediation SDK's callbacks to handlers that derived controls can override, and
 * reports them to the log and to analytics. A control calls HookFullscreen or HookAdView for its
 * kind of advertisement; an override that calls the base handler keeps the reporting.
 * AfterRealtime gives controls delayed work, such as reloading, that does not outlive them.
 */
#include "src/services/Ads/ApplovinEventBase.h"

#include "platform/engine/task.h"
#include "src/services/Ads/AdsServices.h"

namespace {
// The function is taken by value so that the coroutine owns it during the wait; a reference could
// dangle by the time it is called.
engine::Task<> RealtimeDelay(float seconds, engine::CancellationToken ct, std::function<void()> fn) {
    co_await engine::Tasks::Delay(seconds, true, ct);
    fn();
}
}  // namespace

std::string ApplovinEventBase::UnitId() const { return KeyAds::Get(_adFormat); }

void ApplovinEventBase::AfterRealtime(float seconds, std::function<void()> fn) {
    engine::Ref<ApplovinEventBase> self(this);
    // Destruction cancels the wait through the token, and the reference is tested again before the
    // call, since the functions passed in may hold a plain pointer to this object.
    RealtimeDelay(seconds, engine::GetCancellationTokenOnDestroy(*this), [self, fn = std::move(fn)] {
        if (self) fn();
    }).Forget();
}

// Calling a virtual method through a member pointer reaches the derived override, so hooking the
// base methods is enough for controls that replace some of them.
void ApplovinEventBase::HookFullscreen(sdk::MediationSdk::FullscreenCallbacks& cb) {
    Hook(this, cb.OnAdLoadedEvent, &ApplovinEventBase::OnAdLoadedEvent);
    Hook(this, cb.OnAdLoadFailedEvent, &ApplovinEventBase::OnAdLoadFailedEvent);
    Hook(this, cb.OnAdDisplayedEvent, &ApplovinEventBase::OnAdDisplayedEvent);
    Hook(this, cb.OnAdDisplayFailedEvent, &ApplovinEventBase::OnAdDisplayFailedEvent);
    Hook(this, cb.OnAdClickedEvent, &ApplovinEventBase::OnAdClickedEvent);
    Hook(this, cb.OnAdHiddenEvent, &ApplovinEventBase::OnAdHiddenEvent);
    Hook(this, cb.OnAdRevenuePaidEvent, &ApplovinEventBase::OnAdRevenuePaidEvent);
}

// An ad view has expanded and collapsed events where a full-screen advertisement has displayed,
// display-failed and hidden ones.
void ApplovinEventBase::HookAdView(sdk::MediationSdk::AdViewCallbacks& cb) {
    Hook(this, cb.OnAdLoadedEvent, &ApplovinEventBase::OnAdLoadedEvent);
    Hook(this, cb.OnAdLoadFailedEvent, &ApplovinEventBase::OnAdLoadFailedEvent);
    Hook(this, cb.OnAdClickedEvent, &ApplovinEventBase::OnAdClickedEvent);
    Hook(this, cb.OnAdRevenuePaidEvent, &ApplovinEventBase::OnAdRevenuePaidEvent);
    Hook(this, cb.OnAdExpandedEvent, &ApplovinEventBase::OnAdExpandedEvent);
    Hook(this, cb.OnAdCollapsedEvent, &ApplovinEventBase::OnAdCollapsedEvent);
}

// Logs one entry for the format, and a second with the placement if there is one. With format
// "INTER", callback "OnAdHiddenEvent" and placement "win", the event "INTER_AD" gets
// "INTER_OnAdHiddenEvent" and then "INTER_OnAdHiddenEvent_win".
void ApplovinEventBase::LogCallback(const AdInfo& adInfo, const char* callbackName) const {
    const std::string eventName = adInfo.AdFormat + "_AD";
    const std::string where = adInfo.AdFormat + "_" + callbackName;
    AnalyticsManager::LogAdsEvent(eventName, where, std::nullopt);
    if (!placment.empty()) AnalyticsManager::LogAdsEvent(eventName, where + "_" + placment, std::nullopt);
}

void ApplovinEventBase::OnAdLoadedEvent(const std::string&, const AdInfo& adInfo) {
    LogCallback(adInfo, "OnAdLoadedEvent");
}

void ApplovinEventBase::OnAdLoadFailedEvent(const std::string&, const ErrorInfo& errorInfo) {
    KorvelLog::LogError("OnAdLoadFailedEvent " + errorInfo.Message);
    // A failed load comes without an AdInfo, so LogCallback cannot be used: the format's name is
    // taken from _adFormat, and the error message goes along with the entry.
    const std::string format = AdFormatName(_adFormat);
    AnalyticsManager::LogAdsEvent(format + "_AD", format + "_OnAdLoadFailedEvent", errorInfo.Message);
}

void ApplovinEventBase::OnAdDisplayedEvent(const std::string&, const AdInfo& adInfo) {
    LogCallback(adInfo, "OnAdDisplayedEvent");
}

void ApplovinEventBase::OnAdClickedEvent(const std::string&, const AdInfo& adInfo) {
    LogCallback(adInfo, "OnAdClickedEvent");
}

void ApplovinEventBase::OnAdHiddenEvent(const std::string&, const AdInfo& adInfo) {
    LogCallback(adInfo, "OnAdHiddenEvent");
}

void ApplovinEventBase::OnAdDisplayFailedEvent(const std::string&, const ErrorInfo& errorInfo, const AdInfo& adInfo) {
    // The error message goes to the log only; the analytics entry made by LogCallback does not
    // carry it.
    KorvelLog::LogError("OnAdAdFailedToDisplayEvent " + adInfo.AdFormat + " " + errorInfo.Message);
    LogCallback(adInfo, "OnAdDisplayFailedEvent");
}

void ApplovinEventBase::OnAdRevenuePaidEvent(const std::string&, const AdInfo& adInfo) {
    // Revenue skips LogCallback: the same AdInfo goes to both Firebase and AppsFlyer, so an
    // override must call this method or report to both itself.
    AnalyticsManager::LogFirebaseApplovinRevenue(adInfo);
    AnalyticsManager::LogAppsflyerApplovinRevenue(adInfo);
}
