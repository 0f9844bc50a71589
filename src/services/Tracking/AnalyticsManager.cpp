/*
 * Builds advertisement events and revenue records and sends them to the analytics or the
 * attribution SDK. The AppLovin methods take their data from AdInfo, while the AdMob methods
 * combine the paid value, the advertisement's response information and the unit id from KeyAds.
 * Event and revenue methods build and send inside one try block, whose handler passes the
 * exception to LogCaught.
 */
#include "src/services/Tracking/AnalyticsManager.h"

#include <exception>
#include <stdexcept>

#include "platform/engine/log.h"
#include "platform/sdk/sdk.h"
#include "src/services/Core/NumberText.h"
#include "src/services/Keys/KeyAds.h"

namespace {

using Parameter = sdk::AnalyticsSdk::Parameter;

// Rethrowing recovers the type held by the pointer, so that standard exceptions keep their message
// and others get a fixed text. The pointer must not be null; callers pass std::current_exception()
// from inside a catch block.
void LogCaught(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        engine::Debug::LogException(ex);
    } catch (...) {
        engine::Debug::LogError("[Exception] unknown exception");
    }
}

// Sends the same parameters under two event names. If the first call throws, the second is not
// made.
void SendRevenueEvents(const std::vector<Parameter>& parameters) {
    auto& analytics = sdk::AnalyticsSdk::Get();
    analytics.LogEvent("ad_impression", parameters);
    analytics.LogEvent("ad_impression_qev", parameters);
}

// The ad source of the adapter that loaded the advertisement; a failure when the SDK does not say.
const std::string& AdSourceName(const sdk::ResponseInfo& info) {
    const sdk::AdapterResponseInfo* adapter = info.GetLoadedAdapterResponseInfo();
    // The revenue methods catch this, so an advertisement without a loaded adapter gives a log
    // line and no revenue report.
    if (!adapter) throw std::runtime_error("the advertisement's response information names no loaded adapter");
    return adapter->AdSourceName;
}

// The amount counts millionths of a currency unit: 2500 becomes 0.0025.
double MicrosToValue(const sdk::AdValue& value) { return static_cast<double>(value.Value) / 1000000.0; }

}  // namespace

void AnalyticsManager::LogAdsEvent(const std::string& eventName, const std::string& placement,
                                   const std::optional<std::string>& error) {
    try {
        std::vector<Parameter> parameters{{"placement", placement}};
        // An error that is given but empty is still sent; only nullopt leaves the parameter out.
        if (error) parameters.push_back({"error", *error});
        sdk::AnalyticsSdk::Get().LogEvent(eventName, parameters);
    } catch (...) {
        LogCaught(std::current_exception());
    }
}

void AnalyticsManager::LogFirebaseApplovinRevenue(const sdk::MediationSdk::AdInfo& adInfo) {
    try {
        SendRevenueEvents({
            {"ad_platform", std::string("AppLovin")},
            {"ad_source", adInfo.NetworkName},
            {"ad_unit_name", adInfo.AdUnitIdentifier},
            {"ad_format", adInfo.AdFormat},
            {"value", adInfo.Revenue},
            {"currency", std::string("USD")},
        });
    } catch (...) {
        LogCaught(std::current_exception());
    }
}

void AnalyticsManager::LogAppsflyerApplovinRevenue(const sdk::MediationSdk::AdInfo& adInfo) {
    try {
        // The map carries text, so the revenue goes through NumberText here, while the record
        // below takes the same amount as a number.
        sdk::TextMap values{
            {"ad_platform", "appLovin"},
            {"ad_source", adInfo.NetworkName},
            {"ad_unit_name", adInfo.AdUnitIdentifier},
            {"ad_format", adInfo.AdFormat},
            {"placement", adInfo.Placement},
            {"value", NumberText(adInfo.Revenue)},
            {"currency", "USD"},
        };
        sdk::AttributionSdk::AdRevenueData data{"AppLovin", sdk::AttributionSdk::MediationNetwork::ApplovinMax, "USD",
                                                adInfo.Revenue};
        sdk::AttributionSdk::Get().LogAdRevenue(data, values);
    } catch (...) {
        LogCaught(std::current_exception());
    }
}

void AnalyticsManager::LogFirebaseAdmobRevenue(AdFormat format, const sdk::AdValue& value, const sdk::AdNetworkObject* ad) {
    // Null for a null advertisement, for a type GetAdInfo does not list and for one without
    // response information. In each case the method returns without sending an event.
    const sdk::ResponseInfo* info = GetAdInfo(ad);
    if (!info) return;
    try {
        // The unit name is looked up by format at the time of the report, not read from the
        // advertisement, so it is empty when no asset is installed.
        SendRevenueEvents({
            {"ad_platform", info->GetMediationAdapterClassName()},
            {"ad_source", AdSourceName(*info)},
            {"ad_unit_name", KeyAds::Get(format)},
            {"ad_format", ToString(format)},
            {"value", MicrosToValue(value)},
            {"currency", std::string("USD")},
        });
    } catch (...) {
        LogCaught(std::current_exception());
    }
}

void AnalyticsManager::LogAppsflyerAdmobRevenue(AdFormat format, const sdk::AdValue& value, const sdk::AdNetworkObject* ad,
                                                const std::string& placement) {
    const sdk::ResponseInfo* info = GetAdInfo(ad);
    if (!info) return;
    try {
        // Read first because it is used twice, in the map and in the record. A missing adapter
        // therefore throws before anything is built or sent.
        const std::string& source = AdSourceName(*info);
        const double revenue = MicrosToValue(value);
        sdk::TextMap values{
            {"ad_platform", info->GetMediationAdapterClassName()},
            {"ad_source", source},
            {"ad_unit_name", KeyAds::Get(format)},
            {"ad_format", ToString(format)},
            {"placement", placement},
            {"value", NumberText(revenue)},
            {"currency", "USD"},
        };
        sdk::AttributionSdk::AdRevenueData data{source, sdk::AttributionSdk::MediationNetwork::GoogleAdMob, "USD", revenue};
        sdk::AttributionSdk::Get().LogAdRevenue(data, values);
    } catch (...) {
        LogCaught(std::current_exception());
    }
}

void AnalyticsManager::LogAppsflyerEvent(const std::string& eventName, const std::optional<sdk::TextMap>& values) {
    // Forwarded without a try block, so an exception from the SDK would reach the caller.
    sdk::AttributionSdk::Get().SendEvent(eventName, values);
}

const sdk::ResponseInfo* AnalyticsManager::GetAdInfo(const sdk::AdNetworkObject* ad) {
    if (!ad) return nullptr;
    // The object's runtime type decides, not the format passed by the caller. A further
    // advertisement type has to be added here, or its revenue methods return without reporting.
    if (dynamic_cast<const sdk::AppOpenAd*>(ad) || dynamic_cast<const sdk::InterstitialAd*>(ad) ||
        dynamic_cast<const sdk::RewardedAd*>(ad) || dynamic_cast<const sdk::RewardedInterstitialAd*>(ad) ||
        dynamic_cast<const sdk::NativeAd*>(ad))
        return ad->GetResponseInfo();
    return nullptr;
}
