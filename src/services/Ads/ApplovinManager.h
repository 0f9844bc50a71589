#pragma once
// The mediation network adapter: starts the mediation SDK and reaches its five format controls.
// The facade (AdsManager) is its only user.
#include <functional>
#include <string>

#include "platform/engine/object.h"
#include "src/services/Ads/AdsPosition.h"
#include "src/services/Ads/AppOpenAdApplovinControl.h"
#include "src/services/Ads/BannerApplovinControl.h"
#include "src/services/Ads/InterApplovinControl.h"
#include "src/services/Ads/MrecApplovinControl.h"
#include "src/services/Ads/RewardApplovinControl.h"

class ApplovinManager : public engine::Component {
public:
    // Set in the editor.
    engine::Ref<InterApplovinControl> _interApplovinControl;
    engine::Ref<RewardApplovinControl> _rewardApplovinControl;
    engine::Ref<BannerApplovinControl> _bannerApplovinControl;
    engine::Ref<MrecApplovinControl> _mrecApplovinControl;
    engine::Ref<AppOpenAdApplovinControl> _appOpenAdApplovinControl;

    // Starts the SDK; once it reports that it is initialised, the interstitial, rewarded, banner
    // and rectangle controls start (the app-open control is never started).
    void RequestAd();

    bool IsInterReady();
    void ShowInterAds(const std::string& placement, InterApplovinControl::Closed action);
    bool IsRewardReady();
    void ShowRewardAds(const std::string& placement, std::function<void()> reward);
    void ShowBannerAds();
    void HideBannerAds();
    void ShowMREC(AdsPosition position);
    void HideMREC();
    // Shows the app-open advertisement and runs the action after it. Nothing calls it.
    void ShowAppOpenAd(std::function<void()> action);

private:
    void OnSdkInitialized(const sdk::MediationSdk::SdkConfiguration& configuration);
};
