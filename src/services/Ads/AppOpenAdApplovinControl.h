#pragma once
// The mediation network's app-open advertisement. Kept for completeness: nothing starts it and
// nothing shows it (the game's app-open advertisement comes from the second network).
#include <memory>

#include "platform/engine/task.h"
#include "src/services/Ads/ApplovinEventBase.h"

class AppOpenAdApplovinControl : public ApplovinEventBase {
public:
    AppOpenAdApplovinControl() : ApplovinEventBase(AdFormat::APP_OPEN) {}

    void InitAd();
    // Completes once the advertisement is over (closed or failed to display); at once when the
    // unit is not ready.
    engine::Task<bool> ShowAd();

    void OnAdHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo) override;
    void OnAdDisplayFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo, const AdInfo& adInfo) override;
    void OnAdLoadFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo) override;

    static constexpr float kReloadAfterFailureSeconds = 2.0f;

private:
    struct Completion {
        bool done = false;
        bool result = false;
    };
    void Load();
    void Complete(bool result);

    // The pending completion of the running show, or none.
    std::shared_ptr<Completion> _appOpenAdTcs;
};
