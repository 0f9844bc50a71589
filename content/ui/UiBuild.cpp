/*
 * Builds interface objects in code, in layers: a rectangle is placed under a parent first, then an
 * image, label or button component is put on it. Sizes and positions are set when the object is
 * made, and most builders return what they made so that the caller can go on setting it up. The
 * native advertisement view is put together from the same pieces, and its parts are stored in the
 * view component's fields. Nothing is remembered between calls.
 */
#include "content/ui/UiBuild.h"

#include "platform/ui/ratio_fitter.h"
#include "platform/ui/canvas_group.h"
#include "src/shell/UI/Core/AnimatedButton.h"

namespace content::ui_build {

using engine::Vector2;

engine::GameObject* Rect(engine::World& world, const std::string& name, engine::Transform* parent, Vector2 pos,
                         Vector2 size, Vector2 anchor) {
    engine::GameObject* go = engine::CreateUIObject(world, name, parent);
    auto* rt = go->GetComponent<engine::RectTransform>();
    // Both anchors sit at one point, so the size delta is the rectangle's own size and does not
    // stretch with the parent.
    rt->set_anchorMin(anchor);
    rt->set_anchorMax(anchor);
    rt->set_sizeDelta(size);
    rt->set_anchoredPosition(pos);
    return go;
}

engine::GameObject* ViewRoot(engine::World& world, const std::string& name) {
    engine::GameObject* root = world.CreateTemplate(name);
    auto& rt = engine::EnsureRectTransform(*root);
    rt.set_sizeDelta(kReferenceResolution);
    rt.set_anchoredPosition({0, 0});
    root->AddComponent<engine::CanvasGroup>();
    return root;
}

engine::Image* AddImage(engine::GameObject* go, const std::string& sprite, bool raycastTarget, engine::Color color) {
    auto* img = go->AddComponent<engine::Image>();
    // With an empty name the sprite is left as the component made it; the colour and raycast flag
    // are still set.
    if (!sprite.empty()) img->sprite = engine::Sprite(sprite);
    img->raycastTarget = raycastTarget;
    img->set_color(color);
    return img;
}

engine::Text* AddLabel(engine::World& world, const std::string& name, engine::Transform* parent, Vector2 pos,
                       Vector2 size, const std::string& text, int fontSize) {
    auto* label = Rect(world, name, parent, pos, size)->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // A label takes no raycasts, so text laid over a button does not catch the pointer in its
    // place.
    label->raycastTarget = false;
    return label;
}

engine::Button* AddButton(engine::World& world, const std::string& name, engine::Transform* parent, Vector2 pos,
                          Vector2 size, const std::string& sprite, Vector2 anchor) {
    engine::GameObject* go = Rect(world, name, parent, pos, size, anchor);
    // Relies on the defaults of AddImage: a white tint, and a raycast target so that the pointer
    // can hit the button.
    engine::Image* img = AddImage(go, sprite);
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = img;
    return button;
}

void AddPressFeedback(engine::Button* button, bool idle) {
    // Adds a component on every call without looking for an earlier one, so call it once per
    // button.
    auto* feedback = button->gameObject().AddComponent<AnimatedButton>();
    feedback->_playIdleAnim = idle;
}

engine::Image* AddBackdrop(engine::World& world, engine::Transform* parent, const std::string& sprite,
                           engine::Color color) {
    return AddImage(Rect(world, "Background", parent, {0, 0}, kReferenceResolution), sprite, true, color);
}

NativeAdBase* MakeNativeView(engine::World& world, engine::GameObject* root, Vector2 size) {
    AddImage(root, "native_frame");
    auto* view = root->AddComponent<NativeAdBase>();
    engine::Transform* t = &root->transform();
    const float h = size.y;
    // The icon fills a square at the left end, 20 in from its edges. For a size of 1000 x 300 its
    // centre is at x = -350 and its side is 260.
    view->_bigIcon = Rect(world, "Icon", t, {-size.x / 2 + h / 2, 0}, {h - 40, h - 40})->AddComponent<engine::RawImage>();
    // The image takes the width right of the icon's square, whose middle is h / 2. For 1000 x 300
    // that is centre 150 and width 660; size.x must exceed h + 40 to leave any width.
    engine::GameObject* image = Rect(world, "Image", t, {h / 2, 0}, {size.x - h - 40, h - 40});
    view->_bigImage = image->AddComponent<engine::RawImage>();
    view->_aspectRatioFitter = image->AddComponent<engine::AspectRatioFitter>();
    view->_adInfoIcon =
        Rect(world, "AdChoices", t, {size.x / 2 - 30, h / 2 - 30}, {40, 40})->AddComponent<engine::RawImage>();
    view->_headLineText = AddLabel(world, "Headline", t, {h / 2, h / 2 - 50}, {size.x - h - 40, 60}, "", 36);
    view->_advertiserText = AddLabel(world, "Advertiser", t, {h / 2, -h / 2 + 50}, {size.x - h - 40, 40}, "", 24);
    view->_ctaText = AddLabel(world, "Cta", t, {size.x / 2 - 120, -h / 2 + 50}, {200, 60}, "", 28);
    engine::GameObject* cover = Rect(world, "Cover", t, {0, 0}, size);
    AddImage(cover, "native_cover");
    AddLabel(world, "Loading", &cover->transform(), {0, 0}, {size.x, 60}, "AD", 32);
    view->_coverLoadObj = cover;
    return view;
}

}  // namespace content::ui_build
