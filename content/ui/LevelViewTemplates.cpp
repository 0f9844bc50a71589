// The views that frame a level: the in-game screen, the start-level screen and the win popup.
#include "content/ui/ShellTemplates.h"
#include "content/ui/UiBuild.h"
#include "platform/ui/ui_particle.h"

namespace content {

using namespace ui_build;
using engine::Color;
using engine::Vector2;

// The corner buttons are anchored to their own corners, so their 110-unit offsets are kept if the
// container's size differs from the reference.
Pelmora::InGameScreen* BuildInGameScreenTemplate(engine::World& world) {
    // No full-screen image: presses away from the buttons and the panel reach the level.
    engine::GameObject* root = ViewRoot(world, "InGameScreen");
    auto* screen = root->AddComponent<Pelmora::InGameScreen>();
    engine::Transform* t = &root->transform();
    screen->_homeButton = AddButton(world, "HomeButton", t, {110, -110}, {140, 140}, "btn_home", {0, 1});
    screen->_settingsButton = AddButton(world, "SettingsButton", t, {-110, -110}, {140, 140}, "btn_settings", {1, 1});
    AddPressFeedback(screen->_homeButton.get());
    AddPressFeedback(screen->_settingsButton.get());
    // Anchored to the bottom edge: centred at 190 and 300 high, it covers 40 to 340 above it. The
    // advertisement is a child of the same size, so moving or hiding the panel carries the
    // advertisement along.
    engine::GameObject* panel = Rect(world, "NativePanel", t, {0, 190}, {960, 300}, {0.5f, 0});
    screen->_nativeAdPanel = panel->GetComponent<engine::RectTransform>();
    engine::GameObject* ad = Rect(world, "NativeAd", &panel->transform(), {0, 0}, {960, 300});
    screen->_nativeAdBase = MakeNativeView(world, ad, {960, 300});
    return screen;
}

// Dims the level with a 40% black backdrop and puts the title and the start button over it. The
// label is a child of the button, so it follows the button's movement and scale.
Pelmora::StartLevelScreen* BuildStartLevelScreenTemplate(engine::World& world) {
    engine::GameObject* root = ViewRoot(world, "StartLevelScreen");
    auto* screen = root->AddComponent<Pelmora::StartLevelScreen>();
    engine::Transform* t = &root->transform();
    AddBackdrop(world, t, "", Color(0, 0, 0, 0.4f));
    AddLabel(world, "Title", t, {0, 300}, {900, 120}, "READY?", 90);
    screen->_startButton = AddButton(world, "StartButton", t, {0, -100}, {520, 180}, "btn_start");
    AddLabel(world, "Label", &screen->_startButton->transform(), {0, 0}, {480, 120}, "START", 64);
    AddPressFeedback(screen->_startButton.get(), true);
    // Same size and place as the in-game screen's panel, 40 to 340 above the bottom, but attached
    // directly to the root, with no panel around it.
    engine::GameObject* ad = Rect(world, "NativeAd", t, {0, 190}, {960, 300}, {0.5f, 0});
    screen->_nativeAd = MakeNativeView(world, ad, {960, 300});
    return screen;
}

Pelmora::WinPopup* BuildWinPopupTemplate(engine::World& world, std::shared_ptr<engine::RenderTexture> characterTexture) {
    engine::GameObject* root = ViewRoot(world, "WinPopup");
    auto* popup = root->AddComponent<Pelmora::WinPopup>();
    engine::Transform* t = &root->transform();
    AddBackdrop(world, t, "win_background", Color::white());

    // Title, pictures and buttons hang under this one object, so the popup can handle them
    // together through _contentPanel. The confetti and the flash stay outside it, on the root, and
    // are unaffected by what is done to it.
    engine::GameObject* content = Rect(world, "Content", t, {0, 0}, kReferenceResolution);
    engine::Transform* c = &content->transform();
    AddLabel(world, "Title", c, {0, 720}, {900, 140}, "COMPLETED!", 96);
    auto* character = Rect(world, "Character", c, {0, 220}, {800, 800})->AddComponent<engine::RawImage>();
    character->texture = std::move(characterTexture);
    character->raycastTarget = false;
    // Fills exactly the same 800 x 800 square as the character and is added later, so it draws
    // over it. Only this image is handed to the popup; the character picture is driven by its
    // texture alone.
    auto* screenshot = AddImage(Rect(world, "Screenshot", c, {0, 220}, {800, 800}), "", false);
    engine::Button* next = AddButton(world, "NextButton", c, {0, -330}, {480, 170}, "btn_next");
    AddLabel(world, "Label", &next->transform(), {0, 0}, {440, 120}, "NEXT", 64);
    engine::Button* replay = AddButton(world, "ReplayButton", c, {0, -530}, {480, 170}, "btn_replay");
    AddLabel(world, "Label", &replay->transform(), {0, 0}, {440, 120}, "REPLAY", 64);
    engine::Button* home = AddButton(world, "HomeButton", c, {0, -730}, {300, 140}, "btn_home");
    AddPressFeedback(home);  // the next and replay buttons slide in: no press feedback on them

    engine::GameObject* confetti = Rect(world, "Confetti", t, {0, 400}, kReferenceResolution);
    auto* fx = confetti->AddComponent<engine::UIParticle>();
    fx->duration = 2;
    // Last child of the root, so it covers everything else when shown. It must start inactive: an
    // opaque white full-screen raycast target would otherwise hide the popup and take its presses.
    engine::Image* flash = AddImage(Rect(world, "Flash", t, {0, 0}, kReferenceResolution), "", true, Color::white());
    flash->gameObject().SetActive(false);

    popup->_contentPanel = content;
    popup->_nextButton = next;
    popup->_replayButton = replay;
    popup->_homeButton = home;
    popup->_confettiFx = fx;
    popup->_flashImage = flash;
    popup->_screenshotImage = screenshot;
    return popup;
}

}  // namespace content
