#pragma once
// The second network's interstitial, the facade's fall-back when the mediation network has none:
// loaded by unit id, retried with a growing delay, shown with a placement; its continuation runs
// once when it closes or fails to show.
#include <functional>
#include <memory>
#include <string>

#include "src/services/Ads/AdmobEventBase.h"

class InterAbmobControl : public AdmobEventBase {
public:
    void Start() override;
    void LoadAd();
    // An interstitial is held and the SDK says it can be shown.
    bool IsAdReady() const;
    // Not ready: "Interstitial ad is not ready yet." and the action at once.
    void ShowAd(const std::string& placement, std::function<void()> action);

    void OnAdFullScreenContentClosed() override;
    void OnAdFullScreenContentFailed(const sdk::AdError& error) override;
    void OnAdPaid(const sdk::AdValue& value) override;

private:
    void EnsureKey();
    void OnLoaded(std::shared_ptr<sdk::InterstitialAd> ad, std::shared_ptr<sdk::LoadAdError> error);

    std::shared_ptr<sdk::InterstitialAd> _interstitialAd;
};
