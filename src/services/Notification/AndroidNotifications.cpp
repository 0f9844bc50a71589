/*
 * Keeps a list of registered records and, on request, schedules one notification for each of them.
 * A record enters the list only through RegisterNotificationChannel, so the channel has been
 * registered before SendNotification posts to it.
 */
#include "src/services/Notification/AndroidNotifications.h"

#include <cstdlib>
#include <string>

#include "platform/sdk/device_date.h"
#include "platform/sdk/sdk.h"

void AndroidNotifications::RequestAuthorization() {
    auto& service = sdk::NotificationSdk::Get();
    if (!service.HasUserAuthorizedPermission(sdk::NotificationSdk::kPostNotificationsPermission))
        service.RequestUserPermission(sdk::NotificationSdk::kPostNotificationsPermission);
}

void AndroidNotifications::RegisterNotificationChannel(const NotificationData& data) {
    // Appended without a check for duplicates: registering the same record twice leads to two
    // notifications.
    _notificationDatas.push_back(data);
    sdk::NotificationSdk::Channel channel;
    // The id is the same for every record; only the description varies, with the record's channel
    // type.
    channel.Id = ChannelId;
    channel.Name = ChannelName;
    channel.importance = sdk::NotificationSdk::Importance::Default;
    channel.Description = ToString(data.channelType);
    sdk::NotificationSdk::Get().RegisterNotificationChannel(channel);
}

void AndroidNotifications::SendNotification() {
    auto& service = sdk::NotificationSdk::Get();
    for (size_t i = 0; i < _notificationDatas.size(); ++i) {
        const std::string index = std::to_string(i);
        sdk::NotificationSdk::Notification n;
        n.Title = "Test " + index;
        n.Text = "Noti " + index;
        // Minutes past 59 carry into the next hour.
        n.FireTime = sdk::LocalSeconds(2025, 8, 10, 10, 15 + static_cast<int>(i), 0);
        service.SendNotification(n, ChannelId);
    }
}

int64_t AndroidNotifications::GetDateTime(ChannelType type) {
    const std::string name = ToString(type);
    const auto underscore = name.find('_');
    const int minute = underscore == std::string::npos ? 0 : std::atoi(name.c_str() + underscore + 1);
    return sdk::LocalSeconds(2025, 8, 10, 20, minute, 0);
}
