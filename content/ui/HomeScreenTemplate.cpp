// The home screen, its level tile and its native-advertisement tile.
#include "content/ui/ShellTemplates.h"
#include "content/ui/UiBuild.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/ui/scroll_rect.h"
#include "src/shell/UI/HomeScreen/TileGridLayout.h"

namespace content {

using namespace ui_build;
using engine::Vector2;

// Builds a tile whose root carries both the sprite and the button, so the whole 300 x 360 area
// takes the press and the button tints that same image. The name label starts empty and the
// graphic gets no skeleton here; both are per-level data.
Pelmora::LevelItemUI* BuildLevelTileTemplate(engine::World& world) {
    engine::GameObject* root = world.CreateTemplate("LevelItem");
    engine::EnsureRectTransform(*root).set_sizeDelta({300, 360});
    engine::Image* image = AddImage(root, "tile_normal");
    auto* button = root->AddComponent<engine::Button>();
    button->targetGraphic = image;
    auto* tile = root->AddComponent<Pelmora::LevelItemUI>();
    engine::Transform* t = &root->transform();

    // With centred pivots the thumbnail spans y -100 to 160 and the name -170 to -120, which
    // leaves 20 units between them. The thumbnail is no raycast target, so a press on it goes to
    // the root's image.
    engine::GameObject* thumb = Rect(world, "Thumbnail", t, {0, 30}, {260, 260});
    auto* graphic = thumb->AddComponent<spine::SkeletonGraphic>();
    graphic->raycastTarget = false;
    engine::Text* name = AddLabel(world, "LevelName", t, {0, -145}, {280, 50}, "", 34);
    // Added after the thumbnail and the name so that it draws over both.
    engine::Image* lock = AddImage(Rect(world, "Lock", t, {0, 0}, {300, 360}), "tile_lock", false);

    tile->_levelNameText = name;
    tile->_button = button;
    tile->_levelThumbnail = graphic;
    tile->_lockedOverlay = lock;
    tile->_normalButtonSprite = engine::Sprite("tile_normal");
    tile->_completedButtonSprite = engine::Sprite("tile_completed");
    return tile;
}

NativeAdBase* BuildNativeTileTemplate(engine::World& world) {
    engine::GameObject* root = world.CreateTemplate("NativeItem");
    engine::EnsureRectTransform(*root).set_sizeDelta({960, 300});
    return MakeNativeView(world, root, {960, 300});
}

// Creates the home view first, then the two tile templates, which are stored templates of their
// own and not children of this view.
Pelmora::HomeScreen* BuildHomeScreenTemplate(engine::World& world, std::shared_ptr<Pelmora::LevelConfigSO> levels) {
    engine::GameObject* root = ViewRoot(world, "HomeScreen");
    auto* home = root->AddComponent<Pelmora::HomeScreen>();
    engine::Transform* t = &root->transform();

    AddBackdrop(world, t, "home_background", engine::Color::white());
    engine::Image* logo = AddImage(Rect(world, "Logo", t, {0, -230}, {700, 300}, {0.5f, 1}), "logo", false);
    engine::Button* settings = AddButton(world, "SettingsButton", t, {-110, -110}, {140, 140}, "btn_settings", {1, 1});
    AddPressFeedback(settings);

    // The scroll view between the logo and the bottom band of the collapsible rectangle.
    const float top = 420, bottom = 320;
    // 1920 - 420 - 320 = 1180 high. The centre sits at (320 - 420) / 2 = -50, so the list runs
    // from 320 above the bottom edge to 420 below the top.
    const float viewHeight = kReferenceResolution.y - top - bottom;
    engine::GameObject* scroll =
        Rect(world, "Levels", t, {0, (bottom - top) / 2}, {kReferenceResolution.x, viewHeight});
    // Invisible but still a raycast target, so a drag that begins in a gap between tiles can reach
    // the scroll view.
    AddImage(scroll, "", true, engine::Color(1, 1, 1, 0));
    auto* scrollRect = scroll->AddComponent<engine::ScrollRect>();
    engine::GameObject* viewport = Rect(world, "Viewport", &scroll->transform(), {0, 0}, {kReferenceResolution.x, viewHeight});
    engine::GameObject* contentObj = Rect(world, "Content", &viewport->transform(), {0, 0}, {1020, viewHeight}, {0.5f, 1});
    auto* contentRt = contentObj->GetComponent<engine::RectTransform>();
    // Anchor and pivot both lie on the top edge, so content that grows taller extends downwards
    // and its first row stays at the top of the viewport.
    contentRt->set_pivot({0.5f, 1});
    contentRt->set_anchoredPosition({0, 0});
    contentObj->AddComponent<Pelmora::TileGridLayout>();
    scrollRect->content = contentRt;
    scrollRect->viewport = viewport->GetComponent<engine::RectTransform>();
    scrollRect->horizontal = false;
    scrollRect->vertical = true;
    scrollRect->movementType = engine::ScrollRect::MovementType::Clamped;

    home->_levelConfigs = std::move(levels);
    home->_levelItemTemplate = BuildLevelTileTemplate(world);
    home->_levelItemNativeTemplate = BuildNativeTileTemplate(world);
    home->_logoImage = logo;
    home->_settingsButton = settings;
    home->_levelsContainer = scrollRect;
    return home;
}

}  // namespace content
