/*
 * Runs a rewarded-ad offer as a chain of tweens and callbacks. Show leads to HandleArrived, which
 * starts the pulse and the delayed ShowCloseButton. A tap or an earned reward leads to Answer,
 * which raises the event once and then calls Hide. _slide and _closeTimer hold the running steps
 * so that StopShow can cut the chain before a new one begins, while _showCount ties an
 * advertisement's reward to the show it was asked for in.
 */
#include "src/steps/Common/LevelAdsPanel.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/services/Ads/AdsManager.h"
#include "src/shell/Utility/AudioHelper.h"

namespace Pelmora {

using engine::Vector2;
using engine::Vector3;

engine::CanvasGroup* LevelAdsPanel::Group() const { return GetComponent<engine::CanvasGroup>(); }
engine::RectTransform* LevelAdsPanel::Rect() const { return GetComponent<engine::RectTransform>(); }

void LevelAdsPanel::OnEnable() {
    // Only the first enabling records the home. Hide leaves the panel 500 below it, so recording
    // again would take that lower place as home: 0, then -500, then -1000, sinking a little more
    // with each show.
    if (engine::RectTransform* rect = Rect(); rect && !_hasDefaultAnchorPos) {
        const Vector2 home = rect->anchoredPosition();
        _defaultAnchorPos = Vector3{home.x, home.y, 0};
        _hasDefaultAnchorPos = true;
    }
    if (engine::Button* watch = _watchAdsButton.get())
        _watchClick = watch->onClick.Connect(this, &LevelAdsPanel::HandleWatchAdsButtonClicked);
    if (engine::Button* close = _closeButton.get()) {
        _closeClick = close->onClick.Connect(this, &LevelAdsPanel::HandleCloseButtonClicked);
        // Recorded once for the same reason: the button may later be disabled partway through its
        // slide from -500, and that height must not become its resting place.
        if (!_hasCloseHome) {
            _closeHomeY = close->transform().localPosition().y;
            _hasCloseHome = true;
        }
        close->gameObject().SetActive(false);
    }
}

void LevelAdsPanel::OnDisable() {
    _watchClick.Reset();
    _closeClick.Reset();
}

// Clears what an earlier Show or Hide left running. The pulse is found through the watch button's
// object, and because killing it can leave the scale anywhere between 1 and 1.1, the scale is put
// back to 1; the next relative pulse then starts from the same size.
void LevelAdsPanel::StopShow() {
    _slide->Kill();
    _closeTimer->Kill();
    if (engine::Button* watch = _watchAdsButton.get()) {
        engine::Tween::Kill(watch->gameObject());
        watch->transform().set_localScale(Vector3::one());
    }
}

void LevelAdsPanel::Show() {
    StopShow();
    // A reward callback from an earlier show carries the old number and no longer matches from
    // here on.
    ++*_showCount;
    _isAnswered = false;
    gameObject().SetActive(true);
    // Shown again while it was still leaving: the close button waits for its 2 s again.
    if (engine::Button* close = _closeButton.get()) {
        // StopShow ends only the pending timer, so a close button already sliding in has to be
        // stopped here.
        engine::Tween::Kill(close->gameObject());
        close->gameObject().SetActive(false);
    }
    if (engine::CanvasGroup* group = Group()) group->interactable = false;
    engine::RectTransform* rect = Rect();
    // With no rect there is nothing to slide, so the panel counts as arrived at once.
    if (!rect) {
        HandleArrived();
        return;
    }
    const Vector2 home{_defaultAnchorPos->x, _defaultAnchorPos->y};
    rect->set_anchoredPosition({home.x, home.y - kSlideDistance});
    // The callback holds a Ref and checks it when it runs, since the panel may be gone before the
    // slide ends.
    engine::Ref<LevelAdsPanel> self(this);
    _slide = engine::Tween::AnchorPos(*rect, home, kSlideDuration).SetEase(engine::Ease::OutBack).OnComplete([self] {
        if (LevelAdsPanel* panel = self.get()) panel->HandleArrived();
    });
}

void LevelAdsPanel::HandleArrived() {
    if (engine::CanvasGroup* group = Group()) group->interactable = true;
    if (engine::Button* watch = _watchAdsButton.get())
        engine::Tween::Scale(watch->transform(), kPulseScale, kPulseDuration)
            .SetRelative()
            .SetLoops(-1, engine::LoopType::Yoyo);
    engine::Ref<LevelAdsPanel> self(this);
    _closeTimer = engine::Tween::DelayedCall(
                      kCloseButtonDelay,
                      [self] {
                          if (LevelAdsPanel* panel = self.get()) panel->ShowCloseButton();
                      },
                      true)
                      .SetTarget(gameObject());
}

void LevelAdsPanel::ShowCloseButton() {
    engine::Button* close = _closeButton.get();
    if (!close) return;
    close->gameObject().SetActive(true);
    engine::Tween::Kill(close->gameObject());
    engine::Tween::LocalMoveY(close->transform(), _closeHomeY, kCloseButtonSlide)
        .From(kCloseButtonFrom)
        .SetEase(engine::Ease::OutQuad);
}

void LevelAdsPanel::Hide() {
    StopShow();
    if (engine::CanvasGroup* group = Group()) group->interactable = false;
    engine::RectTransform* rect = Rect();
    engine::Ref<LevelAdsPanel> self(this);
    auto off = [self] {
        if (LevelAdsPanel* panel = self.get()) panel->gameObject().SetActive(false);
    };
    if (!rect) {
        off();
        return;
    }
    // The target is computed from the stored home, not from the current position, so hiding in the
    // middle of a slide still ends exactly 500 below home.
    _slide = engine::Tween::AnchorPosY(*rect, _defaultAnchorPos->y - kSlideDistance, kSlideDuration)
                 .SetEase(engine::Ease::InBack)
                 .OnComplete(off);
}

void LevelAdsPanel::Answer(bool isWatch) {
    if (_isAnswered) return;
    // Set before the event is raised, so a listener that causes another answer during the call is
    // turned away by the check above.
    _isAnswered = true;
    OnWatchAdsButtonClicked.Invoke(isWatch);
    Hide();
}

void LevelAdsPanel::HandleWatchAdsButtonClicked() {
    Framework::Vibration::Vibrate(kVibrationMs);
    Framework::AudioHelper::PlayClickSound();
    engine::Ref<LevelAdsPanel> self(this);
    // Example: a tap in show 1 captures 1; if the panel is closed and shown again, _showCount is 2
    // and the late reward is dropped, although _isAnswered is false again.
    const int show = _showCount;
    AdsManager::Instance().ShowRewarded(kPlacement, [self, show] {
        LevelAdsPanel* panel = self.get();
        if (panel && panel->_showCount == show) panel->Answer(true);
    });
}

void LevelAdsPanel::HandleCloseButtonClicked() {
    Framework::Vibration::Vibrate(kVibrationMs);
    Framework::AudioHelper::PlayClickSound();
    Answer(false);
}

}  // namespace Pelmora
