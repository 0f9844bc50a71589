// The settings, rate-us, no-internet and transition popups.
#include "content/ui/ShellTemplates.h"
#include "content/ui/UiBuild.h"
#include "platform/ui/canvas.h"

namespace content {

using namespace ui_build;
using engine::Color;
using engine::Vector2;

namespace {
// Adds a button whose two sprites come from one base name: "btn_music" gives "btn_music_on" and
// "btn_music_off", so both must exist as sprites. It is drawn as on until the SettingsButton
// component, placed on the same object, changes it.
SettingsButton* AddSwitch(engine::World& world, const std::string& name, engine::Transform* parent, Vector2 pos,
                          const std::string& sprite) {
    engine::Button* button = AddButton(world, name, parent, pos, {520, 150}, sprite + "_on");
    auto* sw = button->gameObject().AddComponent<SettingsButton>();
    sw->_onSprite = engine::Sprite(sprite + "_on");
    sw->_offSprite = engine::Sprite(sprite + "_off");
    return sw;
}
}  // namespace

// The backdrop and the panel are siblings and are handed over separately, so the popup can treat
// the dimming and the content independently. The switches sit 190 apart and are 150 high, leaving
// gaps of 40.
SettingsPopup* BuildSettingsPopupTemplate(engine::World& world) {
    engine::GameObject* root = ViewRoot(world, "SettingsPopup");
    auto* popup = root->AddComponent<SettingsPopup>();
    engine::Transform* t = &root->transform();
    popup->_backgroundImage = AddBackdrop(world, t, "", Color(0, 0, 0, 0.98f));
    engine::GameObject* panel = Rect(world, "Panel", t, {0, 0}, {860, 960});
    AddImage(panel, "panel_settings");
    engine::Transform* p = &panel->transform();
    AddLabel(world, "Title", p, {0, 370}, {700, 120}, "SETTINGS", 80);
    popup->_musicButton = AddSwitch(world, "MusicButton", p, {0, 170}, "btn_music");
    popup->_soundButton = AddSwitch(world, "SoundButton", p, {0, -20}, "btn_sound");
    popup->_vibrateButton = AddSwitch(world, "VibrateButton", p, {0, -210}, "btn_vibrate");
    // The panel's corner is at (430, 480) and the button reaches (440, 490), so it overhangs the
    // top right corner by 10 units.
    popup->_closeButton = AddButton(world, "CloseButton", p, {380, 430}, {120, 120}, "btn_close");
    AddPressFeedback(popup->_closeButton.get());
    popup->_contentPanel = panel->GetComponent<engine::RectTransform>();
    return popup;
}

RateUsPopup* BuildRateUsPopupTemplate(engine::World& world) {
    engine::GameObject* root = ViewRoot(world, "RateUsPopup");
    auto* popup = root->AddComponent<RateUsPopup>();
    engine::Transform* t = &root->transform();
    AddBackdrop(world, t, "", Color(0, 0, 0, 0.8f));
    engine::GameObject* panel = Rect(world, "Panel", t, {0, 0}, {900, 700});
    AddImage(panel, "panel_rate");
    engine::Transform* p = &panel->transform();
    AddLabel(world, "Title", p, {0, 230}, {800, 120}, "RATE US", 80);
    for (int i = 0; i < 5; ++i) {
        // Star centres run from -320 for i = 0 to 320 for i = 4. With 160 between centres and a
        // width of 140, neighbours are 20 apart.
        engine::Button* star = AddButton(world, "Star" + std::to_string(i + 1), p, {-320.0f + 160.0f * i, 40},
                                         {140, 140}, "star_silver");
        // Both arrays are filled in the same pass, so one index means the same star in each, from
        // left to right. Keep them in step: the button takes the tap while the image carries the
        // silver or gold sprite.
        popup->_btnArray.emplace_back(star);
        popup->_imgArray.emplace_back(star->GetComponent<engine::Image>());
    }
    popup->_btnRate = AddButton(world, "RateButton", p, {0, -220}, {420, 150}, "btn_rate");
    AddLabel(world, "Label", &popup->_btnRate->transform(), {0, 0}, {380, 110}, "RATE", 60);
    AddPressFeedback(popup->_btnRate.get());
    popup->_goldStar = engine::Sprite("star_gold");
    popup->_silverStar = engine::Sprite("star_silver");
    return popup;
}

NoInternetPopup* BuildNoInternetPopupTemplate(engine::World& world) {
    engine::GameObject* root = ViewRoot(world, "NoInternetPopup");
    // Its own canvas keeps it over every other view; the raycaster lets it take the pointer.
    auto* canvas = root->AddComponent<engine::Canvas>();
    // A canvas nested under another takes its parent's sorting unless this is set, so the order of
    // 100 would have no effect without it.
    canvas->overrideSorting = true;
    canvas->sortingOrder = 100;
    root->AddComponent<engine::GraphicRaycaster>();
    auto* popup = root->AddComponent<NoInternetPopup>();
    engine::Transform* t = &root->transform();
    AddBackdrop(world, t, "", Color(0, 0, 0, 0.85f));
    engine::GameObject* panel = Rect(world, "Panel", t, {0, 0}, {860, 600});
    AddImage(panel, "panel_no_internet");
    engine::Transform* p = &panel->transform();
    AddLabel(world, "Message", p, {0, 100}, {760, 200}, "No internet connection.\nPlease check your network.", 48);
    popup->_okButton = AddButton(world, "OkButton", p, {0, -180}, {360, 140}, "btn_ok");
    AddLabel(world, "Label", &popup->_okButton->transform(), {0, 0}, {320, 100}, "OK", 60);
    AddPressFeedback(popup->_okButton.get());
    return popup;
}

// Stacks the blocker, the circle and the logo in that order. The logo is a sibling of the circle,
// not its child, so resizing the circle leaves the logo's size alone.
TransitionPopup* BuildTransitionPopupTemplate(engine::World& world) {
    engine::GameObject* root = ViewRoot(world, "TransitionPopup");
    auto* popup = root->AddComponent<TransitionPopup>();
    engine::Transform* t = &root->transform();
    // Transparent: it only keeps taps from the views behind while the wipe is up.
    AddImage(Rect(world, "Blocker", t, {0, 0}, kReferenceResolution), "", true, Color(0, 0, 0, 0));
    // Larger than the screen on purpose: half of 2420 is 1210, while a corner of 1080 x 1920 lies
    // about 1102 from the centre, so at full size the circle reaches past the corners.
    engine::GameObject* circle = Rect(world, "Circle", t, {0, 0}, {2420, 2420});
    AddImage(circle, "circle_mask", false);
    engine::Image* logo = AddImage(Rect(world, "Logo", t, {0, 0}, {700, 300}), "logo", false);
    popup->_circle = circle->GetComponent<engine::RectTransform>();
    popup->_gameLogo = logo;
    return popup;
}

// Builds the views one after another and collects them as base-class references. The order of the
// calls is the order in the arrays, so a new view's position decides what it covers. The level
// table and the texture are each moved into the one builder that uses them and are empty here
// afterwards; a null texture is passed on as it is.
ShellViewTemplates BuildShellTemplates(engine::World& world, std::shared_ptr<Pelmora::LevelConfigSO> levels,
                                       std::shared_ptr<engine::RenderTexture> characterTexture) {
    ShellViewTemplates t;
    t.screens.emplace_back(BuildHomeScreenTemplate(world, std::move(levels)));
    t.screens.emplace_back(BuildInGameScreenTemplate(world));
    t.screens.emplace_back(BuildStartLevelScreenTemplate(world));
    t.popups.emplace_back(BuildWinPopupTemplate(world, std::move(characterTexture)));
    t.popups.emplace_back(BuildSettingsPopupTemplate(world));
    t.popups.emplace_back(BuildRateUsPopupTemplate(world));
    t.popups.emplace_back(BuildTransitionPopupTemplate(world));
    t.popups.emplace_back(BuildNoInternetPopupTemplate(world));
    return t;
}

}  // namespace content
