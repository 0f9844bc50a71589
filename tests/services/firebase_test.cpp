// Analytics start (dependency check) and remote configuration.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "services_world.h"
#include "src/services/Firebase/FirebaseManager.h"
#include "src/services/Firebase/RemoteConfigManager.h"

namespace {

using services_test::ServicesTest;
using Dep = sdk::AnalyticsSdk::DependencyResult;
using Status = sdk::AnalyticsSdk::DependencyStatus;
using RC = sdk::RemoteConfigSdk;

// The boot scene's analytics objects: a remote configuration manager and the Firebase manager that
// references it.
class FirebaseTest : public ServicesTest {
protected:
    // Tests call this themselves, after queueing the SDK results the boot should meet. The
    // reference is assigned after both components exist, so the manager must not need it while it
    // is being added.
    void Boot() {
        auto* go = engine::GameObject::Create(world(), "Firebase");
        config = go->AddComponent<RemoteConfigManager>();
        firebase = go->AddComponent<FirebaseManager>();
        firebase->_remoteConfigManager = config;
    }
    // Counts the fetches the SDK journal has recorded so far, successful or not.
    size_t Fetches() { return sdks().remoteConfig.journal().CountCalls("FetchAsync"); }
    RemoteConfigManager* config = nullptr;
    FirebaseManager* firebase = nullptr;
};

TEST_F(FirebaseTest, FiveUnavailableChecksGiveUpWithoutFetching) {
    // One queued result for each of the five tries; a sixth check would show up in the call count
    // below.
    sdks().analytics.QueueDependencyChecks(std::vector<Dep>(5, Dep::Unavailable(Status::UnavailableOther)));
    Boot();
    // Four waits of 3 s make 12 s, so 20 s covers all the tries and leaves time in which an
    // unwanted sixth would start.
    StepSeconds(20);
    std::vector<std::string> expected;
    for (int t = 1; t <= 5; ++t) {
        expected.push_back("========== Firebase dependencies not available: UnavailableOther (try " + std::to_string(t) + ")");
        // The last failure announces no retry, so five failures give nine lines: five reports and
        // four retry notices.
        if (t < 5) expected.push_back("========== Retrying Init Firebase in 3s");
    }
    EXPECT_EQ(log.Errors(), expected);
    EXPECT_EQ(Fetches(), 0u);
    EXPECT_FALSE(log.Contains("Fetching data..."));
    EXPECT_FALSE(firebase->IsInitialized());
    EXPECT_EQ(sdks().analytics.journal().CountCalls("CheckAndFixDependenciesAsync"), 5u);
}

TEST_F(FirebaseTest, RetriesWaitInGameTime) {
    sdks().analytics.QueueDependencyChecks({Dep::Unavailable(Status::UnavailableUpdating)});
    Boot();
    // Half a second is enough for the first check to fail and for the 3 s wait to begin.
    StepSeconds(0.5f);
    world().set_timeScale(0);
    // Ten seconds of stepping with game time stopped would be more than enough for a retry that
    // waited in real time.
    StepSeconds(10);
    EXPECT_EQ(sdks().analytics.journal().CountCalls("CheckAndFixDependenciesAsync"), 1u);
    world().set_timeScale(1);
    // Part of the wait may have passed before the stop, so 3 s of running game time is enough to
    // finish it and make the second check.
    StepSeconds(3);
    EXPECT_EQ(sdks().analytics.journal().CountCalls("CheckAndFixDependenciesAsync"), 2u);
}

TEST_F(FirebaseTest, SuccessOnTheThirdTryStartsExactlyOneFetch) {
    // The three tries take three different paths: a failed check, a completed check with a bad
    // status, and success. The first carries an inner message, which is the one logged.
    sdks().analytics.QueueDependencyChecks({Dep::Failure("outer", std::string("missing play services")),
                                            Dep::Unavailable(Status::UnavailableMissing), Dep::Available()});
    Boot();
    // Two waits of 3 s take 6 s, which leaves time for the fetch and for any surplus one to
    // appear.
    StepSeconds(10);
    EXPECT_TRUE(firebase->IsInitialized());
    EXPECT_EQ(Fetches(), 1u);
    // The ready message is expected among the errors too, because the manager writes its success
    // at that level.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "========== Firebase Dependency check failed (try 1): missing play services",
                                "========== Retrying Init Firebase in 3s",
                                "========== Firebase dependencies not available: UnavailableMissing (try 2)",
                                "========== Retrying Init Firebase in 3s",
                                "========== Firebase is ready!",
                            }));
    EXPECT_EQ(log.Logs(), (std::vector<std::string>{"Fetching data..."}));  // plain, without the prefix
    // The count covers all three tries, so the two failed ones must not have asked for the
    // instance.
    EXPECT_EQ(sdks().analytics.journal().CountCalls("DefaultInstance"), 1u);
}

