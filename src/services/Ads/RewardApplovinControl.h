#pragma once
// The mediation network's rewarded advertisement: shows with a placement and runs the reward
// action once when the reward is earned.
#include <functional>
#include <string>

#include "src/services/Ads/ApplovinEventBase.h"

class RewardApplovinControl : public ApplovinEventBase {
public:
    RewardApplovinControl() : ApplovinEventBase(AdFormat::REWARD) {}

    void InitAd();
    bool IsAdReady();
    // Without a ready advertisement: the toast "Ads not ready yet!" and nothing else (the reward
    // action never runs). Otherwise stores the action and shows.
    void ShowAd(const std::string& placement, std::function<void()> reward);

    void OnAdReceivedRewardEvent(const std::string& adUnitId, const sdk::MediationSdk::Reward& reward,
                                 const AdInfo& adInfo);
    void OnAdHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo) override;
    void OnAdDisplayFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo, const AdInfo& adInfo) override;
    void OnAdLoadFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo) override;

    static constexpr float kReloadAfterLoadFailureSeconds = 3.0f;

private:
    void Load();

    // The reward action of the last show; taken out when it runs, so a repeated reward report
    // cannot run it twice.
    std::function<void()> rewardCompleted;
};
