#pragma once
// Advertisement events and revenue for the analytics and attribution services.
//
// Revenue is reported from the networks' own callbacks, so no revenue operation lets a failure out:
// a failure is caught and written to the engine's log as an exception line.
#include <optional>
#include <string>

#include "platform/sdk/ad_network.h"
#include "platform/sdk/attribution.h"
#include "platform/sdk/mediation.h"
#include "src/services/Core/Singleton.h"
#include "src/services/Keys/AdFormat.h"

class AnalyticsManager : public KorvelService::Singleton<AnalyticsManager> {
public:
    // The event `eventName` with "placement" and, when given, "error" (text parameters).
    static void LogAdsEvent(const std::string& eventName, const std::string& placement,
                            const std::optional<std::string>& error = std::nullopt);

    // A paid impression of the mediation network: "ad_impression" and "ad_impression_qev".
    static void LogFirebaseApplovinRevenue(const sdk::MediationSdk::AdInfo& adInfo);
    // Its attribution revenue record.
    static void LogAppsflyerApplovinRevenue(const sdk::MediationSdk::AdInfo& adInfo);

    // A paid impression of the second network (app-open, interstitial or native advertisement);
    // nothing when the advertisement carries no response information.
    static void LogFirebaseAdmobRevenue(AdFormat format, const sdk::AdValue& value, const sdk::AdNetworkObject* ad);
    static void LogAppsflyerAdmobRevenue(AdFormat format, const sdk::AdValue& value, const sdk::AdNetworkObject* ad,
                                         const std::string& placement);

    // An attribution event, with or without values.
    static void LogAppsflyerEvent(const std::string& eventName, const std::optional<sdk::TextMap>& values = std::nullopt);

private:
    // The response information of an app-open, interstitial, rewarded, rewarded-interstitial or
    // native advertisement of the second network; nothing for any other object.
    static const sdk::ResponseInfo* GetAdInfo(const sdk::AdNetworkObject* ad);
};