TEST_F(FirebaseTest, FailureMessageIsTheInnerOneWhenItHasOne) {
    // The first failure has no inner message, so its outer text has to be logged.
    sdks().analytics.QueueDependencyChecks({Dep::Failure("outer only"), Dep::Failure("outer", std::string(""))});
    Boot();
    // Setting the limit after Boot still works because no frame has run yet. With two tries there
    // is one retry notice, and the second failure ends the run.
    firebase->maxRetryCount = 2;
    StepSeconds(5);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"========== Firebase Dependency check failed (try 1): outer only",
                                                      "========== Retrying Init Firebase in 3s",
                                                      "========== Firebase Dependency check failed (try 2): outer"}));
}

TEST_F(FirebaseTest, AManagerCreatedOnTheFlyLogsItsMissingReferenceInsteadOfFetching) {
    // Instance() finds no manager in the scene and creates one, so nothing has set its reference
    // to the remote configuration manager.
    FirebaseManager& made = FirebaseManager::Instance();
    StepSeconds(1);
    // No check result was queued, and the SDK then reports success. Initialization therefore
    // completes, and only the fetch is given up because of the missing reference.
    EXPECT_TRUE(made.IsInitialized());
    EXPECT_EQ(Fetches(), 0u);
    EXPECT_TRUE(log.Contains(
        "========== FirebaseManager has no _remoteConfigManager: set it on the instance in the boot scene"));
}

// ---- Remote values ----

class RemoteValuesTest : public FirebaseTest {
protected:
    void FetchWith(std::vector<std::pair<std::string, std::string>> server) {
        // Server values are set before Boot, so the one fetch that the boot starts can already see
        // them.
        for (auto& [k, v] : server) sdks().remoteConfig.SetServerValue(k, v);
        Boot();
        // Two seconds cover the dependency check, the fetch and the storing of the values.
        StepSeconds(2);
    }
};

TEST_F(RemoteValuesTest, TheBuiltInDefaults) {
    // Nothing is booted here: the getters are static and return the values the fixture's reset put
    // in place.
    EXPECT_TRUE(RemoteConfigManager::inter_on_off());
    EXPECT_TRUE(RemoteConfigManager::mrec_on_off());
    EXPECT_TRUE(RemoteConfigManager::banner_on_off());
    EXPECT_TRUE(RemoteConfigManager::app_open_ad_on_off());
    EXPECT_EQ(RemoteConfigManager::inter_capping(), 15);
    EXPECT_TRUE(RemoteConfigManager::mrec_collap_on_off());
    EXPECT_EQ(RemoteConfigManager::mrec_collap_show_time(), 5);
    EXPECT_EQ(RemoteConfigManager::mrec_collap_reload_time(), 15);
    EXPECT_TRUE(RemoteConfigManager::native_on_off());
    EXPECT_TRUE(RemoteConfigManager::native_inter_on_off());
}

TEST_F(RemoteValuesTest, ServerSettingOnlyInterCappingLeavesTheOthers) {
    FetchWith({{"inter_capping", "30"}});
    // The other nine values have no server entry and must come through the fetch unchanged. The
    // defaults sent to the SDK still say 15, so they were sent before the server's 30 was stored.
    EXPECT_EQ(RemoteConfigManager::inter_capping(), 30);
    EXPECT_TRUE(RemoteConfigManager::inter_on_off());
    EXPECT_TRUE(RemoteConfigManager::mrec_on_off());
    EXPECT_TRUE(RemoteConfigManager::banner_on_off());
    EXPECT_TRUE(RemoteConfigManager::app_open_ad_on_off());
    EXPECT_TRUE(RemoteConfigManager::mrec_collap_on_off());
    EXPECT_EQ(RemoteConfigManager::mrec_collap_show_time(), 5);
    EXPECT_EQ(RemoteConfigManager::mrec_collap_reload_time(), 15);
    EXPECT_TRUE(RemoteConfigManager::native_on_off());
    EXPECT_TRUE(RemoteConfigManager::native_inter_on_off());
    // The current values went to the SDK as its defaults, switches as booleans, numbers as integers.
    EXPECT_EQ(sdks().remoteConfig.journal().Calls("SetDefaultsAsync"),
              (std::vector<std::string>{"SetDefaultsAsync(inter_on_off=true, mrec_on_off=true, banner_on_off=true, "
                                        "app_open_ad_on_off=true, inter_capping=15, mrec_collap_on_off=true, "
                                        "mrec_collap_show_time=5, mrec_collap_reload_time=15, native_on_off=true, "
                                        "native_inter_on_off=true)"}));
}

