#pragma once
// The configuration asset that holds the advertisement unit ids, one entry per format, in the order
// the editor gives. Content builds it; the ids are never built into the program.
#include <string>
#include <vector>

#include "src/services/Keys/KeyAd.h"

class KeysData {
public:
    std::vector<KeyAd> dataKey;

    // The ID of the first entry of the format. Without such an entry: the error
    // "[KEY] <format> check key or format" and the empty text. An entry with an empty ID gives the
    // empty text silently.
    std::string GetAdKey(AdFormat format) const;
};
