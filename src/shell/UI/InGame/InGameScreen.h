#pragma once
// The view over a running level: a home button (after an interstitial at "back_home", back to the
// home screen), a settings button, and the native-advertisement panel that the level controller
// slides out while the item bar is up (HideNative) and back in while it is down (ShowNative).
// The home button acts once per showing of the screen: a second tap while its interstitial or
// the way home is under way does nothing.
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "src/framework/EventBus/IEventBus.h"
#include "src/services/Ads/NativeAdBase.h"
#include "src/shell/UI/Core/ScreenBase.h"

namespace Pelmora {

class InGameScreen : public ScreenBase {
public:
    static constexpr const char* kBackHomePlacement = "back_home";
    static constexpr const char* kNativePlacement = "ingame";
    static constexpr float kPanelOutX = 1300;
    static constexpr float kSlideSeconds = 0.5f;

    // ---- Set in the editor ----
    engine::Ref<engine::Button> _homeButton;
    engine::Ref<engine::Button> _settingsButton;
    engine::Ref<NativeAdBase> _nativeAdBase;
    engine::Ref<engine::RectTransform> _nativeAdPanel;

    void Awake() override;
    void OnDestroy() override;
    void Show() override;

    // Brings the panel to anchored x 0 (0.5 s, OutBack) after 0.5 s.
    void ShowNative();
    // Sends the panel to anchored x 1300 (0.5 s, InBack), then puts it at -1300 so that the next
    // ShowNative brings it in from the left.
    void HideNative();

private:
    IEventBus* EventBus() const;
    void OnHomeClicked();
    void OnSettingsClicked();
    bool _isLeaving = false;
};

}  // namespace Pelmora
