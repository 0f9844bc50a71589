#pragma once
// The records of local notifications edited in the editor, and the asset that lists them.
#include <cstdint>
#include <string>
#include <vector>

// The number after the underscore is read as a minute (AndroidNotifications::GetDateTime).
enum class ChannelType : int32_t { TEST1_5 = 0, TEST2_6 = 1, TEST3_7 = 2 };

// "TEST1_5"...; the number for a value outside the enumeration.
std::string ToString(ChannelType type);

struct NotificationData {
    ChannelType channelType = ChannelType::TEST1_5;
    std::string title;
    std::string descriptions;
};

class NotificationsData {
public:
    std::vector<NotificationData> notificationDatas;  // set in the editor

    const std::vector<NotificationData>& GetData() const { return notificationDatas; }
};
