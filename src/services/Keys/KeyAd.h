#pragma once
// One entry of the keys asset: the advertisement unit id of a format.
#include <string>

#include "src/services/Keys/AdFormat.h"

struct KeyAd {
    AdFormat adFormat = AdFormat::INTER;
    std::string ID;
};
