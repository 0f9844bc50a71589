#pragma once
// Local notifications on the Android notification service: the permission to post them, one channel
// per registered record, and the schedule of one notification per registered record.
#include <cstdint>
#include <vector>

#include "platform/engine/object.h"
#include "src/services/Notification/NotificationData.h"

class AndroidNotifications : public engine::Component {
public:
    static constexpr const char* ChannelId = "default_channel";
    static constexpr const char* ChannelName = "Default Channel";

    // Requests the permission to post notifications when it has not been granted.
    void RequestAuthorization();
    // Keeps the record and registers the channel "default_channel" for it.
    void RegisterNotificationChannel(const NotificationData& data);
    // Schedules "Test <i>" / "Noti <i>" for the i-th registered record, at 10:15 on 10 August 2025
    // plus i minutes, local time.
    void SendNotification();

    const std::vector<NotificationData>& registered() const { return _notificationDatas; }

private:
    // 10 August 2025 at 20 hours and the minute named by the channel type (local seconds).
    static int64_t GetDateTime(ChannelType type);

    std::vector<NotificationData> _notificationDatas;
};
