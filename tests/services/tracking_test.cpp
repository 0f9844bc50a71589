// The analytics event logger, advertisement events and revenue, attribution events.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services_world.h"
#include "src/services/Keys/KeyAds.h"
#include "src/services/Tracking/AnalyticsManager.h"
#include "src/services/Tracking/TrackingManager.h"
#include "src/services/Tracking/TrackingParams.h"

namespace {

using services_test::ServicesTest;
using KorvelService::Tracking::TrackingManager;
using KorvelService::Tracking::TrackingMap;
using KorvelService::Tracking::TrackingParams;
using Event = sdk::AnalyticsSdk::Event;
using P = sdk::AnalyticsSdk::Parameter;

// One row of the conversion table: the map handed to LogEvent and the parameters the SDK should
// receive for it.
struct LogEventCase {
    // Used only to name the row in failure messages.
    const char* label;
    TrackingMap map;
    std::vector<P> sent;
    std::vector<std::string> echo;  // after the "=== [Tracking] e " line
};

// The test parameter is an index into LogEventCases(), and the fixture gives each row an empty
// event list and a clean log.
class LogEventTable : public ServicesTest, public ::testing::WithParamInterface<int> {};

// The table is built on first use, so the instantiation below can ask for its size without
// depending on the order in which globals are initialized.
const std::vector<LogEventCase>& LogEventCases() {
    // The SDK gets text, 64-bit integers or doubles. Integers and floats are widened, while bools
    // and other values such as the unsigned 7 are sent as text. A string literal must arrive as
    // text, because a pointer would also convert to bool. 0.5 is exact in binary, so the float row
    // compares equal after widening. The rows with "z" before "a" show that the map is not sorted.
    static const std::vector<LogEventCase> cases = {
        {"no parameters", {}, {}, {}},
        {"text", {{"character", std::string("Tom")}}, {{"character", std::string("Tom")}}, {"===[e] character: Tom"}},
        {"literal text", {{"k", "v"}}, {{"k", std::string("v")}}, {"===[e] k: v"}},
        {"bool true", {{"b", true}}, {{"b", std::string("true")}}, {"===[e] b: true"}},
        {"bool false", {{"b", false}}, {{"b", std::string("false")}}, {"===[e] b: false"}},
        {"32-bit integer", {{"i", int32_t{7}}}, {{"i", int64_t{7}}}, {"===[e] i: 7"}},
        {"64-bit integer", {{"l", int64_t{1} << 40}}, {{"l", int64_t{1} << 40}}, {"===[e] l: 1099511627776"}},
        {"32-bit float", {{"f", 0.5f}}, {{"f", 0.5}}, {"===[e] f: 0.5"}},
        {"64-bit float", {{"d", 0.0123}}, {{"d", 0.0123}}, {"===[e] d: 0.0123"}},
        {"other value", {{"u", 7u}}, {{"u", std::string("7")}}, {"===[e] u: 7"}},
        {"order kept", {{"z", 1}, {"a", 2}}, {{"z", int64_t{1}}, {"a", int64_t{2}}}, {"===[e] z: 1", "===[e] a: 2"}},
    };
    return cases;
}

TEST_P(LogEventTable, ConvertsParametersAndEchoesThem) {
    const LogEventCase& c = LogEventCases()[static_cast<size_t>(GetParam())];
    TrackingManager::LogEvent("e", c.map);
    EXPECT_EQ(sdks().analytics.Events(), (std::vector<Event>{{"e", c.sent}})) << c.label;
    // The header comes first and ends with a space, followed by one line for each parameter in map
    // order. All of it is written at error level and without the usual prefix.
    std::vector<std::string> echo{"=== [Tracking] e "};
    echo.insert(echo.end(), c.echo.begin(), c.echo.end());
    EXPECT_EQ(log.Errors(), echo) << c.label;
}

// The end of the range is exclusive, so indices run from 0 to the last row, and a row added to the
// table is picked up here by itself.
INSTANTIATE_TEST_SUITE_P(Cases, LogEventTable, ::testing::Range(0, static_cast<int>(LogEventCases().size())));

using TrackingTest = ServicesTest;

TEST_F(TrackingTest, OneParameterOverloadAndUserProperty) {
    // This overload takes one name and value in place of a map and must produce the same event as
    // a map with one entry.
    TrackingManager::LogEvent(TrackingParams::character_select, TrackingParams::character, "Tom");
    TrackingManager::SetUserProperty("tier", "gold");
    EXPECT_EQ(sdks().analytics.Events(), (std::vector<Event>{{"character_select", {{"character", std::string("Tom")}}}}));
    EXPECT_EQ(sdks().analytics.UserProperties().at("tier"), "gold");
}

TEST_F(TrackingTest, AdsEventCarriesPlacementAndOnlyAGivenError) {
    AnalyticsManager::LogAdsEvent("INTER_AD", "INTER_OnAdLoadedEvent");
    AnalyticsManager::LogAdsEvent("REWARD_AD", "REWARD_OnAdLoadFailedEvent", std::string("No Fill"));
    // The first event has no "error" parameter at all, rather than an empty one; the second has it
    // after the placement.
    EXPECT_EQ(sdks().analytics.Events(),
              (std::vector<Event>{{"INTER_AD", {{"placement", std::string("INTER_OnAdLoadedEvent")}}},
                                  {"REWARD_AD",
                                   {{"placement", std::string("REWARD_OnAdLoadFailedEvent")}, {"error", std::string("No Fill")}}}}));
    // Set after the two good calls, so those events are already recorded and only the next send
    // fails.
    sdks().analytics.SetSendFailure("analytics down");
    AnalyticsManager::LogAdsEvent("INTER_AD", "x");  // caught, not thrown
    // The exception is the only error line, which also shows that advertisement events are not
    // echoed as LogEvent's are.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"[Exception] analytics down"}));
}

TEST_F(TrackingTest, AttributionEventsWithAndWithoutValues) {
    AnalyticsManager::LogAppsflyerEvent("af_inters_logicgame");
    AnalyticsManager::LogAppsflyerEvent("custom", sdk::TextMap{{"k", "v"}});
    // An event without values is passed on as no map at all, which is different from an empty map.
    EXPECT_EQ(sdks().attribution.Events(),
              (std::vector<sdk::AttributionSdk::Event>{{"af_inters_logicgame", std::nullopt}, {"custom", sdk::TextMap{{"k", "v"}}}}));
}

// A sample impression with a different text in each field, so a mixed-up field shows in the
// comparison.
sdk::MediationSdk::AdInfo MediationImpression() {
    sdk::MediationSdk::AdInfo info;
    info.AdUnitIdentifier = "max-inter";
    info.AdFormat = "INTER";
    info.NetworkName = "SimNetwork";
    info.Placement = "next_level";
    info.Revenue = 0.0123;
    return info;
}

TEST_F(TrackingTest, MediationRevenueOf0_0123) {
    // One impression goes to both services: analytics receives it as two events, attribution as a
    // single revenue record.
    AnalyticsManager::LogFirebaseApplovinRevenue(MediationImpression());
    AnalyticsManager::LogAppsflyerApplovinRevenue(MediationImpression());
    const std::vector<P> params{{"ad_platform", std::string("AppLovin")}, {"ad_source", std::string("SimNetwork")},
                                {"ad_unit_name", std::string("max-inter")}, {"ad_format", std::string("INTER")},
                                {"value", 0.0123},                          {"currency", std::string("USD")}};
    // Both events carry the same six parameters in the same order. The value is sent as a number,
    // and the placement is not included.
    EXPECT_EQ(sdks().analytics.Events(), (std::vector<Event>{{"ad_impression", params}, {"ad_impression_qev", params}}));
    ASSERT_EQ(sdks().attribution.Revenues().size(), 1u);
    const auto r = sdks().attribution.Revenues()[0];
    EXPECT_EQ(r.data, (sdk::AttributionSdk::AdRevenueData{"AppLovin", sdk::AttributionSdk::MediationNetwork::ApplovinMax, "USD", 0.0123}));
    // The attribution copy is all text: 0.0123 becomes "0.0123", and the placement is added. Its
    // "appLovin" begins with a small letter, unlike the name in the record above, and the
    // comparison is exact.
    EXPECT_EQ(r.additionalParameters, (sdk::TextMap{{"ad_platform", "appLovin"},
                                                    {"ad_source", "SimNetwork"},
                                                    {"ad_unit_name", "max-inter"},
                                                    {"ad_format", "INTER"},
                                                    {"placement", "next_level"},
                                                    {"value", "0.0123"},
                                                    {"currency", "USD"}}));
}

// A second-network interstitial loaded through the SDK, so it carries real response information.
class AdmobRevenueTest : public ServicesTest {
protected:
    void SetUp() override {
        // The fixture holds the asset for the whole test, because KeyAds does not keep it alive.
        keys_ = std::make_shared<KeysData>();
        keys_->dataKey = {{AdFormat::INTER_GAM, "gam-inter"}};
        KeyAds::Init(keys_);
        // Has the SDK raise its advertisement events on the main thread.
        sdks().adNetwork.SetRaiseAdEventsOnMainThread(true);
    }
    // Queues one load result, starts the load and steps until the callback has delivered the
    // advertisement. The default argument stands for an ordinary successful load; tests change
    // single flags of it.
    std::shared_ptr<sdk::InterstitialAd> LoadAd(sdk::AdNetworkSdk::LoadResult result = {}) {
        sdks().adNetwork.QueueLoads(sdk::AdNetworkSdk::Format::Interstitial, {result});
        std::shared_ptr<sdk::InterstitialAd> ad;
        // The callback writes to a local variable by reference, so the load has to finish within
        // the 0.35 s stepped below. If nothing was delivered the result is null, which is why
        // tests assert it first.
        sdk::InterstitialAd::Load("gam-inter", {}, [&](auto a, auto) { ad = a; });
        StepSeconds(0.35f);
        return ad;
    }
    // Builds a paid value from micro units, of which a million make one unit of currency.
    static sdk::AdValue Micros(int64_t v) {
        sdk::AdValue value;
        value.Value = v;
        value.CurrencyCode = "EUR";  // not used: revenue is reported in USD
        return value;
    }
    std::shared_ptr<KeysData> keys_;
};

TEST_F(AdmobRevenueTest, PaidValueOf1500MicroUnits) {
    auto ad = LoadAd();
    ASSERT_TRUE(ad);
    // 1500 micro units divided by 1,000,000 is 0.0015, the value expected in both reports.
    AnalyticsManager::LogFirebaseAdmobRevenue(AdFormat::INTER_GAM, Micros(1500), ad.get());
    // The placement is passed in by the caller, unlike in the mediation case, where it comes with
    // the impression.
    AnalyticsManager::LogAppsflyerAdmobRevenue(AdFormat::INTER_GAM, Micros(1500), ad.get(), "back_fill");
    // The platform here is the class name of the adapter that loaded the advertisement and the
    // source is that adapter's source name. The format is the enum's name, INTER_GAM.
    const std::vector<P> params{{"ad_platform", std::string("sim.adnetwork.SimAdapter")},
                                {"ad_source", std::string("SimAdSource")},
                                {"ad_unit_name", std::string("gam-inter")},
                                {"ad_format", std::string("INTER_GAM")},
                                {"value", 0.0015},
                                {"currency", std::string("USD")}};
    EXPECT_EQ(sdks().analytics.Events(), (std::vector<Event>{{"ad_impression", params}, {"ad_impression_qev", params}}));
    ASSERT_EQ(sdks().attribution.Revenues().size(), 1u);
    const auto r = sdks().attribution.Revenues()[0];
    // The revenue record is filed under the source name, SimAdSource, where the mediation path
    // uses its fixed platform name.
    EXPECT_EQ(r.data, (sdk::AttributionSdk::AdRevenueData{"SimAdSource", sdk::AttributionSdk::MediationNetwork::GoogleAdMob, "USD", 0.0015}));
    EXPECT_EQ(r.additionalParameters, (sdk::TextMap{{"ad_platform", "sim.adnetwork.SimAdapter"},
                                                    {"ad_source", "SimAdSource"},
                                                    {"ad_unit_name", "gam-inter"},
                                                    {"ad_format", "INTER_GAM"},
                                                    {"placement", "back_fill"},
                                                    {"value", "0.0015"},
                                                    {"currency", "USD"}}));
}

TEST_F(AdmobRevenueTest, NoResponseInformationOrNoAdReportsNothing) {
    // The load itself succeeds; only the response information is left out, so the advertisement
    // pointer is valid.
    auto ad = LoadAd({.hasResponseInfo = false});
    ASSERT_TRUE(ad);
    AnalyticsManager::LogFirebaseAdmobRevenue(AdFormat::INTER_GAM, Micros(1500), ad.get());
    AnalyticsManager::LogAppsflyerAdmobRevenue(AdFormat::INTER_GAM, Micros(1500), ad.get(), "p");
    // A null advertisement is accepted and treated like one without response information.
    AnalyticsManager::LogFirebaseAdmobRevenue(AdFormat::INTER_GAM, Micros(1500), nullptr);
    AnalyticsManager::LogAppsflyerAdmobRevenue(AdFormat::INTER_GAM, Micros(1500), nullptr, "p");
    EXPECT_TRUE(sdks().analytics.Events().empty());
    EXPECT_TRUE(sdks().attribution.Revenues().empty());
    // Missing information is a normal case and leaves no line; compare the missing adapter in the
    // next test, which is logged as an exception.
    EXPECT_TRUE(log.Lines().empty());
}

// Revenue is reported from SDK callbacks: whatever fails is logged and never thrown.
TEST_F(AdmobRevenueTest, RevenueFailuresAreCaughtAndLoggedOnEveryPath) {
    // Response information is present this time but names no adapter, so the platform and source
    // cannot be read.
    auto ad = LoadAd({.hasLoadedAdapter = false});
    AnalyticsManager::LogFirebaseAdmobRevenue(AdFormat::INTER_GAM, Micros(1500), ad.get());
    AnalyticsManager::LogAppsflyerAdmobRevenue(AdFormat::INTER_GAM, Micros(1500), ad.get(), "p");
    const std::string noAdapter = "[Exception] the advertisement's response information names no loaded adapter";
    // One line for each of the two calls: each catches its own failure, so the first does not stop
    // the second.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{noAdapter, noAdapter}));

    auto good = LoadAd();
    // Removes the lines of the first half, so the last comparison sees only the send failures.
    engine::LogSink::Clear();
    // Both services now refuse every send, which puts the failure at the very end of each path,
    // after the parameters have been built.
    sdks().analytics.SetSendFailure("analytics down");
    sdks().attribution.SetSendFailure("attribution down");
    EXPECT_NO_THROW({
        AnalyticsManager::LogFirebaseApplovinRevenue(MediationImpression());
        AnalyticsManager::LogAppsflyerApplovinRevenue(MediationImpression());
        AnalyticsManager::LogFirebaseAdmobRevenue(AdFormat::INTER_GAM, Micros(1500), good.get());
        AnalyticsManager::LogAppsflyerAdmobRevenue(AdFormat::INTER_GAM, Micros(1500), good.get(), "p");
    });
    // Four calls give four lines. An analytics report normally sends two events, but the first
    // failure ends the call, so the second is not tried and adds no line.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"[Exception] analytics down", "[Exception] attribution down",
                                                      "[Exception] analytics down", "[Exception] attribution down"}));
}

