#pragma once
// The second network's published test units, loaded in test-advertisement mode in place of the
// asset's ids. No real unit id is built into the program: these are the simulated network's own.
#include <string>

#include "platform/sdk/ad_network.h"

class KeyTest {
public:
    static inline const std::string APP_OPEN_GAM = sdk::AdNetworkSdk::kTestAppOpenUnit;
    static inline const std::string INTER_GAM = sdk::AdNetworkSdk::kTestInterstitialUnit;
    static inline const std::string BANNER_GAM = sdk::AdNetworkSdk::kTestBannerUnit;
    static inline const std::string REWARDED_GAM = sdk::AdNetworkSdk::kTestRewardedUnit;
    static inline const std::string NATIVE_GAM = sdk::AdNetworkSdk::kTestNativeUnit;
};
