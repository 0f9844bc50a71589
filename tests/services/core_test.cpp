// The singleton base, the log, the toast, the rating request and the number text form.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "services_world.h"
#include "src/services/Core/KorvelLog.h"
#include "src/services/Core/NumberText.h"
#include "src/services/Core/RatingApp.h"
#include "src/services/Core/ShowToastMessageAndroid.h"
#include "src/services/Core/Singleton.h"
#include "src/services/Tracking/AnalyticsManager.h"

namespace {

using services_test::ServicesTest;

// Both levels get the same prefix of ten equals signs and a space. The capture is compared as
// whole lines, so level, text and order all count.
TEST(KorvelLog, PrefixesEveryMessage) {
    engine::LogCapture log;
    KorvelLog::Log("MAX SDK Initialized");
    KorvelLog::LogError("[Inter] show failed");
    EXPECT_EQ(log.Lines(), (std::vector<engine::LogLine>{{engine::LogLevel::Log, "========== MAX SDK Initialized"},
                                                         {engine::LogLevel::Error, "========== [Inter] show failed"}}));
}

using SingletonTest = ServicesTest;

TEST_F(SingletonTest, FindsTheSceneInstanceAndCreatesNothing) {
    auto* go = engine::GameObject::Create(world(), "Services");
    auto* placed = go->AddComponent<AnalyticsManager>();
    // Adding the component does not register it: Exists() stays false until the first Instance()
    // call has searched the scene.
    EXPECT_FALSE(AnalyticsManager::Exists());
    EXPECT_EQ(&AnalyticsManager::Instance(), placed);
    EXPECT_TRUE(AnalyticsManager::Exists());
    // An object named after the type would mean that Instance() had created one instead of using
    // the placed one.
    EXPECT_EQ(engine::GameObject::Find("AnalyticsManager"), nullptr);
}

TEST_F(SingletonTest, CreatesOneObjectNamedAfterTheTypeWhenNoneExists) {
    AnalyticsManager& created = AnalyticsManager::Instance();
    EXPECT_EQ(created.gameObject().name(), "AnalyticsManager");
    // The second call has to return the same object, so the world still holds one component, not
    // two.
    EXPECT_EQ(&AnalyticsManager::Instance(), &created);
    EXPECT_EQ(world().FindObjectsOfType<AnalyticsManager>().size(), 1u);
}

TEST_F(SingletonTest, ResetSearchesAgainAndADestroyedInstanceIsReplaced) {
    AnalyticsManager& first = AnalyticsManager::Instance();
    auto* other = engine::GameObject::Create(world(), "Other")->AddComponent<AnalyticsManager>();
    // Reset drops the remembered instance but leaves the object alone, so the next Instance() has
    // two candidates to choose from.
    first.Reset();
    EXPECT_EQ(&AnalyticsManager::Instance(), &first);  // the first one in hierarchy order
    engine::Destroy(&first.gameObject());
    Step();
    // Nobody called Reset here: the destroyed instance alone makes Exists() false, and Instance()
    // then finds the survivor instead of creating a third.
    EXPECT_FALSE(AnalyticsManager::Exists());
    EXPECT_EQ(&AnalyticsManager::Instance(), other);
}

TEST(RequireReference, LogsTheMissingFieldOnly) {
    engine::LogCapture log;
    // The result is the condition passed in, so a caller can log and return early in one test.
    // Only the false case writes a line.
    EXPECT_TRUE(KorvelService::RequireReference(true, "FirebaseManager", "_remoteConfigManager"));
    EXPECT_FALSE(KorvelService::RequireReference(false, "FirebaseManager", "_remoteConfigManager"));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "========== FirebaseManager has no _remoteConfigManager: set it on the instance in the boot scene"}));
}

using ToastTest = ServicesTest;

TEST_F(ToastTest, ShowsAShortToastOnAndroidOnly) {
    ShowToastMessageAndroid::ShowMessage("Ads not ready yet!");
    // The first call has already shown its toast; after the switch the same call does nothing, so
    // one toast remains.
    world().settings().platform = engine::RuntimePlatform::LinuxPlayer;
    ShowToastMessageAndroid::ShowMessage("not shown");
    EXPECT_EQ(sdks().toast.Shown(), (std::vector<sdk::ToastSdk::Toast>{{"Ads not ready yet!", sdk::ToastSdk::LENGTH_SHORT}}));
}

TEST_F(ServicesTest, RatingRequestCompletesAtOnce) {
    // No frame is stepped, so the task must already be finished when it is returned.
    engine::Task<> t = RatingApp::StartRequestReview();
    EXPECT_TRUE(t.IsCompleted());
    EXPECT_FALSE(t.IsFaulted());
}

TEST(NumberText, DefaultTextFormOfNumbers) {
    struct Case {
        double value;
        const char* text;
    };
    // Small values turn to exponent form below 0.0001 and large ones at 1E+15, with at least two
    // exponent digits: 1e-4 stays "0.0001", 1e-5 becomes "1E-05".
    const Case cases[] = {
        {0.0123, "0.0123"}, {0.0015, "0.0015"}, {20.9, "20.9"},  {100, "100"},      {-2.5, "-2.5"},
        {0, "0"},           {1e-4, "0.0001"},   {1e-5, "1E-05"},    {1.5e-7, "1.5E-07"}, {1e15, "1E+15"}, {123456789012345, "123456789012345"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.text;
    EXPECT_EQ(NumberText(3.0f), "3");
    // A float needs its own short form: widened to double, 0.1f would show extra digits after 0.1.
    EXPECT_EQ(NumberText(0.1f), "0.1");
    // Floats switch to exponent form earlier than doubles: 1e7f already does, while the seven
    // digits of 1234567 stay plain.
    EXPECT_EQ(NumberText(1e7f), "1E+07");
    EXPECT_EQ(NumberText(1234567.0f), "1234567");
}

}  // namespace
