#pragma once
// The screen shown three seconds after a level's intro: a start button that opens the in-game
// screen, and a native advertisement.
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "src/services/Ads/NativeAdBase.h"
#include "src/shell/UI/Core/ScreenBase.h"

namespace Pelmora {

class StartLevelScreen : public ScreenBase {
public:
    static constexpr const char* kNativePlacement = "ingame";

    // ---- Set in the editor ----
    engine::Ref<engine::Button> _startButton;
    engine::Ref<NativeAdBase> _nativeAd;

    void OnInit(::UIManager* uiManager) override;
    void Show() override;
    void OnDestroy() override;

private:
    void OnStartClicked();
};

}  // namespace Pelmora
