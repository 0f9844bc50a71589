/*
 * Finds a format's unit id by a linear search, so editor order decides between duplicate entries.
 */
#include "src/services/Keys/KeysData.h"

#include "src/services/Core/KorvelLog.h"

std::string KeysData::GetAdKey(AdFormat format) const {
    for (const KeyAd& key : dataKey)
        if (key.adFormat == format) return key.ID;
    KorvelLog::LogError("[KEY] " + ToString(format) + " check key or format");
    return {};
}
