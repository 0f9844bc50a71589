/*
 * The show animation is a chain of callbacks: PlayShowAnimation starts the flash, its end calls
 * OnFlashIn, and the end of the fade-out calls OnFlashOut, which slides the buttons in. The three
 * buttons share LeaveBy, which continues in the interstitial's callback with the event and then
 * the camera. _isLeaving, cleared by Show, lets one tap through per showing. Callbacks hold a Ref
 * and test it, since the popup can be gone when they run.
 */
#include "src/shell/UI/WinPopup/WinPopup.h"

#include "platform/tween/tween.h"
#include "src/framework/Extensions/ImageExtension.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/services/Ads/AdsManager.h"
#include "src/services/Ads/MrecCollapController.h"
#include "src/shell/Events/BackHomeEvent.h"
#include "src/shell/Events/PlayNextLevelEvent.h"
#include "src/shell/Events/ReplayEvent.h"
#include "src/shell/Utility/AudioHelper.h"

namespace Pelmora {

using Framework::AudioHelper;

namespace {
// Gives null for a missing button as well as for one without an image, so callers can pass either.
engine::Image* ImageOf(engine::Button* button) { return button ? button->GetComponent<engine::Image>() : nullptr; }
}  // namespace

void WinPopup::Awake() {
    if (_nextButton) _nextButton->onClick.Add(engine::Action<>::Bind(this, &WinPopup::OnNextClicked));
    if (_replayButton) _replayButton->onClick.Add(engine::Action<>::Bind(this, &WinPopup::OnReplayClicked));
    if (_homeButton) _homeButton->onClick.Add(engine::Action<>::Bind(this, &WinPopup::OnHomeClicked));
    _charCamera = ServiceRef<ICharCamera>::FromLocator();
}

void WinPopup::OnDestroy() {
    if (_nextButton) _nextButton->onClick.Remove(engine::Action<>::Bind(this, &WinPopup::OnNextClicked));
    if (_replayButton) _replayButton->onClick.Remove(engine::Action<>::Bind(this, &WinPopup::OnReplayClicked));
    if (_homeButton) _homeButton->onClick.Remove(engine::Action<>::Bind(this, &WinPopup::OnHomeClicked));
}

void WinPopup::Show() {
    PopupBase::Show();
    // Without this reset the buttons would stay dead on a second showing, as LeaveBy leaves the
    // flag set.
    _isLeaving = false;
    PlayShowAnimation();
    MrecCollapController::Instance().HideAd(true);
    AdsManager::Instance().ShowMREC(AdsPosition::Custom);
    AudioHelper::StopMusic(EMusic::BG_Music);
}

void WinPopup::Hide() {
    PopupBase::Hide();
    KillShowAnimation();
    // Drops the picture so that the next showing does not begin with the old one.
    if (_screenshotImage) _screenshotImage->sprite = std::nullopt;
    // LeaveBy has already asked for this when a button was used; here it covers a hide that comes
    // without one.
    AdsManager::Instance().HideMREC();
}

// ---- Show animation ----

void WinPopup::PlayShowAnimation() {
    AudioHelper::PlaySound(ESound::SFX_Win, 1);
    // The content and both sliding buttons may still be active from an earlier showing, so they
    // are put away before the flash brings them back in turn.
    if (_contentPanel) _contentPanel->SetActive(false);
    if (_nextButton) _nextButton->gameObject().SetActive(false);
    if (_replayButton) _replayButton->gameObject().SetActive(false);
    if (engine::Image* flash = _flashImage.get()) {
        engine::Ref<WinPopup> self(this);
        flash->gameObject().SetActive(true);
        // A flash killed by Hide keeps the alpha it had reached, so the fade has to be started
        // from 0 explicitly.
        Framework::ImageExtension::SetAlpha(*flash, 0);
        engine::Tween::Fade(*flash, 1, kFlashSeconds).SetEase(engine::Ease::InQuad).OnComplete([self] {
            if (WinPopup* popup = self.get()) popup->OnFlashIn();
        });
    }
    SetActiveCharCamera(_charCamera, true, engine::GetCancellationTokenOnDestroy(*this)).Forget();
}

void WinPopup::OnFlashIn() {
    // The content is switched on while the flash is at full alpha, and the fade-out then uncovers
    // it.
    if (_contentPanel) _contentPanel->SetActive(true);
    engine::Image* flash = _flashImage.get();
    if (!flash) return;
    engine::Ref<WinPopup> self(this);
    engine::Tween::Fade(*flash, 0, kFlashSeconds).SetEase(engine::Ease::OutQuint).OnComplete([self] {
        if (WinPopup* popup = self.get()) popup->OnFlashOut();
    });
}

void WinPopup::OnFlashOut() {
    AudioHelper::PlaySound(ESound::SFX_Confetti, 1);
    if (_confettiFx) _confettiFx->Play();
    if (_flashImage) _flashImage->gameObject().SetActive(false);
    // The opposite signs bring next in from x 1000 and replay from x -1000.
    SlideIn(_nextButton.get(), kSlideFromX);
    SlideIn(_replayButton.get(), -kSlideFromX);
}

void WinPopup::SlideIn(engine::Button* button, float fromX) {
    if (!button) return;
    button->gameObject().SetActive(true);
    engine::Image* image = ImageOf(button);
    engine::RectTransform* rt = image ? image->rectTransform() : button->GetComponent<engine::RectTransform>();
    if (!rt) return;
    // The end point is the button's present x: one standing at 200 and given 1000 moves from 1000
    // to 200. A slide abandoned halfway would therefore become the resting place of the next one,
    // which is why KillShowAnimation completes slides.
    engine::Tween::AnchorPosX(*rt, rt->anchoredPosition().x, kSlideSeconds).From(fromX);
}

void WinPopup::KillShowAnimation() {
    // The flash's tweens carry the rest of the animation: killed, nothing after them runs.
    if (_flashImage) engine::Tween::Kill(*_flashImage, false);
    // A slide under way ends at the button's place, where the next show finds it.
    for (engine::Button* button : {_nextButton.get(), _replayButton.get()}) {
        engine::Image* image = ImageOf(button);
        // Must choose the same rect as SlideIn, or the kill would miss the slide.
        engine::RectTransform* rt = image ? image->rectTransform() : (button ? button->GetComponent<engine::RectTransform>() : nullptr);
        if (rt) engine::Tween::Kill(*rt, true);
    }
}

engine::Task<> WinPopup::SetActiveCharCamera(ServiceRef<ICharCamera> camera, bool isActive,
                                             engine::CancellationToken ct) {
    ICharCamera* cam = camera.get();
    if (!cam) co_return;
    if (engine::GameObject* go = cam->GoCam()) go->SetActive(isActive);
    // Switching on ends here; only switching off goes on to release the render texture.
    if (isActive) co_return;
    co_await engine::Tasks::Delay(kDisposeDelaySeconds, false, ct);
    // Fetched again because the camera service may have gone during the wait.
    if (ICharCamera* c = camera.get()) c->DisposeRender();
}

// ---- Buttons ----

void WinPopup::OnNextClicked() { LeaveBy(Leave::Next); }
void WinPopup::OnReplayClicked() { LeaveBy(Leave::Replay); }
void WinPopup::OnHomeClicked() { LeaveBy(Leave::Home); }

void WinPopup::LeaveBy(Leave how) {
    AudioHelper::PlayClickSound();
    // Tested after the click sound, so a refused tap is still heard but does nothing else.
    if (_isLeaving) return;
    _isLeaving = true;
    // Show stopped this music. Next and replay start it again before the interstitial; home leaves
    // it stopped.
    if (how != Leave::Home) AudioHelper::PlayMusic(EMusic::BG_Music);
    AdsManager::Instance().HideMREC();
    engine::Ref<WinPopup> self(this);
    // The level change waits for this callback, so the event is not raised until the ad service
    // hands control back.
    AdsManager::Instance().ShowInter(kPlacement, [self, how] {
        WinPopup* popup = self.get();
        if (!popup) return;
        AdsManager::Instance().SetStartShowAd();
        if (IEventBus* bus = ServiceLocator::Get<IEventBus>()) {
            switch (how) {
                case Leave::Next: bus->Raise(PlayNextLevelEvent{}); break;
                case Leave::Replay: bus->Raise(ReplayEvent{}); break;
                case Leave::Home: bus->Raise(BackHomeEvent{}); break;
            }
        }
        // The popup may have gone with the level change the event started.
        if ((popup = self.get()))
            SetActiveCharCamera(popup->_charCamera, false, engine::GetCancellationTokenOnDestroy(*popup)).Forget();
    });
}

}  // namespace Pelmora
