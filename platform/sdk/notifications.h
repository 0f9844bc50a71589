#pragma once
// The simulated Android local-notification service: the platform permission to post notifications,
// channels, cancelling all of the game's notifications, and scheduling one.
//
// Every call is recorded in journal(); channels and scheduled notifications are kept so that tests
// see what the device would show. By default the permission is not granted yet and a request grants
// it (the player accepts).
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/sdk/journal.h"

namespace engine {
class World;
}

namespace sdk {

class NotificationSdk {
public:
    static constexpr const char* kPostNotificationsPermission = "android.permission.POST_NOTIFICATIONS";

    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };
    struct Channel {
        std::string Id;
        std::string Name;
        Importance importance = Importance::Default;
        std::string Description;
        bool operator==(const Channel&) const = default;
    };
    struct Notification {
        std::string Title;
        std::string Text;
        int64_t FireTime = 0;  // local seconds since 1970 (see device_date.h)
        bool operator==(const Notification&) const = default;
    };
    struct Scheduled {
        int id = 0;
        std::string channelId;
        Notification notification;
    };

    explicit NotificationSdk(engine::World& world);
    static NotificationSdk& Get();
    static NotificationSdk& Of(engine::World& world);

    // ---- SDK calls ----
    bool HasUserAuthorizedPermission(const std::string& permission);
    void RequestUserPermission(const std::string& permission);
    void RegisterNotificationChannel(const Channel& channel);
    void CancelAllNotifications();
    // Returns the notification's id.
    int SendNotification(const Notification& notification, const std::string& channelId);

    // ---- Scripting ----
    void SetPermissionGranted(const std::string& permission, bool granted);
    void SetGrantOnRequest(bool grant);

    Journal& journal() { return journal_; }
    std::vector<Channel> Channels() const;
    std::vector<Scheduled> ScheduledNotifications() const;

private:
    engine::World& world_;
    Journal journal_;
    mutable std::mutex mutex_;
    std::set<std::string> granted_;
    bool grantOnRequest_ = true;
    std::vector<Channel> channels_;
    std::vector<Scheduled> scheduled_;
    int nextId_ = 1;
};

}  // namespace sdk
