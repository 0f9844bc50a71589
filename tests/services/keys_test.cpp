// Advertisement formats, the keys asset and its lookups, the test units.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services_world.h"
#include "src/services/Keys/AdFormat.h"
#include "src/services/Keys/KeyAds.h"
#include "src/services/Keys/KeyHolder.h"
#include "src/services/Keys/KeyTest.h"
#include "src/services/Keys/KeysData.h"

namespace {

using services_test::ServicesTest;

TEST(AdFormat, NamesAreSpelledExactly) {
    const std::vector<std::string> names{"INTER", "REWARD", "BANNER", "MREC", "APP_OPEN", "APP_OPEN_GAM",
                                         "NATIVE", "INTER_GAM", "NATIVE_INTER", "DEV_KEY"};
    // The loop casts positions to the enum, so this fixes the order of the values as well as their
    // names.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ToString(static_cast<AdFormat>(i)), names[static_cast<size_t>(i)]);
    // A value outside the enum is written as its number, not as an error.
    EXPECT_EQ(ToString(static_cast<AdFormat>(42)), "42");
}

// Builds a keys asset in memory with the given entries, in the given order.
std::shared_ptr<KeysData> Asset(std::vector<KeyAd> keys) {
    auto data = std::make_shared<KeysData>();
    data->dataKey = std::move(keys);
    return data;
}

TEST(KeysData, FirstEntryOfTheFormatWinsAndAnEmptyIdIsSilent) {
    engine::LogCapture log;
    auto data = Asset({{AdFormat::INTER, "inter-first"}, {AdFormat::INTER, "inter-second"}, {AdFormat::BANNER, ""}});
    // Two entries share the format; the lookup stops at the first.
    EXPECT_EQ(data->GetAdKey(AdFormat::INTER), "inter-first");
    EXPECT_EQ(data->GetAdKey(AdFormat::BANNER), "");
    // A format that has an entry never logs, whatever its id; the error is for formats with no
    // entry.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(KeysData, MissingFormatLogsOnEveryLookup) {
    engine::LogCapture log;
    auto data = Asset({{AdFormat::INTER, "inter"}});
    EXPECT_EQ(data->GetAdKey(AdFormat::MREC), "");
    // The miss is not remembered, so a second lookup writes the same line again.
    EXPECT_EQ(data->GetAdKey(AdFormat::MREC), "");
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"========== [KEY] MREC check key or format",
                                                      "========== [KEY] MREC check key or format"}));
}

TEST_F(ServicesTest, KeyHolderInstallsItsAssetAndIdsGoWithIt) {
    {
        auto data = Asset({{AdFormat::REWARD, "reward-unit"}});
        // The installed asset is static state, so it is cleared first to be independent of earlier
        // tests.
        KeyAds::Init(nullptr);
        EXPECT_EQ(KeyAds::Get(AdFormat::REWARD), "");  // no asset: empty and silent
        // The object is active, so the holder installs while it is being added, before keysData is
        // assigned on the next line.
        auto* holder = engine::GameObject::Create(world(), "Keys")->AddComponent<KeyHolder>();
        holder->keysData = data;
        engine::DestroyImmediate(&holder->gameObject());
        EXPECT_EQ(KeyAds::Get(AdFormat::REWARD), "");  // installs when created, not later
        auto* go = engine::GameObject::Create(world(), "Boot");
        // An inactive object puts the installation off until SetActive(true), by which time the
        // asset is set.
        go->SetActive(false);
        go->AddComponent<KeyHolder>()->keysData = data;
        go->SetActive(true);
        EXPECT_EQ(KeyAds::Get(AdFormat::REWARD), "reward-unit");
        // Drops the holder's reference; the local one goes at the closing brace. The lookup after
        // it comes back empty, so KeyAds does not keep the asset alive.
        engine::DestroyImmediate(go);
    }
    EXPECT_EQ(KeyAds::Get(AdFormat::REWARD), "");  // the asset's owners are gone
    EXPECT_TRUE(log.Lines().empty());
}

TEST(KeyTest, HoldsTheSimulatedNetworksPublishedTestUnits) {
    // Compares the constants with the SDK's own, so a change on either side fails here.
    EXPECT_EQ(KeyTest::APP_OPEN_GAM, sdk::AdNetworkSdk::kTestAppOpenUnit);
    EXPECT_EQ(KeyTest::INTER_GAM, sdk::AdNetworkSdk::kTestInterstitialUnit);
    EXPECT_EQ(KeyTest::BANNER_GAM, sdk::AdNetworkSdk::kTestBannerUnit);
    EXPECT_EQ(KeyTest::REWARDED_GAM, sdk::AdNetworkSdk::kTestRewardedUnit);
    EXPECT_EQ(KeyTest::NATIVE_GAM, sdk::AdNetworkSdk::kTestNativeUnit);
}

}  // namespace
