#pragma once
// Base of the second network's two full-screen controls (app-open and interstitial): the placement
// of the last show, the unit id, the growing load retry, and one virtual handler per notification
// of a loaded advertisement.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/sdk/ad_network.h"
#include "src/services/Keys/AdFormat.h"

class AdmobEventBase : public engine::Component {
public:
    virtual void OnAdClicked() {}
    virtual void OnAdFullScreenContentClosed() {}
    virtual void OnAdFullScreenContentOpened() {}
    virtual void OnAdImpressionRecorded() {}
    // Logs "OnAdFullScreenContentFailed " and the error's message.
    virtual void OnAdFullScreenContentFailed(const sdk::AdError& error);
    virtual void OnAdPaid(const sdk::AdValue& value) { (void)value; }

    const std::string& placementOfLastShow() const { return placement; }
    const std::string& unitId() const { return adKey; }
    int retryAttempt() const { return _retryAttempt; }

protected:
    // Waits (_retryAttempt + 1) * 2 seconds of game time, then runs the action and counts the
    // attempt. The count is never reset: 2 s, 4 s, 6 s... over the whole run, per control.
    void TryLoadAd(std::function<void()> action);

    // Subscribes and unsubscribes exactly the six handlers.
    void Subscribe(sdk::FullScreenAd& ad);
    void Unsubscribe(sdk::FullScreenAd& ad);
    // Lets go of a held advertisement: its handlers are removed at once; the SDK destroys it after
    // the notification being handled (if any) has returned.
    void Release(std::shared_ptr<sdk::FullScreenAd> ad);
    // Takes the stored action out and runs it (at most once per show).
    void RunAction();

    std::string placement;
    std::string adKey;
    bool keySet_ = false;
    // The continuation of the last show; cleared when it runs.
    std::function<void()> _action;

private:
    engine::Routine RetryRoutine(std::function<void()> action);

    int32_t _retryAttempt = 0;
    engine::RoutineHandle retryRoutine_;
};
