/*
 * Converts a channel type to its name, or to decimal digits when unlisted: 7 gives "7".
 */
#include "src/services/Notification/NotificationData.h"

std::string ToString(ChannelType type) {
    switch (type) {
        case ChannelType::TEST1_5: return "TEST1_5";
        case ChannelType::TEST2_6: return "TEST2_6";
        case ChannelType::TEST3_7: return "TEST3_7";
    }
    return std::to_string(static_cast<int32_t>(type));
}
