/*
 * Reads unit ids through a weak reference, locked for the length of each lookup.
 */
#include "src/services/Keys/KeyAds.h"

void KeyAds::Init(const std::shared_ptr<KeysData>& keysData) { _keysData = keysData; }

std::string KeyAds::Get(AdFormat format) {
    auto data = _keysData.lock();
    if (!data) return {};
    return data->GetAdKey(format);
}
