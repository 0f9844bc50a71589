/*
 * Keeps at most one interstitial and replaces it after use: LoadAd requests it, OnLoaded stores it
 * and subscribes to its events, and closing or failing to show leads back to LoadAd. The placement
 * and the pending action are inherited state, set by ShowAd and used by the event handlers that
 * follow.
 */
#include "src/services/Ads/InterAbmobControl.h"

#include "src/services/Ads/AdsManager.h"
#include "src/services/Ads/AdsServices.h"

void InterAbmobControl::Start() { EnsureKey(); }

// The unit id is read once, when the control first runs (or first loads, if that is earlier).
void InterAbmobControl::EnsureKey() {
    // The flag fixes the choice between test and live unit: a later change of test mode has no
    // effect on this control.
    if (keySet_) return;
    keySet_ = true;
    adKey = AdsManager::Instance().IsTestAd() ? std::string(KeyTest::INTER_GAM) : KeyAds::Get(AdFormat::INTER_GAM);
}

void InterAbmobControl::LoadAd() {
    EnsureKey();
    // The old advertisement is let go before the new request, so IsAdReady is false from here
    // until the load succeeds.
    if (_interstitialAd) {
        Release(_interstitialAd);
        _interstitialAd.reset();
    }
    KorvelLog::Log("Loading interstitial ad.");
    engine::Ref<InterAbmobControl> self(this);
    sdk::InterstitialAd::Load(adKey, sdk::AdRequest{},
                              [self](std::shared_ptr<sdk::InterstitialAd> ad, std::shared_ptr<sdk::LoadAdError> error) {
                                  if (self) self->OnLoaded(std::move(ad), std::move(error));
                              });
}

void InterAbmobControl::OnLoaded(std::shared_ptr<sdk::InterstitialAd> ad, std::shared_ptr<sdk::LoadAdError> error) {
    if (error) {
        KorvelLog::LogError("Interstitial ad failed to load an ad with error : " + error->ToString());
        // The retry calls LoadAd again, so a further failure returns here and schedules the next
        // attempt.
        TryLoadAd([this] { LoadAd(); });
        return;
    }
    if (!ad) {
        KorvelLog::LogError("Unexpected error: Interstitial load event fired with null ad and null error.");
        return;
    }
    // Stored before subscribing, so a handler such as OnAdPaid finds the advertisement in the
    // member.
    _interstitialAd = std::move(ad);
    Subscribe(*_interstitialAd);
}

bool InterAbmobControl::IsAdReady() const { return _interstitialAd && _interstitialAd->CanShowAd(); }

void InterAbmobControl::ShowAd(const std::string& showPlacement, std::function<void()> action) {
    // Recorded even when nothing can be shown, so it names the last request rather than the last
    // display.
    placement = showPlacement;
    if (!IsAdReady()) {
        KorvelLog::LogError("Interstitial ad is not ready yet.");
        // The caller waits for this continuation: it runs even though nothing is shown.
        if (action) action();
        return;
    }
    // Must be stored before Show, because the closing or failure report that follows takes it from
    // here.
    _action = std::move(action);
    _interstitialAd->Show();
}

void InterAbmobControl::OnAdFullScreenContentClosed() {
    // The waiting caller continues first; then LoadAd drops the used interstitial, which cannot be
    // shown a second time, and requests another.
    RunAction();
    LoadAd();
}

void InterAbmobControl::OnAdFullScreenContentFailed(const sdk::AdError& error) {
    AdmobEventBase::OnAdFullScreenContentFailed(error);
    RunAction();
    LoadAd();
}

void InterAbmobControl::OnAdPaid(const sdk::AdValue& value) {
    // Both reports read the held advertisement, so it must not be released before this event; only
    // the second also receives the placement.
    AnalyticsManager::LogFirebaseAdmobRevenue(AdFormat::INTER_GAM, value, _interstitialAd.get());
    AnalyticsManager::LogAppsflyerAdmobRevenue(AdFormat::INTER_GAM, value, _interstitialAd.get(), placement);
}
