/*
 * Builds the loading view as a tree of plain UI objects: a stretched backdrop, a scrolling pattern
 * over it, then the logo and a bar that holds its fill and label. Children are created from back
 * to front, and only the backdrop is left as a raycast target. The LoadingScreen component on the
 * root receives just the label and the fill image, the two parts that show progress, and both
 * start at zero.
 */
#include "content/ui/LoadingScreenTemplate.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "src/shell/Loading/ScrollUVImage.h"

namespace content {

namespace {
// Makes a rectangle follow its parent: with the anchors on opposite corners, sizeDelta is added to
// the parent's size, so zero means an exact fit. The fill under the 800 x 60 bar thus becomes 800
// x 60.
engine::RectTransform& Stretch(engine::GameObject& go) {
    engine::RectTransform& rt = engine::EnsureRectTransform(go);
    rt.set_anchorMin({0, 0});
    rt.set_anchorMax({1, 1});
    rt.set_sizeDelta({0, 0});
    rt.set_anchoredPosition({0, 0});
    return rt;
}
}  // namespace

LoadingScreen* BuildLoadingScreenTemplate(engine::World& world) {
    engine::GameObject* root = world.CreateTemplate("LoadingScreen");
    Stretch(*root);
    root->AddComponent<engine::CanvasGroup>();
    // The backdrop takes every touch while the game loads.
    root->AddComponent<engine::Image>()->set_color({0.98f, 0.85f, 0.55f, 1});
    auto* screen = root->AddComponent<LoadingScreen>();

    engine::GameObject* pattern = engine::CreateUIObject(world, "Pattern", &root->transform());
    Stretch(*pattern);
    auto* patternImage = pattern->AddComponent<engine::RawImage>();
    patternImage->raycastTarget = false;
    // Four texture widths by eight heights, so at 1080 x 1920 one repeat covers 270 x 240 units.
    patternImage->uvRect = {0, 0, 4, 8};
    auto* scroll = pattern->AddComponent<ScrollUVImage>();
    scroll->_isRawImage = true;
    scroll->_x = 0.1f;
    scroll->_y = 0.1f;

    engine::GameObject* logo = engine::CreateUIObject(world, "Logo", &root->transform());
    auto& logoRect = engine::EnsureRectTransform(*logo);
    logoRect.set_sizeDelta({700, 400});
    logoRect.set_anchoredPosition({0, 350});
    logo->AddComponent<engine::Image>()->raycastTarget = false;

    engine::GameObject* bar = engine::CreateUIObject(world, "Bar", &root->transform());
    auto& barRect = engine::EnsureRectTransform(*bar);
    barRect.set_sizeDelta({800, 60});
    barRect.set_anchoredPosition({0, -500});
    bar->AddComponent<engine::Image>()->raycastTarget = false;

    engine::GameObject* fill = engine::CreateUIObject(world, "Fill", &bar->transform());
    Stretch(*fill);
    auto* fillImage = fill->AddComponent<engine::Image>();
    fillImage->raycastTarget = false;
    // A filled image shows a share of its width instead of being resized: an amount of 0.5 would
    // show 400 of the 800 units.
    fillImage->type = engine::Image::Type::Filled;
    fillImage->fillMethod = engine::Image::FillMethod::Horizontal;
    fillImage->set_fillAmount(0);

    engine::GameObject* label = engine::CreateUIObject(world, "Label", &bar->transform());
    auto& labelRect = engine::EnsureRectTransform(*label);
    labelRect.set_sizeDelta({800, 80});
    labelRect.set_anchoredPosition({0, -80});
    auto* text = label->AddComponent<engine::Text>();
    text->raycastTarget = false;
    text->fontSize = 48;
    text->alignment = engine::TextAnchor::MiddleCenter;
    // Uses the screen's own formatter, so the first text has the same form as later ones and
    // agrees with the empty fill.
    text->text = LoadingScreen::LoadingText(0);

    screen->_loadingLabel = text;
    screen->_loadingFillImage = fillImage;
    return screen;
}

}  // namespace content
