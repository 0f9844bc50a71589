/*
 * Awake binds the button on the same object to OnClick; a click leaves the sprite alone until the
 * owner calls UpdateButtonSprite.
 */
#include "src/shell/UI/Popups/SettingsButton.h"

void SettingsButton::Awake() {
    _button = GetComponent<engine::Button>();
    _image = GetComponent<engine::Image>();
    if (_button) _button->onClick.Add(engine::Action<>::Bind(this, &SettingsButton::RaiseClick));
}

void SettingsButton::OnDestroy() {
    if (_button) _button->onClick.Remove(engine::Action<>::Bind(this, &SettingsButton::RaiseClick));
}

void SettingsButton::UpdateButtonSprite(bool isOn) {
    if (_image) _image->sprite = isOn ? _onSprite : _offSprite;
}
