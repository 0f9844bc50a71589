#pragma once
// The mediation network's interstitial: loads by unit id, shows with a placement and runs the
// caller's action once when the interstitial closes or could not be displayed.
#include <functional>
#include <string>

#include "src/services/Ads/ApplovinEventBase.h"

class InterApplovinControl : public ApplovinEventBase {
public:
    // Called once when the interstitial is over: displayed is false when it could not be shown.
    using Closed = std::function<void(bool displayed)>;

    InterApplovinControl() : ApplovinEventBase(AdFormat::INTER) {}

    void InitAd();
    bool IsAdReady();
    // Stores the placement and the action, then shows. When nothing can be shown after all (the
    // advertisement went away since the ready test) the action runs at once.
    void ShowAd(const std::string& placement, Closed action);

    void OnAdHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo) override;
    void OnAdDisplayFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo, const AdInfo& adInfo) override;
    void OnAdLoadFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo) override;

    static constexpr float kReloadAfterFailureSeconds = 2.0f;

private:
    void Load();
    // Takes the stored action out before running it, so that no later report can run it again.
    void RunAction(bool displayed);

    Closed _action;
};
