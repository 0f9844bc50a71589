#pragma once
// The home screen: one tile per level of the level table in a scroll view, a native-advertisement
// tile after every third level tile, the rocking logo, the settings button, the collapsible
// rectangle advertisement and the background music.
//
// A tap on an unlocked tile raises PlayButtonClickedEvent with its level id; a tap on a locked one
// first asks for a rewarded advertisement at "unlock_level" and, on the reward, stores the unlock
// and then raises the event. Once a level has been asked for, further taps do nothing until the
// screen is shown again (the level is loading meanwhile), and a reward that arrives after another
// level was asked for stores its unlock without asking for a second level.
//
// The screen stops listening (ClosePopupEvent, LevelItemUI::OnLevelSelected, its settings button)
// when it is destroyed.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"
#include "src/framework/EventBus/IEventBus.h"
#include "src/services/Ads/NativeAdBase.h"
#include "src/shell/Configs/LevelConfigSO.h"
#include "src/shell/Data/IDataManager.h"
#include "src/shell/Events/ClosePopupEvent.h"
#include "src/shell/UI/Common/ServiceRef.h"
#include "src/shell/UI/Core/ScreenBase.h"
#include "src/shell/UI/HomeScreen/LevelItemUI.h"

namespace Pelmora {

class HomeScreen : public ScreenBase {
public:
    static constexpr const char* kUnlockPlacement = "unlock_level";
    static constexpr const char* kNativePlacement = "home";

    // ---- Set in the editor ----
    std::shared_ptr<LevelConfigSO> _levelConfigs;
    engine::Ref<LevelItemUI> _levelItemTemplate;
    engine::Ref<NativeAdBase> _levelItemNativeTemplate;
    engine::Ref<engine::Image> _logoImage;
    engine::Ref<engine::Button> _settingsButton;
    engine::Ref<engine::ScrollRect> _levelsContainer;

    void OnInit(::UIManager* uiManager) override;
    void Show() override;
    void Hide() override;
    void OnDestroy() override;

    // The tiles in creation order (the level tiles in table order).
    const std::vector<engine::Ref<LevelItemUI>>& LevelItems() const { return _levelItemUI; }
    const std::vector<engine::Ref<NativeAdBase>>& NativeAdItems() const { return _nativeAdItems; }

private:
    void BuildTiles();
    void OrderTiles();
    void UpdateTileStates();
    void PlayLogoAnimation();
    void OnClosePopup(ClosePopupEvent);
    void OnSettingsClicked();
    void OnLevelSelected(const std::string& levelId, bool isLocked);
    void RequestLevel(const std::string& levelId);

    ServiceRef<IEventBus> _eventBus;
    ServiceRef<IDataManager> _dataManager;
    std::vector<engine::Ref<NativeAdBase>> _nativeAdItems;
    std::vector<engine::Ref<LevelItemUI>> _levelItemUI;
    // A level has been asked for since the screen was last shown.
    bool _isStartingLevel = false;
};

}  // namespace Pelmora
