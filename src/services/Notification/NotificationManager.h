#pragma once
// Whenever the game loses focus, cancels all of its notifications and schedules the registered ones
// again.
#include <memory>

#include "platform/engine/object.h"
#include "src/services/Notification/AndroidNotifications.h"
#include "src/services/Notification/NotificationData.h"

class NotificationManager : public engine::Component {
public:
    // Set in the editor.
    std::shared_ptr<NotificationsData> _notificationDatas;
    engine::Ref<AndroidNotifications> _androidNotifications;

    void OnApplicationFocus(bool focus) override;

private:
    // Asks for the permission and registers a channel for every record of the asset.
    void ScheduledForNotifications();
};
