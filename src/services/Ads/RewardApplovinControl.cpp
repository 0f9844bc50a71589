/*
 * Keeps a rewarded advertisement loaded and pays out its reward. InitAd hooks the events before
 * the first load, and every ending of a show (hidden or failed to display) loads the next one. The
 * reward action waits in rewardCompleted from ShowAd until the reward event takes it.
 */
#include "src/services/Ads/RewardApplovinControl.h"

#include "src/services/Ads/AdsServices.h"

void RewardApplovinControl::InitAd() {
    HookFullscreen(Sdk().Rewarded);
    Hook(this, Sdk().Rewarded.OnAdReceivedRewardEvent, &RewardApplovinControl::OnAdReceivedRewardEvent);
    Load();
}

void RewardApplovinControl::Load() { Sdk().LoadRewardedAd(UnitId()); }

bool RewardApplovinControl::IsAdReady() { return Sdk().IsRewardedAdReady(UnitId()); }

void RewardApplovinControl::ShowAd(const std::string& placement, std::function<void()> reward) {
    placment = placement;
    if (!Sdk().IsRewardedAdReady(UnitId())) {
        ShowToastMessageAndroid::ShowMessage("Ads not ready yet!");
        return;
    }
    // Replaces an action left over from a show that ended without a reward.
    rewardCompleted = std::move(reward);
    Sdk().ShowRewardedAd(UnitId());
}

void RewardApplovinControl::OnAdReceivedRewardEvent(const std::string&, const sdk::MediationSdk::Reward&,
                                                    const AdInfo&) {
    // Emptied before the call, so an action that itself calls ShowAd can store a new one without
    // it being wiped afterwards.
    std::function<void()> reward = std::move(rewardCompleted);
    rewardCompleted = nullptr;
    if (reward) reward();
}

void RewardApplovinControl::OnAdHiddenEvent(const std::string& adUnitId, const AdInfo& adInfo) {
    ApplovinEventBase::OnAdHiddenEvent(adUnitId, adInfo);
    Load();
}

void RewardApplovinControl::OnAdDisplayFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo,
                                                   const AdInfo& adInfo) {
    ApplovinEventBase::OnAdDisplayFailedEvent(adUnitId, errorInfo, adInfo);
    KorvelLog::LogError("REWARD SHOW FAILED");
    Load();
}

void RewardApplovinControl::OnAdLoadFailedEvent(const std::string& adUnitId, const ErrorInfo& errorInfo) {
    ApplovinEventBase::OnAdLoadFailedEvent(adUnitId, errorInfo);
    // A failed load waits 3 s before the next try, so repeated failures do not turn into a tight
    // loop of requests.
    AfterRealtime(kReloadAfterLoadFailureSeconds, [this] { Load(); });
    AnalyticsManager::LogAdsEvent("REWARDED_AD", "REWARDED_OnAdLoadFailedEvent", errorInfo.Message);
}
