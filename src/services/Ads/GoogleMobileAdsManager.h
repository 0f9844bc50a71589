#pragma once
// The second advertisement network: prepares its SDK, asks for consent beside the start-up,
// initialises the SDK and then starts the loads of its app-open and interstitial controls and its
// two native producers. It also decides whether a native interstitial follows a mediation
// interstitial. The facade (AdsManager) is its only caller.
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/object.h"
#include "src/services/Ads/AdsServices.h"
#include "src/services/Ads/AppOpenAdAdmobManager.h"
#include "src/services/Ads/GoogleMobileAdsConsentController.h"
#include "src/services/Ads/InterAbmobControl.h"
#include "src/services/Ads/NativeInterProduce.h"
#include "src/services/Ads/NativeItemProduce.h"

class GoogleMobileAdsManager : public KorvelService::Singleton<GoogleMobileAdsManager> {
public:
    // Set in the editor.
    engine::Ref<AppOpenAdAdmobManager> _appOpenAd;
    engine::Ref<InterAbmobControl> _interAd;
    engine::Ref<NativeItemProduce> _nativeItemProduce;
    engine::Ref<NativeInterProduce> _nativeInterProduce;
    engine::Ref<GoogleMobileAdsConsentController> _consentController;

    void RequestAd();
    // The continuation runs once: after the advertisement, or at once when none is loaded.
    void ShowAppOpen(const std::string& placement, std::function<void()> action);
    bool IsInterReady() const;
    void ShowInter(const std::string& placement, std::function<void()> action);
    // Shows the native interstitial when its producer holds a loaded advertisement and the remote
    // switch native_inter_on_off is on; the close action runs when the player closes it, or at once
    // when none is shown.
    void ShowNativeInter(const std::string& placement, std::function<void()> onClose);

    // Unset until the SDK's initialisation completes; true after a success, unset after a failure.
    static std::optional<bool> isInitialized() { return _isInitialized; }

private:
    void OnInitialized(bool succeeded);

    static inline std::optional<bool> _isInitialized;
};
