#pragma once
// The win popup, shown by the level controller when the last step is done.
//
// Show plays SFX_Win and the flash: the flash fades in (0.5 s, InQuad), the content appears and
// the flash fades out (0.5 s, OutQuint); then SFX_Confetti, the confetti, and the next and replay
// buttons slide in from anchored x 1000 and -1000 to where they stand (0.8 s). The character
// camera draws from the show until a button's continuation switches it off; its render texture
// is released 1 s (game time) later.
//
// Each button asks for an interstitial at "next_level" and then raises its event (next:
// PlayNextLevelEvent, replay: ReplayEvent, home: BackHomeEvent). One button acts per showing of
// the popup: a tap while a button's interstitial or the level change is under way does nothing.
// Hiding the popup stops its show animation where it is: the rest never runs after the hide,
// and the buttons' slides are finished at once so that they stay at their places.
#include "platform/engine/object.h"
#include "platform/engine/task.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_particle.h"
#include "src/framework/EventBus/IEventBus.h"
#include "src/shell/Cameras/ICharCamera.h"
#include "src/shell/UI/Common/ServiceRef.h"
#include "src/shell/UI/Core/PopupBase.h"

namespace Pelmora {

class WinPopup : public PopupBase {
public:
    static constexpr const char* kPlacement = "next_level";
    static constexpr float kFlashSeconds = 0.5f;
    static constexpr float kSlideSeconds = 0.8f;
    static constexpr float kSlideFromX = 1000;
    static constexpr float kDisposeDelaySeconds = 1.0f;

    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _contentPanel;
    engine::Ref<engine::Button> _nextButton;
    engine::Ref<engine::Button> _replayButton;
    engine::Ref<engine::Button> _homeButton;
    engine::Ref<engine::UIParticle> _confettiFx;
    engine::Ref<engine::Image> _flashImage;
    engine::Ref<engine::Image> _screenshotImage;

    void Awake() override;
    void OnDestroy() override;
    void Show() override;
    void Hide() override;

private:
    enum class Leave { Next, Replay, Home };
    void OnNextClicked();
    void OnReplayClicked();
    void OnHomeClicked();
    void LeaveBy(Leave how);

    void PlayShowAnimation();
    void OnFlashIn();
    void OnFlashOut();
    void SlideIn(engine::Button* button, float fromX);
    void KillShowAnimation();
    static engine::Task<> SetActiveCharCamera(ServiceRef<ICharCamera> camera, bool isActive,
                                              engine::CancellationToken ct);

    ServiceRef<ICharCamera> _charCamera;
    bool _isLeaving = false;
};

}  // namespace Pelmora
