#pragma once
// The templates of the shell's screens and popups, as the editor holds them: each builder creates
// a stored template (World::CreateTemplate) with its objects, images, labels, buttons and the
// view's fields set, and returns the view component on its root.
//
// The views are built at the reference resolution, 1080 x 1920: the UI manager's screen and
// popup containers are expected to be full-screen rectangles under its canvas. The no-internet
// popup carries a canvas of its own (sorting order 100, with its raycaster) so that it lies over
// every other view; the transition popup covers the screen with a transparent blocker while it
// is up, so that no tap reaches the views behind it during a change of level.
#include <memory>
#include <vector>

#include "platform/engine/world.h"
#include "platform/render/texture.h"
#include "src/services/Ads/NativeAdBase.h"
#include "src/shell/Configs/LevelConfigSO.h"
#include "src/shell/UI/Core/PopupBase.h"
#include "src/shell/UI/Core/ScreenBase.h"
#include "src/shell/UI/HomeScreen/HomeScreen.h"
#include "src/shell/UI/HomeScreen/LevelItemUI.h"
#include "src/shell/UI/InGame/InGameScreen.h"
#include "src/shell/UI/InGame/StartLevelScreen.h"
#include "src/shell/UI/Popups/NoInternetPopup.h"
#include "src/shell/UI/Popups/RateUsPopup.h"
#include "src/shell/UI/Popups/SettingsPopup.h"
#include "src/shell/UI/Popups/TransitionPopup.h"
#include "src/shell/UI/WinPopup/WinPopup.h"

namespace content {

// The home screen over the level table; its level and native tiles are templates of their own,
// built with it.
Pelmora::HomeScreen* BuildHomeScreenTemplate(engine::World& world, std::shared_ptr<Pelmora::LevelConfigSO> levels);
// One level tile: 300 x 360, the thumbnail holds no skeleton of its own.
Pelmora::LevelItemUI* BuildLevelTileTemplate(engine::World& world);
// One native-advertisement tile, as wide as a row of level tiles.
NativeAdBase* BuildNativeTileTemplate(engine::World& world);

Pelmora::InGameScreen* BuildInGameScreenTemplate(engine::World& world);
Pelmora::StartLevelScreen* BuildStartLevelScreenTemplate(engine::World& world);
// The win popup; `characterTexture` is the character camera's render texture, which the popup
// displays (nothing: it displays none).
Pelmora::WinPopup* BuildWinPopupTemplate(engine::World& world,
                                         std::shared_ptr<engine::RenderTexture> characterTexture = nullptr);

SettingsPopup* BuildSettingsPopupTemplate(engine::World& world);
// Five stars and the confirm button.
RateUsPopup* BuildRateUsPopupTemplate(engine::World& world);
NoInternetPopup* BuildNoInternetPopupTemplate(engine::World& world);
TransitionPopup* BuildTransitionPopupTemplate(engine::World& world);

// Every template of this file, in drawing order (the order of the UI manager's arrays):
// screens home, in-game, start-level; popups win, settings, rate-us, transition, no-internet.
// The loading screen's template is built elsewhere and goes first among the screens.
struct ShellViewTemplates {
    std::vector<engine::Ref<ScreenBase>> screens;
    std::vector<engine::Ref<PopupBase>> popups;
};
ShellViewTemplates BuildShellTemplates(engine::World& world, std::shared_ptr<Pelmora::LevelConfigSO> levels,
                                       std::shared_ptr<engine::RenderTexture> characterTexture = nullptr);

}  // namespace content
