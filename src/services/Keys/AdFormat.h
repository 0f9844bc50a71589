#pragma once
// The advertisement formats of the service framework. Their names are also written as text (event
// names, revenue records, log messages), so they are spelled exactly.
#include <cstdint>
#include <string>

enum class AdFormat : int32_t {
    INTER = 0,         // the mediation network's interstitial
    REWARD = 1,        // the mediation network's rewarded advertisement
    BANNER = 2,        // the mediation network's banner
    MREC = 3,          // the mediation network's medium rectangle
    APP_OPEN = 4,      // the mediation network's app-open advertisement
    APP_OPEN_GAM = 5,  // the second network's app-open advertisement
    NATIVE = 6,        // the second network's native advertisement for the in-screen views
    INTER_GAM = 7,     // the second network's interstitial
    NATIVE_INTER = 8,  // the second network's native advertisement for the native interstitial
    DEV_KEY = 9,
};

// The format's name ("INTER_GAM"); the number for a value outside the enumeration.
std::string ToString(AdFormat format);
inline std::string AdFormatName(AdFormat format) { return ToString(format); }
