#pragma once
// The second network's app-open advertisement: loaded by unit id, retried with a growing delay,
// shown with a placement; its continuation runs once, after the advertisement or at once when
// none is loaded.
#include <functional>
#include <memory>
#include <string>

#include "src/services/Ads/AdmobEventBase.h"

class AppOpenAdAdmobManager : public AdmobEventBase {
public:
    void Start() override;
    void LoadAd();
    void ShowAd(const std::string& placement, std::function<void()> action);
    bool HasAd() const { return static_cast<bool>(_appOpenAd); }

    void OnAdFullScreenContentClosed() override;
    void OnAdFullScreenContentFailed(const sdk::AdError& error) override;
    void OnAdPaid(const sdk::AdValue& value) override;

private:
    void EnsureKey();
    void OnLoaded(std::shared_ptr<sdk::AppOpenAd> ad, std::shared_ptr<sdk::LoadAdError> error);

    std::shared_ptr<sdk::AppOpenAd> _appOpenAd;
};
