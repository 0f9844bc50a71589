#pragma once
// The producer of the native advertisement shown by the native interstitial.
#include "src/services/Ads/NativeProduceBase.h"

class NativeInterProduce : public NativeProduceBase<NativeInterProduce> {
public:
    void SetAdFormat() override { adFormat = AdFormat::NATIVE_INTER; }
};
