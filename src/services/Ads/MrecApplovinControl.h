#pragma once
// The mediation network's medium rectangle: created once at the bottom centre, then moved to a
// named position or to the custom point and shown, or hidden.
#include "src/services/Ads/AdsPosition.h"
#include "src/services/Ads/ApplovinEventBase.h"

class MrecApplovinControl : public ApplovinEventBase {
public:
    // The rectangle's size in density-independent pixels.
    static constexpr float MRECX_DP = 300;
    static constexpr float MRECY_DP = 250;

    MrecApplovinControl() : ApplovinEventBase(AdFormat::MREC) {}

    void InitAd();
    // Moves the rectangle (Bottom and any value outside the enumeration: bottom centre) and shows it.
    void ShowAd(AdsPosition position);
    void HideAd();

    void OnAdLoadFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo) override;

    // The custom point: the top-left corner, in density-independent pixels, of the rectangle
    // centred horizontally with its bottom edge 87 % of the screen height down from the top.
    // Computed once, at InitAd, from the screen size at that moment.
    float customX() const { return mrecBottomX; }
    float customY() const { return mrecBottomY; }

private:
    void ComputeCustomPosition();

    float mrecBottomX = 0;
    float mrecBottomY = 0;
    float screenDensity = 1;
};
