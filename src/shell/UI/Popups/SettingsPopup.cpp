/*
 * OnInit looks up the services and the player's record and connects the four buttons; OnDestroy
 * disconnects them. Each toggle flips its flag in the shared record, passes it to the audio
 * service or to Vibration, and redraws its own button. Show redraws all three from the record, and
 * Hide saves it, so changes made while the popup is open stay in memory until then.
 */
#include "src/shell/UI/Popups/SettingsPopup.h"

#include "src/framework/Vibration/Vibration.h"
#include "src/services/Ads/AdsManager.h"
#include "src/shell/Events/ClosePopupEvent.h"
#include "src/shell/Utility/AudioHelper.h"

using Framework::AudioHelper;
using Framework::Vibration;

void SettingsPopup::OnInit(::UIManager* uiManager) {
    PopupBase::OnInit(uiManager);
    _dataManager = ServiceRef<IDataManager>::FromLocator();
    _audioManager = ServiceRef<Framework::IAudioManager>::FromLocator();
    _eventBus = ServiceRef<IEventBus>::FromLocator();
    // Stays unset without a data manager; the toggles, UpdateSprites and the save in Hide each
    // test for that.
    if (_dataManager) _userData = _dataManager->GetData<UserData>();
    if (_closeButton) _closeButton->onClick.Add(engine::Action<>::Bind(this, &SettingsPopup::OnCloseClicked));
    if (_musicButton) _musicButton->OnClick.Add(engine::Action<>::Bind(this, &SettingsPopup::OnMusicToggle));
    if (_soundButton) _soundButton->OnClick.Add(engine::Action<>::Bind(this, &SettingsPopup::OnSoundToggle));
    if (_vibrateButton) _vibrateButton->OnClick.Add(engine::Action<>::Bind(this, &SettingsPopup::OnVibrationToggle));
}

void SettingsPopup::OnDestroy() {
    // Binding the same object and method again is how the handler added in OnInit is named for
    // removal.
    if (_closeButton) _closeButton->onClick.Remove(engine::Action<>::Bind(this, &SettingsPopup::OnCloseClicked));
    if (_musicButton) _musicButton->OnClick.Remove(engine::Action<>::Bind(this, &SettingsPopup::OnMusicToggle));
    if (_soundButton) _soundButton->OnClick.Remove(engine::Action<>::Bind(this, &SettingsPopup::OnSoundToggle));
    if (_vibrateButton)
        _vibrateButton->OnClick.Remove(engine::Action<>::Bind(this, &SettingsPopup::OnVibrationToggle));
}

void SettingsPopup::Show() {
    PopupBase::Show();
    AdsManager::Instance().ShowMREC(AdsPosition::Custom);
    // The record may have changed since the last showing, so the sprites are read from it afresh
    // before the panel appears.
    UpdateSprites();
    if (_backgroundImage && _contentPanel) PlayAppearAnimation(*_backgroundImage, *_contentPanel);
}

void SettingsPopup::Hide() {
    // Read before the base Hide, after which the flag may no longer tell whether the popup was
    // open.
    const bool wasShowing = _isShowing;
    PopupBase::Hide();
    if (!wasShowing) return;
    AdsManager::Instance().HideMREC();
    // Saved before the event is raised, so its listeners run after the save call.
    if (_userData) _userData->SaveData();
    if (_eventBus) _eventBus->Raise(ClosePopupEvent{});
}

void SettingsPopup::UpdateSprites() {
    if (!_userData) return;
    const UserSaveData& data = _userData->Data;
    if (_musicButton) _musicButton->UpdateButtonSprite(data.IsMusicOn);
    if (_soundButton) _soundButton->UpdateButtonSprite(data.IsSoundOn);
    if (_vibrateButton) _vibrateButton->UpdateButtonSprite(data.IsVibrationOn);
}

void SettingsPopup::OnCloseClicked() {
    AudioHelper::PlayClickSound();
    Hide();
}

void SettingsPopup::OnMusicToggle() {
    AudioHelper::PlayClickSound();
    Vibration::Vibrate(kToggleVibrationMs);
    // Without a record the tap still clicks and vibrates, but no setting changes.
    if (!_userData) return;
    bool on = !_userData->Data.IsMusicOn;
    _userData->Data.IsMusicOn = on;
    // The record holds "on" and the service takes "mute", hence the negation: music that was on
    // gives on = false and mute = true.
    if (_audioManager) _audioManager->set_IsMuteMusic(!on);
    if (_musicButton) _musicButton->UpdateButtonSprite(on);
}

void SettingsPopup::OnSoundToggle() {
    // The click plays before the change: heard when sound goes off, not when it comes on.
    AudioHelper::PlayClickSound();
    Vibration::Vibrate(kToggleVibrationMs);
    if (!_userData) return;
    bool on = !_userData->Data.IsSoundOn;
    _userData->Data.IsSoundOn = on;
    // Same inversion as for music: sound switched on stores true and sets mute to false.
    if (_audioManager) _audioManager->set_IsMuteSound(!on);
    if (_soundButton) _soundButton->UpdateButtonSprite(on);
}

void SettingsPopup::OnVibrationToggle() {
    AudioHelper::PlayClickSound();
    if (!_userData) return;
    bool on = !_userData->Data.IsVibrationOn;
    _userData->Data.IsVibrationOn = on;
    // Set ahead of the Vibrate call below, which is meant to follow the new setting.
    Vibration::IsVibrationOn = on;
    if (_vibrateButton) _vibrateButton->UpdateButtonSprite(on);
    // Felt only when vibration has just been switched on.
    Vibration::Vibrate(kToggleVibrationMs);
}
