/*
 * Keeps one world's granted permissions, channels and scheduled notifications in memory, with one
 * mutex guarding them all. Calls the game makes go into the journal before the lock is taken; the
 * scripting setters and the getters leave no entry. Sending stores whatever it is given, without
 * consulting the permissions or the channel list.
 */
#include "platform/sdk/notifications.h"

#include "platform/engine/world.h"
#include "platform/sdk/device_date.h"
#include "platform/sdk/sdk.h"

namespace sdk {

NotificationSdk::NotificationSdk(engine::World& world) : world_(world) {}

NotificationSdk& NotificationSdk::Get() { return Of(engine::World::Current()); }
NotificationSdk& NotificationSdk::Of(engine::World& world) { return SdkSystem::Of(world).notifications; }

bool NotificationSdk::HasUserAuthorizedPermission(const std::string& permission) {
    journal_.Record("HasUserAuthorizedPermission", {permission});
    std::lock_guard lock(mutex_);
    return granted_.count(permission) > 0;
}

void NotificationSdk::RequestUserPermission(const std::string& permission) {
    journal_.Record("RequestUserPermission", {permission});
    std::lock_guard lock(mutex_);
    // With grantOnRequest_ off a request changes nothing, so a permission granted earlier stays
    // granted.
    if (grantOnRequest_) granted_.insert(permission);
}

void NotificationSdk::RegisterNotificationChannel(const Channel& channel) {
    journal_.Record("RegisterNotificationChannel",
                    {channel.Id, channel.Name, std::to_string(static_cast<int>(channel.importance)), channel.Description});
    std::lock_guard lock(mutex_);
    // Id is the key: registering a known Id overwrites the whole entry in its old position, so the
    // list holds no duplicates.
    for (auto& c : channels_)
        if (c.Id == channel.Id) {
            c = channel;
            return;
        }
    channels_.push_back(channel);
}

void NotificationSdk::CancelAllNotifications() {
    journal_.Record("CancelAllNotifications");
    std::lock_guard lock(mutex_);
    // nextId_ is left alone, so ids are not reused: after 1 and 2 are cancelled the next
    // notification gets 3.
    scheduled_.clear();
}

int NotificationSdk::SendNotification(const Notification& n, const std::string& channelId) {
    journal_.Record("SendNotification", {n.Title, n.Text, FormatLocalSeconds(n.FireTime), channelId});
    std::lock_guard lock(mutex_);
    int id = nextId_++;
    scheduled_.push_back(Scheduled{id, channelId, n});
    return id;
}

void NotificationSdk::SetPermissionGranted(const std::string& permission, bool granted) {
    std::lock_guard lock(mutex_);
    if (granted) granted_.insert(permission);
    else granted_.erase(permission);
}

void NotificationSdk::SetGrantOnRequest(bool grant) {
    std::lock_guard lock(mutex_);
    grantOnRequest_ = grant;
}

std::vector<NotificationSdk::Channel> NotificationSdk::Channels() const {
    std::lock_guard lock(mutex_);
    // The copy is made under the lock, so the caller's list is unaffected by later calls.
    return channels_;
}

std::vector<NotificationSdk::Scheduled> NotificationSdk::ScheduledNotifications() const {
    std::lock_guard lock(mutex_);
    return scheduled_;
}

}  // namespace sdk
