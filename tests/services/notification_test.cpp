/*
 * Drives the notification components through changes of application focus and reads the results
 * from the simulated SDK's journal, channels and schedule. Records are registered on the Android
 * component; when focus is lost, the manager cancels what is scheduled and then schedules one
 * notification for each record. Expected times are fixed local dates counted from 10:15, one
 * minute further for each record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/device_date.h"
#include "services_world.h"
#include "src/services/Notification/AndroidNotifications.h"
#include "src/services/Notification/NotificationManager.h"

namespace {

class NotificationTest : public services_test::ServicesTest {
protected:
    // Wires the two components by hand, as a boot scene would; the manager reaches the records
    // only through this reference.
    void SetUp() override {
        auto* go = engine::GameObject::Create(world(), "Notifications");
        android = go->AddComponent<AndroidNotifications>();
        manager = go->AddComponent<NotificationManager>();
        manager->_androidNotifications = android;
        manager->_notificationDatas = std::make_shared<NotificationsData>();
    }
    sdk::NotificationSdk& service() { return sdks().notifications; }
    AndroidNotifications* android = nullptr;
    NotificationManager* manager = nullptr;
};

TEST_F(NotificationTest, LosingFocusWithNoRecordOnlyCancels) {
    // Sent straight to the SDK, so there is something to cancel although no record was registered.
    service().SendNotification({"old", "old", 0}, "default_channel");
    world().SendApplicationFocus(false);
    EXPECT_TRUE(service().ScheduledNotifications().empty());
    EXPECT_EQ(service().journal().CountCalls("CancelAllNotifications"), 1u);
}

TEST_F(NotificationTest, GainingFocusDoesNothing) {
    world().SendApplicationFocus(true);
    // An empty journal means not even a cancel was sent.
    EXPECT_TRUE(service().journal().Entries().empty());
}

TEST_F(NotificationTest, RegisteredRecordsAreScheduledOnEveryLossOfFocus) {
    android->RegisterNotificationChannel({ChannelType::TEST2_6, "title", "text"});
    android->RegisterNotificationChannel({ChannelType::TEST3_7, "title", "text"});
    // Both registrations use the same channel id, so one channel is left, with the later record's
    // type as its description.
    EXPECT_EQ(service().Channels(), (std::vector<sdk::NotificationSdk::Channel>{
                                        {"default_channel", "Default Channel", sdk::NotificationSdk::Importance::Default, "TEST3_7"}}));
    world().SendApplicationFocus(false);
    world().SendApplicationFocus(false);
    auto scheduled = service().ScheduledNotifications();
    ASSERT_EQ(scheduled.size(), 2u);  // cancelled before scheduling again
    // Title and text come from the record's position, not from the "title" and "text" registered
    // above. Position 0 fires at 10:15 and position 1 at 10:16.
    EXPECT_EQ(scheduled[0].notification,
              (sdk::NotificationSdk::Notification{"Test 0", "Noti 0", sdk::LocalSeconds(2025, 8, 10, 10, 15)}));
    EXPECT_EQ(scheduled[1].notification,
              (sdk::NotificationSdk::Notification{"Test 1", "Noti 1", sdk::LocalSeconds(2025, 8, 10, 10, 16)}));
    EXPECT_EQ(scheduled[1].channelId, "default_channel");
}

TEST_F(NotificationTest, MinutesPastTheHourCarryOver) {
    // Record 45 is due at 10:15 plus 45 minutes. That is minute 60, which must become 11:00, so 46
    // records are the fewest that reach the carry.
    for (int i = 0; i < 46; ++i) android->RegisterNotificationChannel({ChannelType::TEST1_5, "", ""});
    world().SendApplicationFocus(false);
    auto scheduled = service().ScheduledNotifications();
    ASSERT_EQ(scheduled.size(), 46u);
    EXPECT_EQ(sdk::FormatLocalSeconds(scheduled[45].notification.FireTime), "2025-08-10 11:00:00");
}

TEST_F(NotificationTest, PermissionIsRequestedOnlyWhenMissing) {
    android->RequestAuthorization();
    // The first request settled the permission, so this one must not ask the user again.
    android->RequestAuthorization();
    EXPECT_EQ(service().journal().CountCalls("RequestUserPermission"), 1u);
}

TEST_F(NotificationTest, WithoutItsAndroidComponentItStillCancelsAndSaysWhy) {
    manager->_androidNotifications = nullptr;
    world().SendApplicationFocus(false);
    // The cancel comes before the reference is checked, so old notifications go even when new ones
    // cannot be scheduled.
    EXPECT_EQ(service().journal().CountCalls("CancelAllNotifications"), 1u);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "========== NotificationManager has no _androidNotifications: set it on the instance in the boot scene"}));
}

}  // namespace
