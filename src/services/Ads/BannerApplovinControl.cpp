/*
 * Drives one banner through the SDK by its unit id. InitAd has to run first, because ShowAd and
 * HideAd create nothing and only address the banner made there.
 */
#include "src/services/Ads/BannerApplovinControl.h"

#include "src/services/Ads/AdsServices.h"

void BannerApplovinControl::InitAd() {
    sdk::MediationSdk::AdViewConfiguration config;
    config.Position = sdk::MediationSdk::AdViewPosition::BottomCenter;
    config.IsAdaptive = false;
    Sdk().CreateBanner(UnitId(), config);
    // Opaque black, set once for the banner's whole life.
    Sdk().SetBannerBackgroundColor(UnitId(), engine::Color(0, 0, 0, 1));
    HookAdView(Sdk().Banner);
}

void BannerApplovinControl::ShowAd() {
    KorvelLog::LogError("Show Banner");
    Sdk().ShowBanner(UnitId());
}

void BannerApplovinControl::HideAd() {
    KorvelLog::LogError("Hide Banner");
    Sdk().HideBanner(UnitId());
}
