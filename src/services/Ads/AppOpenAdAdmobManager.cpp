/*
 * Keeps one app-open advertisement loaded and replaces it after each show. LoadAd leads to
 * OnLoaded, which stores the advertisement and subscribes the handlers; ShowAd stores the
 * continuation, and the closed or failed notification runs it and loads the next. A failed load
 * returns to LoadAd through the base's delayed retry.
 */
#include "src/services/Ads/AppOpenAdAdmobManager.h"

#include "src/services/Ads/AdsManager.h"
#include "src/services/Ads/AdsServices.h"

void AppOpenAdAdmobManager::Start() { EnsureKey(); }

// The unit id is read once, when the control first runs (or first loads, if that is earlier).
void AppOpenAdAdmobManager::EnsureKey() {
    if (keySet_) return;
    keySet_ = true;
    adKey =
        AdsManager::Instance().IsTestAd() ? std::string(KeyTest::APP_OPEN_GAM) : KeyAds::Get(AdFormat::APP_OPEN_GAM);
}

void AppOpenAdAdmobManager::LoadAd() {
    EnsureKey();
    // The old advertisement is unhooked before the new request, so its late notifications no
    // longer reach this control. LoadAd is also called from that advertisement's own handlers,
    // which is why Release puts off the destruction.
    if (_appOpenAd) {
        Release(_appOpenAd);
        _appOpenAd.reset();
    }
    KorvelLog::Log("Loading app open ad.");
    engine::Ref<AppOpenAdAdmobManager> self(this);
    sdk::AppOpenAd::Load(adKey, sdk::AdRequest{},
                         [self](std::shared_ptr<sdk::AppOpenAd> ad, std::shared_ptr<sdk::LoadAdError> error) {
                             // The answer can arrive after this component is destroyed; it is then
                             // dropped.
                             if (self) self->OnLoaded(std::move(ad), std::move(error));
                         });
}

void AppOpenAdAdmobManager::OnLoaded(std::shared_ptr<sdk::AppOpenAd> ad, std::shared_ptr<sdk::LoadAdError> error) {
    if (error) {
        KorvelLog::LogError("App open ad failed to load an ad with error : " + error->ToString());
        TryLoadAd([this] { LoadAd(); });
        return;
    }
    if (!ad) {
        KorvelLog::LogError("Unexpected error: App open ad load event fired with  null ad and null error.");
        return;
    }
    _appOpenAd = std::move(ad);
    Subscribe(*_appOpenAd);
}

void AppOpenAdAdmobManager::ShowAd(const std::string& showPlacement, std::function<void()> action) {
    // Kept for OnAdPaid, which runs later and has no placement of its own.
    placement = showPlacement;
    if (!_appOpenAd || !_appOpenAd->CanShowAd()) {
        KorvelLog::LogError("App open ad is not ready yet.");
        if (action) action();
        return;
    }
    _action = std::move(action);
    _appOpenAd->Show();
}

void AppOpenAdAdmobManager::OnAdFullScreenContentClosed() {
    // The continuation runs before LoadAd lets the finished advertisement go.
    RunAction();
    LoadAd();
}

void AppOpenAdAdmobManager::OnAdFullScreenContentFailed(const sdk::AdError& error) {
    AdmobEventBase::OnAdFullScreenContentFailed(error);
    RunAction();
    LoadAd();
}

void AppOpenAdAdmobManager::OnAdPaid(const sdk::AdValue& value) {
    AnalyticsManager::LogFirebaseAdmobRevenue(AdFormat::APP_OPEN_GAM, value, _appOpenAd.get());
    AnalyticsManager::LogAppsflyerAdmobRevenue(AdFormat::APP_OPEN_GAM, value, _appOpenAd.get(), placement);
}
