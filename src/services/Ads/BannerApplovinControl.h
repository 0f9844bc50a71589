#pragma once
// The mediation network's banner: created once at the bottom centre, then only shown and hidden.
// Its load failures are reported and not retried (the SDK loads it by itself).
#include "src/services/Ads/ApplovinEventBase.h"

class BannerApplovinControl : public ApplovinEventBase {
public:
    BannerApplovinControl() : ApplovinEventBase(AdFormat::BANNER) {}

    void InitAd();
    void ShowAd();
    void HideAd();
};
