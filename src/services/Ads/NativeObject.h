#pragma once
// A native advertisement handed out by a producer, with the format it was loaded for.
#include <memory>

#include "platform/sdk/ad_network.h"
#include "src/services/Keys/AdFormat.h"

class NativeObject {
public:
    NativeObject(std::shared_ptr<sdk::NativeAd> nativeAd, ::AdFormat adFormat)
        : _nativeAd(std::move(nativeAd)), _adFormat(adFormat) {}

    const std::shared_ptr<sdk::NativeAd>& NativeAd() const { return _nativeAd; }
    ::AdFormat AdFormat() const { return _adFormat; }

private:
    std::shared_ptr<sdk::NativeAd> _nativeAd;
    ::AdFormat _adFormat;
};
