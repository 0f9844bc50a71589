/*
 * Turns a click on one tool button into the shared static OnButtonClick, with an interstitial
 * request in between for later steps. The owner sets the look and tappability through SetState,
 * independently of the click path, which reads only _stepIndex.
 */
#include "src/steps/ItemBar/SelectItemButton.h"

#include "platform/tween/tween.h"
#include "src/framework/Extensions/ImageExtension.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/services/Ads/AdsManager.h"
#include "src/shell/Utility/AudioHelper.h"

namespace Pelmora {

void SelectItemButton::OnEnable() {
    // Paired with the removal in OnDisable, so switching the object off and on does not leave two
    // listeners and raise one tap twice.
    if (_button) _button->onClick += engine::Action<>::Bind(this, &SelectItemButton::HandleButtonClick);
}

void SelectItemButton::OnDisable() {
    if (_button) _button->onClick -= engine::Action<>::Bind(this, &SelectItemButton::HandleButtonClick);
}

void SelectItemButton::SetState(State state) {
    _state = state;
    switch (state) {
        case State::Completed:
            if (_completedOverlay) _completedOverlay->SetActive(true);
            if (_button) _button->interactable = false;
            if (_itemIcon) Framework::ImageExtension::SetAlpha(*_itemIcon, 0.5f);
            break;
        case State::Current:
            if (_button) _button->interactable = true;
            if (_itemIcon) Framework::ImageExtension::SetAlpha(*_itemIcon, 1.0f);
            break;
        case State::Wait:
            if (_button) _button->interactable = false;
            if (_itemIcon) Framework::ImageExtension::SetAlpha(*_itemIcon, 1.0f);
            break;
    }
}

void SelectItemButton::PlayShowCaseAnimation(float delay) {
    if (!_itemIcon) return;
    engine::Tween::PunchScale(_itemIcon->transform(), {0.2f, 0.2f, 0.2f}, 0.5f, 10, 1.0f)
        .SetDelay(delay)
        .SetEase(engine::Ease::OutBack)
        .OnStart([] {
            // Tied to the tween's start rather than to this call, so vibration and sound come with
            // the pop after its delay.
            Framework::Vibration::Vibrate(100);
            Framework::AudioHelper::PlaySound(ESound::SFX_Intro_Item, 1.0f);
        });
}

void SelectItemButton::StopShowCaseAnimation() {
    if (_itemIcon) engine::Tween::Kill(*_itemIcon);
}

void SelectItemButton::HandleButtonClick() {
    // Steps 0 and 1 skip both calls, step 2 only asks for the interstitial, and step 3 onwards
    // sets the mark first, so it is already in place when ShowInter runs.
    if (_stepIndex > 2) AdsManager::Instance().SetStartShowAd();
    if (_stepIndex > 1) {
        // The continuation captures nothing and raises a static event, so it does not depend on
        // this button still existing when the advertisement ends.
        AdsManager::Instance().ShowInter(kSelectStepPlacement, [] { OnButtonClick.Invoke(); });
        return;
    }
    OnButtonClick.Invoke();
}

}  // namespace Pelmora
