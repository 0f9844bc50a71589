#pragma once
// The producer of the native advertisements shown inside the game's screens.
#include "src/services/Ads/NativeProduceBase.h"

class NativeItemProduce : public NativeProduceBase<NativeItemProduce> {
public:
    void SetAdFormat() override { adFormat = AdFormat::NATIVE; }
};