TEST_F(RemoteValuesTest, SwitchesAndTimesFromTheServer) {
    FetchWith({{"inter_on_off", "false"}, {"native_inter_on_off", "false"}, {"mrec_collap_show_time", "8"},
               {"mrec_collap_reload_time", "40.5"}});
    EXPECT_FALSE(RemoteConfigManager::inter_on_off());
    EXPECT_FALSE(RemoteConfigManager::native_inter_on_off());
    // The banner switch has no server entry, so it shows that turning two switches off does not
    // touch the rest.
    EXPECT_TRUE(RemoteConfigManager::banner_on_off());
    EXPECT_EQ(RemoteConfigManager::mrec_collap_show_time(), 8);
    // Times are cut to whole numbers like the capping: 40.5 is stored as 40.
    EXPECT_EQ(RemoteConfigManager::mrec_collap_reload_time(), 40);
}

// One row of the table: the text the server sends and the whole number expected afterwards.
struct NumberCase {
    const char* server;
    int32_t stored;
};
// Joins the fixture with the row parameter, so each row gets a fresh world and values reset to the
// defaults.
class RemoteNumberTable : public RemoteValuesTest, public ::testing::WithParamInterface<NumberCase> {};

// Numbers are cut toward zero; out-of-range values clamp; a value that is not a number keeps the
// previous one.
TEST_P(RemoteNumberTable, InterCappingIsStoredAs) {
    FetchWith({{"inter_capping", GetParam().server}});
    EXPECT_EQ(RemoteConfigManager::inter_capping(), GetParam().stored) << GetParam().server;
}
// Cutting toward zero makes -3.7 into -3, where rounding down would give -4. 1e20 does not fit 32
// bits and ends at INT_MAX, as does infinity. "nan" leaves the default of 15 in place, but "abc"
// is stored as 0, so only a NaN keeps the previous value.
INSTANTIATE_TEST_SUITE_P(Cases, RemoteNumberTable,
                         ::testing::Values(NumberCase{"20.9", 20}, NumberCase{"-3.7", -3}, NumberCase{"0", 0},
                                           NumberCase{"1e20", INT_MAX}, NumberCase{"-1e20", INT_MIN},
                                           NumberCase{"inf", INT_MAX}, NumberCase{"nan", 15}, NumberCase{"abc", 0}));

TEST_F(RemoteValuesTest, PendingFetchIsOnlyLogged) {
    sdks().remoteConfig.QueueFetches({{RC::FetchStatus::Pending}});
    Boot();
    StepSeconds(5);
    EXPECT_TRUE(log.Contains("========== Latest Fetch call still pending."));
    // A failed fetch would have been repeated after 1 s; a pending one is not, so the count is
    // still 1 after 5 s.
    EXPECT_EQ(Fetches(), 1u);
    EXPECT_EQ(RemoteConfigManager::inter_capping(), 15);
}

// ---- The fetch retry ----

class FetchRetryTest : public ServicesTest {
protected:
    // There is no Firebase manager in this scene, so a fetch starts only when a test calls
    // FetchAndActivate itself.
    void SetUp() override {
        auto* go = engine::GameObject::Create(world(), "Config");
        config = go->AddComponent<RemoteConfigManager>();
        // Notes the moment each retry is announced. Delays are measured from that line, so the
        // time the failed fetch itself took does not count.
        listener_ = engine::LogSink::AddListener([this](const engine::LogLine& l) {
            if (l.text.rfind("========== Retry fetch in ", 0) == 0) retryLineAt.push_back(world().unscaledTime());
        });
    }
    // The listener captures this fixture, so it must be gone before the fixture is; a later log
    // line would otherwise call into a dead object.
    void TearDown() override { engine::LogSink::RemoveListener(listener_); }