TEST_F(AdmobRevenueTest, NativeAdvertisementsReportToo) {
    // The fixture's asset has an entry for INTER_GAM only, so the native format gets its own here.
    keys_->dataKey.push_back({AdFormat::NATIVE, "gam-native"});
    auto loader = sdk::AdLoader::Builder("gam-native").ForNativeAd().Build();
    std::shared_ptr<sdk::NativeAd> native;
    // The handler is attached before the load starts, and the shared pointer it fills keeps the
    // advertisement alive for the report.
    loader->OnNativeAdLoaded += [&](std::shared_ptr<sdk::NativeAd> a) { native = a; };
    loader->LoadAd({});
    StepSeconds(0.35f);
    ASSERT_TRUE(native);
    // 2500 micro units are 0.0025. The call is the same as for an interstitial, only with another
    // format and advertisement type.
    AnalyticsManager::LogFirebaseAdmobRevenue(AdFormat::NATIVE, Micros(2500), native.get());
    ASSERT_EQ(sdks().analytics.Events().size(), 2u);
    // Positions 2 and 4 are the unit name and the value, in the same parameter order as the
    // interstitial report.
    EXPECT_EQ(sdks().analytics.Events()[0].parameters[2], (P{"ad_unit_name", std::string("gam-native")}));
    EXPECT_EQ(sdks().analytics.Events()[0].parameters[4], (P{"value", 0.0025}));
}

}  // namespace
