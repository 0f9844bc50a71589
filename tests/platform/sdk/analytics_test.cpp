/*
 * Checks the simulated analytics, attribution and remote-config services through what they keep
 * and what their tasks report. Analytics and attribution calls leave records that can be read
 * whole or from an index onward. Remote config moves a value in stages: defaults apply first, a
 * fetch brings in the server's text, and activation makes it the value that is read. Asynchronous
 * calls need the world stepped before their results are looked at.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/sdk/sdk.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
using Analytics = sdk::AnalyticsSdk;
using Status = Analytics::DependencyStatus;
using RC = sdk::RemoteConfigSdk;

TEST(AnalyticsSdk, DependencyChecksAnswerFromTheScriptAndContinueOnTheMainThread) {
    engine::World world;
    auto& a = Analytics::Of(world);
    // Two results for three checks, so the third one shows what happens when the script runs out.
    a.QueueDependencyChecks({Analytics::DependencyResult::Unavailable(Status::UnavailableMissing),
                             Analytics::DependencyResult::Failure("outer", std::string("inner"))});
    std::vector<std::string> seen;
    auto record = [&](sdk::SdkTask<Status> t) {
        std::string where = world.IsMainThread() ? "main " : "other ";
        // Result is read in the other branch, for tasks that did not fault. The inner exception is
        // followed without a check because the failure scripted here has one.
        if (t.IsFaulted()) seen.push_back(where + t.Exception()->Message + "/" + t.Exception()->InnerException->Message);
        else seen.push_back(where + Analytics::StatusName(t.Result()));
    };
    a.CheckAndFixDependenciesAsync().ContinueWithOnMainThread(record);
    a.CheckAndFixDependenciesAsync().ContinueWithOnMainThread(record);
    a.CheckAndFixDependenciesAsync().ContinueWithOnMainThread(record);  // script used up: healthy
    world.StepSeconds(0.2f, kDt);
    EXPECT_EQ(seen, (std::vector<std::string>{"main UnavailableMissing", "main outer/inner", "main Available"}));
}

TEST(AnalyticsSdk, EventsAreKeptWithTheirParametersAndAFailingSdkThrows) {
    engine::World world;
    auto& a = Analytics::Of(world);
    a.LogEvent("bare");
    a.LogEvent("full", {{"t", std::string("x")}, {"i", int64_t{3}}, {"f", 0.5}});
    EXPECT_EQ(a.Events(), (std::vector<Analytics::Event>{
                              {"bare", {}}, {"full", {{"t", std::string("x")}, {"i", int64_t{3}}, {"f", 0.5}}}}));
    a.SetSendFailure("analytics down");
    // The failing call throws to its caller and leaves no record, so the count below is still 2.
    EXPECT_THROW(a.LogEvent("lost"), std::runtime_error);
    EXPECT_EQ(a.Events().size(), 2u);
}

// The transcript follows the journals and the sent events all game long through these readers.
TEST(SdkRecords, ReadersFromAnIndexGetOnlyTheNewerRecordsAndNothingPastTheEnd) {
    engine::World world;
    auto& a = Analytics::Of(world);
    auto& attribution = sdk::AttributionSdk::Of(world);
    // Each name goes to both services, so the same index means the same event in either one.
    for (const char* name : {"one", "two", "three"}) {
        a.LogEvent(name);
        attribution.SendEvent(name, std::nullopt);
    }
    EXPECT_EQ(a.EventsFrom(1), (std::vector<Analytics::Event>{{"two", {}}, {"three", {}}}));
    EXPECT_EQ(attribution.EventNamesFrom(2), (std::vector<std::string>{"three"}));
    // Each service has its own journal: entry 2 is the third analytics call, with no attribution
    // calls counted in between.
    EXPECT_EQ(a.journal().EntriesFrom(2), (std::vector<std::string>{"LogEvent(three)"}));
    // 3 is the first index past the three records and 7 lies well beyond; both must give an empty
    // list instead of failing.
    for (size_t past : {3u, 7u}) {
        EXPECT_TRUE(a.EventsFrom(past).empty()) << past;
        EXPECT_TRUE(attribution.EventNamesFrom(past).empty()) << past;
        EXPECT_TRUE(a.journal().EntriesFrom(past).empty()) << past;
    }
}

struct RemoteConfigFixture : ::testing::Test {
    engine::World world;
    RC& rc = RC::Of(world);
    // Starts a fetch and waits for its outcome, but does not activate, so a test can look at the
    // values in between.
    void Fetch() {
        rc.FetchAsync(0);
        world.StepSeconds(0.3f, kDt);
    }
    // Makes the fetched values current; one frame is enough.
    void Activate() {
        rc.ActivateAsync();
        world.Step(kDt);
    }
};

TEST_F(RemoteConfigFixture, FetchedValuesApplyOnlyOnceActivated) {
    rc.SetDefaultsAsync({{"inter_capping", int64_t{15}}, {"inter_on_off", true}});
    rc.SetServerValue("inter_capping", "20.9");
    Fetch();
    EXPECT_EQ(rc.Info().LastFetchStatus, RC::FetchStatus::Success);
    // The fetch has succeeded, yet the default 15 still holds until Activate.
    EXPECT_DOUBLE_EQ(rc.GetValue("inter_capping").DoubleValue(), 15);
    Activate();
    EXPECT_DOUBLE_EQ(rc.GetValue("inter_capping").DoubleValue(), 20.9);
    EXPECT_EQ(rc.GetValue("inter_capping").Source(), RC::ValueSource::RemoteValue);
    EXPECT_TRUE(rc.GetValue("inter_on_off").BooleanValue());  // from the defaults
    // A key with neither a default nor a server value reads as false and 0 instead of failing.
    EXPECT_FALSE(rc.GetValue("unknown").BooleanValue());
    EXPECT_EQ(rc.GetValue("unknown").DoubleValue(), 0);
}

TEST_F(RemoteConfigFixture, ScriptedFailureAndPending) {
    rc.QueueFetches({{RC::FetchStatus::Failure}, {RC::FetchStatus::Pending}});
    bool faulted = false;
    // A failed fetch arrives as a faulted task, and the status in Info says the same.
    rc.FetchAsync(0).ContinueWithOnMainThread([&](sdk::SdkTask<> t) { faulted = t.IsFaulted(); });
    world.StepSeconds(0.3f, kDt);
    EXPECT_TRUE(faulted);
    EXPECT_EQ(rc.Info().LastFetchStatus, RC::FetchStatus::Failure);
    // Takes the second scripted outcome, which is still pending after the full wait.
    Fetch();
    EXPECT_EQ(rc.Info().LastFetchStatus, RC::FetchStatus::Pending);
    EXPECT_EQ(rc.journal().Entries(), (std::vector<std::string>{"FetchAsync(0)", "FetchAsync(0)"}));
}

TEST(RemoteConfigValue, ReadsTextAsTheServiceDoes) {
    using V = RC::ConfigValue;
    EXPECT_TRUE(V("TRUE", RC::ValueSource::RemoteValue).BooleanValue());
    EXPECT_TRUE(V("1", RC::ValueSource::RemoteValue).BooleanValue());
    EXPECT_FALSE(V("no", RC::ValueSource::RemoteValue).BooleanValue());
    EXPECT_DOUBLE_EQ(V("30", RC::ValueSource::RemoteValue).DoubleValue(), 30);
    // Text that is no number reads as 0, so the caller can't tell it from a real zero.
    EXPECT_DOUBLE_EQ(V("abc", RC::ValueSource::RemoteValue).DoubleValue(), 0);
    // The text "nan" does parse, so a caller can receive a NaN. It equals nothing, itself
    // included, hence isnan.
    EXPECT_TRUE(std::isnan(V("nan", RC::ValueSource::RemoteValue).DoubleValue()));
}

}  // namespace
