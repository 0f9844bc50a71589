#pragma once
// The collapsible medium rectangle of the home and in-game screens: shown inside its panel for
// mrec_collap_show_time seconds, collapsed for mrec_collap_reload_time seconds, again and again
// until HideAd(true). It shows and hides the rectangle through the facade.
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/task.h"
#include "platform/ui/button.h"
#include "src/services/Ads/AdsServices.h"

class MrecCollapController : public KorvelService::Singleton<MrecCollapController> {
public:
    // Set in the editor.
    engine::Ref<engine::GameObject> _viewObj;
    engine::Ref<engine::Button> _closeBtn;

    static constexpr float kShowDelaySeconds = 0.15f;

    // After 150 ms of real time: the panel and the rectangle (Bottom without the banner, Custom
    // with it), then the collapse timer.
    void ShowAd(bool withoutBanner);
    // Collapses the panel; with stopReload false the next show is scheduled, with true the cycle
    // stops (a show still waiting its 150 ms is called off too).
    void HideAd(bool stopReload);

    void OnEnable() override;
    void OnDisable() override;

    bool hideTimerRunning() const;
    bool reshowTimerRunning() const;

private:
    static engine::Task<> ShowAfterDelay(engine::Ref<MrecCollapController> self, bool withoutBanner,
                                         engine::CancellationToken ct);
    void StartHideTimer();
    engine::Routine HideAfter(float seconds);
    engine::Routine ReshowAfter(float seconds);
    void OnCloseClicked();

    bool canReload = true;
    engine::RoutineHandle _hideTimer;
    engine::RoutineHandle _reshowTimer;
    // Cancelled by HideAd(true): the shows still waiting their 150 ms.
    engine::CancellationTokenSource _pendingShows;
};
