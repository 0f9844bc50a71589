#pragma once
// The static access point through which the network adapters read advertisement unit ids.
//
// KeyAds does not own the installed asset: whoever installed it (KeyHolder, from content) keeps it
// alive, and once that owner lets it go the ids read as empty, silently, as with no asset at all.
#include <memory>
#include <string>

#include "src/services/Keys/AdFormat.h"
#include "src/services/Keys/KeysData.h"

class KeyAds {
public:
    // Installs the asset, replacing any earlier one (nothing uninstalls).
    static void Init(const std::shared_ptr<KeysData>& keysData);
    // The installed asset's id of the format; the empty text when no asset is installed.
    static std::string Get(AdFormat format);

private:
    static inline std::weak_ptr<KeysData> _keysData;
};
