/*
 * Connects the in-game buttons and slides the native-advertisement panel. The buttons are
 * connected in Awake and released in OnDestroy, while each Show clears the leaving flag and
 * requests the advertisements again. Leaving goes through the interstitial's callback, which
 * raises BackHomeEvent. ShowNative and HideNative only move the panel and request no
 * advertisement.
 */
#include "src/shell/UI/InGame/InGameScreen.h"

#include "platform/tween/tween.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/services/Ads/AdsManager.h"
#include "src/services/Ads/MrecCollapController.h"
#include "src/shell/Events/BackHomeEvent.h"
#include "src/shell/UI/Core/UIManager.h"
#include "src/shell/UI/Popups/SettingsPopup.h"
#include "src/shell/Utility/AudioHelper.h"

namespace Pelmora {

IEventBus* InGameScreen::EventBus() const { return ServiceLocator::Get<IEventBus>(); }

void InGameScreen::Awake() {
    if (_homeButton) _homeButton->onClick.Add(engine::Action<>::Bind(this, &InGameScreen::OnHomeClicked));
    if (_settingsButton) _settingsButton->onClick.Add(engine::Action<>::Bind(this, &InGameScreen::OnSettingsClicked));
}

void InGameScreen::OnDestroy() {
    if (_homeButton) _homeButton->onClick.Remove(engine::Action<>::Bind(this, &InGameScreen::OnHomeClicked));
    if (_settingsButton)
        _settingsButton->onClick.Remove(engine::Action<>::Bind(this, &InGameScreen::OnSettingsClicked));
}

void InGameScreen::Show() {
    ScreenBase::Show();
    _isLeaving = false;
    MrecCollapController::Instance().ShowAd(false);
    if (_nativeAdBase) _nativeAdBase->ShowAd(kNativePlacement, AdFormat::NATIVE);
}

void InGameScreen::ShowNative() {
    if (!_nativeAdPanel) return;
    // The delay equals the length of HideNative's slide.
    engine::Tween::AnchorPosX(*_nativeAdPanel, 0, kSlideSeconds).SetEase(engine::Ease::OutBack).SetDelay(kSlideSeconds);
}

void InGameScreen::HideNative() {
    if (!_nativeAdPanel) return;
    // The completion runs after the slide, when the panel may be gone, so it tests a Ref.
    engine::Ref<engine::RectTransform> panel = _nativeAdPanel;
    engine::Tween::AnchorPosX(*_nativeAdPanel, kPanelOutX, kSlideSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete([panel] {
            if (engine::RectTransform* rt = panel.get()) rt->set_anchoredPosition({-kPanelOutX, rt->anchoredPosition().y});
        });
}

void InGameScreen::OnHomeClicked() {
    Framework::AudioHelper::PlayClickSound();
    // Checked after the sound, so an ignored tap still clicks.
    if (_isLeaving) return;
    _isLeaving = true;
    // The screen may be destroyed before the callback runs; the event is then not raised.
    engine::Ref<InGameScreen> self(this);
    AdsManager::Instance().ShowInter(kBackHomePlacement, [self] {
        if (InGameScreen* screen = self.get())
            if (IEventBus* bus = screen->EventBus()) bus->Raise(BackHomeEvent{});
    });
}

void InGameScreen::OnSettingsClicked() {
    Framework::AudioHelper::PlayClickSound();
    if (::UIManager* ui = UIManager()) ui->ShowPopup<SettingsPopup>();
}

}  // namespace Pelmora
