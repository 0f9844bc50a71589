/*
 * Brings up the second network's SDK and routes show requests to its controls. RequestAd sets the
 * SDK's options before Initialize, whose callback leads to OnInitialized; that records the outcome
 * in a static flag and starts the first loads. A show request either hands its continuation on or
 * runs it at once, so a missing control does not stall the caller.
 */
#include "src/services/Ads/GoogleMobileAdsManager.h"

#include "platform/sdk/ad_network.h"
#include "src/services/Ads/NativeInterController.h"

void GoogleMobileAdsManager::RequestAd() {
    auto& sdk = sdk::AdNetworkSdk::Get();
    sdk.SetiOSAppPauseOnBackground(true);
    // Set before the first load, so that the advertisement events reach the controls on the main
    // thread.
    sdk.SetRaiseAdEventsOnMainThread(true);
    sdk.SetRequestConfiguration(sdk::RequestConfiguration{});

    if (!KorvelService::RequireReference(static_cast<bool>(_consentController), "GoogleMobileAdsManager",
                                         "_consentController")) {
        // Initialisation goes ahead without asking for consent.
    } else if (!_consentController->CanRequestAds()) {
        _consentController->ShowPrivacyOptionsForm([](const std::optional<std::string>& message) {
            // value_or covers a call without a message, which would otherwise make reading the
            // optional fail.
            KorvelLog::LogError("Consent Form: " + message.value_or(""));
        });
    }

    KorvelLog::LogError("Google Mobile Ads Initializing.");
    engine::Ref<GoogleMobileAdsManager> self(this);
    // The callback may arrive after this component is destroyed, hence the test of the reference.
    // Only the presence of a status counts as success; its contents are not read.
    sdk.Initialize([self](const sdk::InitializationStatus* status) {
        if (self) self->OnInitialized(status != nullptr);
    });
}

void GoogleMobileAdsManager::OnInitialized(bool succeeded) {
    if (!succeeded) {
        KorvelLog::LogError("Google Mobile Ads initialization failed.");
        _isInitialized.reset();
        // Returns before the loads, so a failed start requests no advertisement.
        return;
    }
    KorvelLog::LogError("Google Mobile Ads initialization complete.");
    _isInitialized = true;
    // The first loads wait for this point because they need an initialised SDK. Each control is
    // optional and does not hold up the next.
    if (_appOpenAd) _appOpenAd->LoadAd();
    if (_interAd) _interAd->LoadAd();
    if (_nativeItemProduce) _nativeItemProduce->LoadAd();
    if (_nativeInterProduce) _nativeInterProduce->LoadAd();
}

void GoogleMobileAdsManager::ShowAppOpen(const std::string& placement, std::function<void()> action) {
    if (KorvelService::RequireReference(static_cast<bool>(_appOpenAd), "GoogleMobileAdsManager", "_appOpenAd")) {
        _appOpenAd->ShowAd(placement, std::move(action));
        return;
    }
    if (action) action();
}

bool GoogleMobileAdsManager::IsInterReady() const { return _interAd && _interAd->IsAdReady(); }

void GoogleMobileAdsManager::ShowInter(const std::string& placement, std::function<void()> action) {
    // The action is moved only in the branch taken, so it is still intact for the else.
    if (_interAd) _interAd->ShowAd(placement, std::move(action));
    else if (action) action();
}

void GoogleMobileAdsManager::ShowNativeInter(const std::string& placement, std::function<void()> onClose) {
    // The remote switch is read last, only when an advertisement is actually held. For example,
    // with the switch on but no producer set, onClose runs at once.
    if (_nativeInterProduce && _nativeInterProduce->IsAdReady() && RemoteConfigManager::native_inter_on_off()) {
        NativeInterController::Instance().ShowAd(placement, std::move(onClose));
        return;
    }
    if (onClose) onClose();
}
