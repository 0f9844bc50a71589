#pragma once
// The one place through which the game asks for advertisements: app-open, interstitial, rewarded,
// banner and medium rectangle. It gates them (remote switches, test mode, the interstitial capping,
// the "done_ad" mark), picks the network and the order of fall-backs, and fixes when the caller's
// continuation runs: an interstitial's continuation runs exactly once on every path, a rewarded
// action only on reward (or at once in test mode).
#include <functional>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "src/services/Ads/AdsPosition.h"
#include "src/services/Ads/AdsServices.h"
#include "src/services/Ads/ApplovinManager.h"
#include "src/services/Ads/GoogleMobileAdsManager.h"

class AdsManager : public KorvelService::Singleton<AdsManager> {
public:
    // Set in the editor.
    engine::Ref<ApplovinManager> _applonvinManager;
    engine::Ref<GoogleMobileAdsManager> _googleMobileAdsManager;
    bool _testMode = false;
    bool _testAd = false;

    // The placements the facade itself uses.
    static constexpr const char* kPlacementResume = "resume";
    static constexpr const char* kPlacementBackFill = "back_fill";
    static constexpr const char* kDoneAdKey = "done_ad";
    static constexpr float kResumeHoldOffSeconds = 2.0f;

    bool IsTestMode() const { return _testMode; }
    bool IsTestAd() const { return _testAd; }
    // Capping over, "done_ad" set, inter_on_off on and test mode off.
    bool CanShowInter() const;
    bool isDoneCapping() const { return _isDoneCapping; }
    bool canShowResumeAd() const { return _canShowResumeAd; }

    void Start() override;
    void OnApplicationPause(bool paused) override;

    void ShowAppOpenLoading(const std::string& placement, std::function<void()> continuation);
    void ShowAppOpenAd(const std::string& placement, std::function<void()> continuation);
    void ShowInter(const std::string& placement, std::function<void()> continuation);
    void ShowRewarded(const std::string& placement, std::function<void()> reward);
    void ShowBanner();
    void HideBanner();
    void ShowMREC(AdsPosition position);
    void HideMREC();
    void SetStartShowAd();
    void LoadAd();
    void HideAdResume();

private:
    bool IsDoneAd() const;
    void ResetCapping();
    engine::Routine CappingRoutine(float seconds);

    bool _isDoneCapping = false;
    engine::RoutineHandle _cappingRoutine;
    bool _canShowResumeAd = false;
};

// Never used by the game: runs its backup action only when backing up is not allowed.
class AdsBackup {
public:
    AdsBackup(bool canBackup, std::function<void()> onBackup) : _canBackup(canBackup), _onBackup(std::move(onBackup)) {}
    void ShowAdBackup() {
        if (!_canBackup && _onBackup) _onBackup();
    }

private:
    bool _canBackup;
    std::function<void()> _onBackup;
};
