#pragma once
// LevelAdsPanel: the level's offer of a bonus for a rewarded advertisement. It slides up with a
// pulsing watch button and, two seconds later, a close button; the player's answer is raised as
// OnWatchAdsButtonClicked(true) when the advertisement was watched to its reward and (false) when
// the panel was closed.
//
//   Show()   activate, input off, put the panel kSlideDistance below its home (anchored Y), slide
//            home in kSlideDuration (OutBack); on arrival: input on, the watch button pulses (scale
//            +0.1 relative, 0.5 s each way, endless yoyo) and, kCloseButtonDelay of REAL time later
//            (the time scale does not touch it), the close button comes on and slides up from local
//            Y -500 to its place in 0.8 s (OutQuad).
//   Hide()   input off, the pulse stops (scale 1), slide to home - kSlideDistance in 0.5 s (InBack),
//            then deactivate.
//   Watch    vibrate 100 ms, SFX_Click, a rewarded advertisement at "unlock_item"; only on its
//            reward: the answer true, then Hide. Without a reward the panel stays up, and the
//            player may try again or close it.
//   Close    vibrate 100 ms, SFX_Click, the answer false, then Hide.
//
// The home (anchored position, depth 0) is taken once, at the first activation, whatever it is;
// the close button's place likewise. Each time the panel is switched on, or shown again while it
// was still leaving, its close button is hidden until its 2 s have passed.
//
// One answer per show: once an answer is raised, later taps and a reward that arrives late (after
// a close, or from a tap of an earlier show) raise nothing until the next Show, so a double tap or
// a second answer cannot reach a step twice. Show and Hide stop the running slide and the pending
// close button of the previous show first, so an old slide-out never switches off a panel shown
// again and an old timer never shows the close button early.
#include "platform/engine/connection.h"
#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace Pelmora {

class LevelAdsPanel : public engine::Component {
public:
    static constexpr const char* kPlacement = "unlock_item";
    static constexpr float kSlideDistance = 500;
    static constexpr float kSlideDuration = 0.5f;
    static constexpr float kPulseScale = 0.1f;
    static constexpr float kPulseDuration = 0.5f;
    static constexpr float kCloseButtonDelay = 2;  // seconds of real time after the arrival
    static constexpr float kCloseButtonFrom = -500;
    static constexpr float kCloseButtonSlide = 0.8f;
    static constexpr int kVibrationMs = 100;

    // true: watched to its reward; false: closed.
    engine::Event<bool> OnWatchAdsButtonClicked;

    // ---- Set in the editor ----
    engine::Ref<engine::Button> _watchAdsButton;
    engine::Ref<engine::Button> _closeButton;

    void Show();
    void Hide();

    engine::Vector3 DefaultAnchorPos() const { return _defaultAnchorPos; }
    // Whether this show has had its answer.
    bool IsAnswered() const { return _isAnswered; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleWatchAdsButtonClicked();
    void HandleCloseButtonClicked();
    void HandleArrived();
    void ShowCloseButton();
    void Answer(bool isWatch);
    void StopShow();
    engine::CanvasGroup* Group() const;
    engine::RectTransform* Rect() const;

    engine::Runtime<engine::Vector3> _defaultAnchorPos;
    engine::Runtime<bool> _hasDefaultAnchorPos = false;
    engine::Runtime<float> _closeHomeY = 0;
    engine::Runtime<bool> _hasCloseHome = false;
    engine::Runtime<int> _showCount = 0;
    engine::Runtime<bool> _isAnswered = false;
    engine::Runtime<engine::Tween> _slide;
    engine::Runtime<engine::Tween> _closeTimer;
    engine::ScopedConnection _watchClick;
    engine::ScopedConnection _closeClick;
};

}  // namespace Pelmora
