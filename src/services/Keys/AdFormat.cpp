/*
 * Turns an advertisement format into the text used for it in events and logs.
 */
#include "src/services/Keys/AdFormat.h"

std::string ToString(AdFormat format) {
    switch (format) {
        case AdFormat::INTER: return "INTER";
        case AdFormat::REWARD: return "REWARD";
        case AdFormat::BANNER: return "BANNER";
        case AdFormat::MREC: return "MREC";
        case AdFormat::APP_OPEN: return "APP_OPEN";
        case AdFormat::APP_OPEN_GAM: return "APP_OPEN_GAM";
        case AdFormat::NATIVE: return "NATIVE";
        case AdFormat::INTER_GAM: return "INTER_GAM";
        case AdFormat::NATIVE_INTER: return "NATIVE_INTER";
        case AdFormat::DEV_KEY: return "DEV_KEY";
    }
    // Reached only by a number cast from outside the enumeration: 12 gives "12". Having no default
    // label lets compilers warn about a missing case.
    return std::to_string(static_cast<int32_t>(format));
}
