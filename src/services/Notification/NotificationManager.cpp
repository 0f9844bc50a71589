/*
 * Connects application focus changes and the notification asset to the AndroidNotifications
 * component, which holds the registered list.
 */
#include "src/services/Notification/NotificationManager.h"

#include "platform/sdk/sdk.h"
#include "src/services/Core/Singleton.h"

void NotificationManager::OnApplicationFocus(bool focus) {
    if (focus) return;
    // Cancelling first keeps repeated focus losses from piling up copies of the same schedule. It
    // precedes the reference check, so old notifications are cleared even when
    // _androidNotifications is not set.
    sdk::NotificationSdk::Get().CancelAllNotifications();
    if (!KorvelService::RequireReference(static_cast<bool>(_androidNotifications), "NotificationManager",
                                         "_androidNotifications"))
        return;
    _androidNotifications->SendNotification();
}

void NotificationManager::ScheduledForNotifications() {
    if (!KorvelService::RequireReference(static_cast<bool>(_androidNotifications), "NotificationManager",
                                         "_androidNotifications"))
        return;
    _androidNotifications->RequestAuthorization();
    if (!_notificationDatas) return;
    for (const NotificationData& data : _notificationDatas->GetData()) _androidNotifications->RegisterNotificationChannel(data);
}
