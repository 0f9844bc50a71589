/*
 * Keeps an interstitial in stock through SDK notifications: InitAd hooks them once and requests
 * the first, and closing, a failed display or a failed load each lead to another request. ShowAd
 * leaves its action in _action, where the notification that ends the show picks it up.
 */
#include "src/services/Ads/InterApplovinControl.h"

void InterApplovinControl::InitAd() {
    HookFullscreen(Sdk().Interstitial);
    Load();
}

void InterApplovinControl::Load() { Sdk().LoadInterstitial(UnitId()); }

bool InterApplovinControl::IsAdReady() { return Sdk().IsInterstitialReady(UnitId()); }

void InterApplovinControl::ShowAd(const std::string& placement, Closed action) {
    placment = placement;
    // Stored before the SDK is asked to show, since a notification on the main thread is handled
    // at once.
    _action = std::move(action);
    if (Sdk().IsInterstitialReady(UnitId())) Sdk().ShowInterstitial(UnitId());
    else RunAction(false);
}

void InterApplovinControl::RunAction(bool displayed) {
    Closed action = std::move(_action);
    // A moved-from function has no guaranteed state, so it is cleared explicitly. This happens
    // before the call, so an action that starts another show can store its own.
    _action = nullptr;
    if (action) action(displayed);
}

void InterApplovinControl::OnAdHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    ApplovinEventBase::OnAdHiddenEvent(adUnitId, adInfo);
    RunAction(true);
    Load();
}

void InterApplovinControl::OnAdDisplayFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo,
                                                  const AdInfo& adInfo) {
    ApplovinEventBase::OnAdDisplayFailedEvent(adUnitId, errorInfo, adInfo);
    RunAction(false);
    // The pause avoids a tight loop of failures: one at 10 s leads to a new request at about 12 s.
    AfterRealtime(kReloadAfterFailureSeconds, [this] { Load(); });
}

void InterApplovinControl::OnAdLoadFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo) {
    ApplovinEventBase::OnAdLoadFailedEvent(adUnitId, errorInfo);
    AfterRealtime(kReloadAfterFailureSeconds, [this] { Load(); });
}
