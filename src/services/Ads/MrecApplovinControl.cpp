/*
 * Creates the rectangle and translates an AdsPosition into one of the SDK's anchors or a computed
 * point. InitAd has to run before ShowAd: it creates the view and fills in the custom point, which
 * is 0, 0 until then.
 */
#include "src/services/Ads/MrecApplovinControl.h"

#include "src/services/Ads/AdsServices.h"

using Position = sdk::MediationSdk::AdViewPosition;

void MrecApplovinControl::InitAd() {
    Sdk().CreateMRec(UnitId(), Position::BottomCenter);
    HookAdView(Sdk().MRec);
    ComputeCustomPosition();
}

void MrecApplovinControl::ComputeCustomPosition() {
    screenDensity = Sdk().GetScreenDensity();
    const float d = screenDensity;
    const auto& settings = world().settings();
    const float width = static_cast<float>(settings.screenWidth);
    const float height = static_cast<float>(settings.screenHeight);
    // Worked in pixels, then divided back. A width of 1080 at density 3 gives (540 - 450) / 3 =
    // 30.
    mrecBottomX = (width / 2 - (MRECX_DP / 2) * d) / d;
    // A height of 2400 at density 3 gives (2088 - 750) / 3 = 446; adding the 250 of the rectangle
    // puts its bottom edge at 696, which is 2088 pixels.
    mrecBottomY = (0.87f * height - MRECY_DP * d) / d;
}

void MrecApplovinControl::ShowAd(AdsPosition position) {
    KorvelLog::LogError("Show MREC " + AdsPositionName(position));
    // Read once, so that the move and the show address the same unit.
    const std::string unit = UnitId();
    switch (position) {
        case AdsPosition::Centered: Sdk().UpdateMRecPosition(unit, Position::Centered); break;
        case AdsPosition::Left: Sdk().UpdateMRecPosition(unit, Position::CenterLeft); break;
        case AdsPosition::Right: Sdk().UpdateMRecPosition(unit, Position::CenterRight); break;
        case AdsPosition::Custom: Sdk().UpdateMRecPosition(unit, mrecBottomX, mrecBottomY); break;
        default: Sdk().UpdateMRecPosition(unit, Position::BottomCenter); break;
    }
    // Shown after the move, so it does not first appear at its previous place.
    Sdk().ShowMRec(unit);
}

void MrecApplovinControl::HideAd() {
    KorvelLog::LogError("Hide MREC");
    Sdk().HideMRec(UnitId());
}

void MrecApplovinControl::OnAdLoadFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo) {
    ApplovinEventBase::OnAdLoadFailedEvent(adUnitId, errorInfo);
    // Adds an event carrying the error text to what the base reports; no new load is requested
    // here.
    AnalyticsManager::LogAdsEvent("MREC_AD", "MREC_OnAdLoadFailedEvent", errorInfo.Message);
}
