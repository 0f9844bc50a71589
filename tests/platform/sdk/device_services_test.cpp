// Attribution, notifications, toast and the device date.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/sdk/device_date.h"
#include "platform/sdk/sdk.h"

namespace {

using Attribution = sdk::AttributionSdk;

TEST(AttributionSdk, KeepsEventsAndRevenueInOrderAndCanFail) {
    engine::World world;
    auto& af = Attribution::Of(world);
    af.SendEvent("af_inters_logicgame", std::nullopt);
    // The parameters are given with b before a, so that a store which sorted them would be
    // noticed.
    af.LogAdRevenue({"AppLovin", Attribution::MediationNetwork::ApplovinMax, "USD", 0.0123}, {{"b", "2"}, {"a", "1"}});
    // Revenue is kept apart from the events: after one call of each kind, both lists hold one
    // entry.
    ASSERT_EQ(af.Events().size(), 1u);
    // An event sent without values keeps them absent, which is distinct from an empty set of
    // values.
    EXPECT_FALSE(af.Events()[0].values.has_value());
    ASSERT_EQ(af.Revenues().size(), 1u);
    EXPECT_EQ(af.Revenues()[0].additionalParameters, (sdk::TextMap{{"b", "2"}, {"a", "1"}}));  // given order kept
    EXPECT_EQ(af.journal().Entries(),
              (std::vector<std::string>{"SendEvent(af_inters_logicgame)", "LogAdRevenue(AppLovin, ApplovinMax, USD, 0.0123)"}));
    af.SetSendFailure("offline");
    EXPECT_THROW(af.SendEvent("x", std::nullopt), std::runtime_error);
}

TEST(NotificationSdk, PermissionChannelsAndSchedule) {
    engine::World world;
    auto& n = sdk::NotificationSdk::Of(world);
    const std::string p = sdk::NotificationSdk::kPostNotificationsPermission;
    EXPECT_FALSE(n.HasUserAuthorizedPermission(p));
    // The permission is granted within the call; no step is needed before it is read again.
    n.RequestUserPermission(p);
    EXPECT_TRUE(n.HasUserAuthorizedPermission(p));
    n.RegisterNotificationChannel({"default_channel", "Default Channel", sdk::NotificationSdk::Importance::Default, "d"});
    n.SendNotification({"T", "X", sdk::LocalSeconds(2025, 8, 10, 10, 15)}, "default_channel");
    EXPECT_EQ(n.ScheduledNotifications().size(), 1u);
    n.CancelAllNotifications();
    EXPECT_TRUE(n.ScheduledNotifications().empty());
    // Cancelling empties the schedule but not the journal, which still tells what was sent.
    EXPECT_EQ(n.journal().Calls("SendNotification"),
              (std::vector<std::string>{"SendNotification(T, X, 2025-08-10 10:15:00, default_channel)"}));
}

TEST(ToastSdk, ShowsOnlyOnAndroid) {
    engine::World world;
    auto& t = sdk::ToastSdk::Of(world);
    // MakeText takes the activity by reference, so the pointer has to be checked before it is
    // followed.
    ASSERT_NE(t.CurrentActivity(), nullptr);
    t.Show(t.MakeText(*t.CurrentActivity(), "hi", sdk::ToastSdk::LENGTH_SHORT));
    EXPECT_EQ(t.Shown(), (std::vector<sdk::ToastSdk::Toast>{{"hi", sdk::ToastSdk::LENGTH_SHORT}}));
    // The platform is read at each call, so changing it in a running world takes the activity
    // away.
    world.settings().platform = engine::RuntimePlatform::LinuxPlayer;
    EXPECT_EQ(t.CurrentActivity(), nullptr);
}

TEST(LocalDate, CalendarArithmeticAndText) {
    auto d = sdk::LocalDate::Parse("2024-02-28");
    ASSERT_TRUE(d.has_value());
    // 2024 is a leap year: one day after 28 February is the 29th, and two days after is 1 March.
    EXPECT_EQ(d->AddDays(1).ToString(), "2024-02-29");
    EXPECT_EQ(d->AddDays(2).ToString(), "2024-03-01");
    // 28 February is day 59 of 366, so 307 days remain in 2024, and one more reaches 1 January:
    // 308.
    EXPECT_EQ((sdk::LocalDate{2025, 1, 1}.DaysSince(*d)), 308);
    // Parsing demands padded fields, a date that exists, and nothing after it: 2023 has no 29
    // February, and a trailing letter spoils a good date.
    for (const char* bad : {"", "2024-2-28", "2023-02-29", "2024-13-01", "abcd-ef-gh", "2024-02-28x"})
        EXPECT_FALSE(sdk::LocalDate::Parse(bad).has_value()) << bad;
    // 75 minutes carry over into the hour: 10:75 becomes 11:15.
    EXPECT_EQ(sdk::FormatLocalSeconds(sdk::LocalSeconds(2025, 8, 10, 10, 75)), "2025-08-10 11:15:00");
}

TEST(LocalDate, TodayFollowsTheWorldsClock) {
    engine::World world;
    // One second before midnight, so the two half-second steps below bring the next day.
    world.settings().startLocalTime = sdk::LocalSeconds(2026, 3, 4, 23, 59, 59);
    EXPECT_EQ(sdk::LocalDate::Today(world).ToString(), "2026-03-04");
    world.StepSeconds(1.0f, 0.5f);
    EXPECT_EQ(sdk::LocalDate::Today(world).ToString(), "2026-03-05");
}

}  // namespace
