/*
 * Show and Hide run opposite tweens on the circle and the logo, each first killing the tween still
 * running on its target and setting the start value. _isShowing changes when a wipe starts, while
 * the base Hide waits for the circle's tween to complete.
 */
#include "src/shell/UI/Popups/TransitionPopup.h"

#include <algorithm>

#include "platform/engine/world.h"
#include "platform/tween/tween.h"
#include "src/services/Ads/AdsManager.h"

void TransitionPopup::OnInit(::UIManager* uiManager) {
    PopupBase::OnInit(uiManager);
    const auto& settings = world().settings();
    const float m = static_cast<float>(std::max(settings.screenWidth, settings.screenHeight));
    // On a 1080 x 1920 screen both sides are 2420. The size is worked out here only, so a later
    // change of screen size does not alter it.
    _targetSizeDelta = {m + 500, m + 500};
}

void TransitionPopup::Show() {
    if (_isShowing) return;
    PopupBase::Show();
    if (engine::RectTransform* circle = _circle.get()) {
        engine::Tween::Kill(*circle);
        circle->set_sizeDelta(_targetSizeDelta);
        engine::Tween::Size(*circle, {0, 0}, kWipeSeconds).SetEase(engine::Ease::OutCirc);
    }
    if (engine::Image* logo = _gameLogo.get()) {
        engine::Tween::Kill(logo->transform());
        logo->transform().set_localScale({0, 0, 0});
        engine::Tween::Scale(logo->transform(), 1.0f, kWipeSeconds).SetEase(engine::Ease::Linear);
    }
    AdsManager::Instance().ShowMREC(AdsPosition::Custom);
}

void TransitionPopup::Hide() {
    if (!_isShowing) return;
    // Cleared at the start of the wipe: a second Hide is then ignored, while a Show during the
    // opening is accepted and closes the circle again.
    _isShowing = false;
    engine::Ref<TransitionPopup> self(this);
    if (engine::RectTransform* circle = _circle.get()) {
        engine::Tween::Kill(*circle);
        circle->set_sizeDelta({0, 0});
        engine::Tween::Size(*circle, _targetSizeDelta, kWipeSeconds)
            .SetEase(engine::Ease::InCirc)
            .OnComplete([self] {
                // The base version is named because this class's Hide would return at once,
                // _isShowing being false already.
                if (TransitionPopup* popup = self.get()) popup->PopupBase::Hide();
            });
    } else {
        // With no circle there is no completion to wait for, so the base Hide runs immediately.
        PopupBase::Hide();
    }
    if (engine::Image* logo = _gameLogo.get()) {
        engine::Tween::Kill(logo->transform());
        logo->transform().set_localScale({1, 1, 1});
        engine::Tween::Scale(logo->transform(), 0.0f, kWipeSeconds).SetEase(engine::Ease::Linear);
    }
    AdsManager::Instance().HideMREC();
}