    // Steps until `seconds` of real time passed, noting the moment of every fetch.
    void Run(float seconds, float dt = services_test::kDt) {
        const double end = world().unscaledTime() + seconds;
        // The small tolerance absorbs rounding in the summed step times, which could otherwise
        // cost one more step.
        while (world().unscaledTime() < end - 1e-9) {
            // Fetches are noted after the step in which they happen, so their times are exact only
            // to one dt. The inner loop adds one entry for each new fetch, even if several fall
            // into one step.
            world().Step(dt);
            while (sdks().remoteConfig.journal().CountCalls("FetchAsync") > fetchAt.size()) fetchAt.push_back(world().unscaledTime());
        }
    }

    RemoteConfigManager* config = nullptr;
    std::vector<double> fetchAt, retryLineAt;
    int listener_ = 0;
};

TEST_F(FetchRetryTest, ThreeFailedFetchesAreRetriedAfter1_2And4SecondsOfRealTime) {
    // Only three failures are queued, so the fourth fetch succeeds and ends the chain.
    sdks().remoteConfig.QueueFetches(std::vector<RC::FetchResult>(3, {RC::FetchStatus::Failure, 0.0}));
    world().set_timeScale(0);  // the retry waits in real time
    config->FetchAndActivate();
    // The first fetch happens outside Run, so its time is entered by hand; Run would otherwise
    // date it one step late.
    fetchAt.push_back(world().unscaledTime());
    Run(10);
    // One first fetch and three retries; index i + 1 is therefore the fetch that answers retry
    // line i.
    ASSERT_EQ(fetchAt.size(), 4u);
    ASSERT_EQ(retryLineAt.size(), 3u);
    const double expected[] = {1, 2, 4};
    // A wait can end only on a frame boundary, so one and a half frames of difference are allowed.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(fetchAt[i + 1] - retryLineAt[i], expected[i], 1.5 * services_test::kDt) << i;
    std::vector<std::string> retries;
    // Keeps only the failure and retry lines, so other errors written along the way do not matter
    // to the comparison.
    for (auto& e : log.Errors())
        if (e.find("Retry") != std::string::npos || e.find("Fetch failed") != std::string::npos) retries.push_back(e);
    EXPECT_EQ(retries, (std::vector<std::string>{"========== Fetch failed.", "========== Retry fetch in 1s", "========== Fetch failed.",
                                                 "========== Retry fetch in 2s", "========== Fetch failed.",
                                                 "========== Retry fetch in 4s"}));
}

TEST_F(FetchRetryTest, TheRetryDelayStopsGrowingAtOneHour) {
    // Twelve failures reach 2048 s by doubling. The next doubling would be 4096 s and is cut to
    // 3600 s, and the fourteenth failure shows that it stays there.
    sdks().remoteConfig.QueueFetches(std::vector<RC::FetchResult>(14, {RC::FetchStatus::Failure, 0.0}));
    config->FetchAndActivate();
    // The waits add up to 4095 + 2 * 3600 = 11295 s. The run lasts 19002 s in steps of one second,
    // which leaves room for fetch times and late step boundaries.
    Run(2 * 4096 + 3 * 3600 + 10, 1.0f);
    // The prefix searched for is 26 characters long, so cutting it off leaves just the delay, such
    // as "64s".
    std::vector<std::string> delays;
    for (auto& e : log.Errors())
        if (e.rfind("========== Retry fetch in ", 0) == 0) delays.push_back(e.substr(26));
    EXPECT_EQ(delays, (std::vector<std::string>{"1s", "2s", "4s", "8s", "16s", "32s", "64s", "128s", "256s", "512s", "1024s",
                                                "2048s", "3600s", "3600s"}));
}

TEST_F(FetchRetryTest, TheRetryEndsWithItsComponent) {
    sdks().remoteConfig.QueueFetches({{RC::FetchStatus::Failure, 0.0}});
    config->FetchAndActivate();
    // Long enough for the fetch to fail and announce its retry, but shorter than the 1 s wait, so
    // the retry is still waiting when its object is destroyed.
    Run(0.2f);
    ASSERT_EQ(retryLineAt.size(), 1u);
    engine::Destroy(&config->gameObject());
    // Runs well past the 1 s delay; a wait that outlived its component would show up as a second
    // fetch.
    Run(3);
    EXPECT_EQ(sdks().remoteConfig.journal().CountCalls("FetchAsync"), 1u);
    EXPECT_EQ(log.Count("Fetching data..."), 1u);
}

}  // namespace
