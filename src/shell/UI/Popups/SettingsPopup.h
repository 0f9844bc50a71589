#pragma once
// The settings popup: switches music, sound effects and vibration. A switch changes the player's
// record in memory and the live service at once; the record is stored when the popup closes,
// which also raises ClosePopupEvent once. Hiding a popup that is not open only keeps it hidden:
// it stores nothing, raises nothing and leaves the advertisements alone.
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "src/framework/AudioManager/IAudioManager.h"
#include "src/framework/EventBus/IEventBus.h"
#include "src/shell/Data/IDataManager.h"
#include "src/shell/Data/UserData.h"
#include "src/shell/UI/Common/ServiceRef.h"
#include "src/shell/UI/Core/PopupBase.h"
#include "src/shell/UI/Popups/SettingsButton.h"

class SettingsPopup : public PopupBase {
public:
    static constexpr int kToggleVibrationMs = 50;

    // ---- Set in the editor ----
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::RectTransform> _contentPanel;
    engine::Ref<engine::Button> _closeButton;
    engine::Ref<SettingsButton> _musicButton;
    engine::Ref<SettingsButton> _soundButton;
    engine::Ref<SettingsButton> _vibrateButton;

    void OnInit(::UIManager* uiManager) override;
    void Show() override;
    void Hide() override;
    void OnDestroy() override;

private:
    void OnCloseClicked();
    void OnMusicToggle();
    void OnSoundToggle();
    void OnVibrationToggle();
    void UpdateSprites();

    ServiceRef<IDataManager> _dataManager;
    ServiceRef<Framework::IAudioManager> _audioManager;
    ServiceRef<IEventBus> _eventBus;
    engine::Ref<UserData> _userData;
};
