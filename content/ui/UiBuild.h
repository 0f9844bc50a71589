#pragma once
// Small builders for the shell's view templates: rectangles, images, labels and buttons made the
// way the editor makes them. Positions are anchored positions in reference pixels; every view
// template is built at the reference resolution (1080 x 1920), so that its content keeps its
// places when the view is instantiated under a full-screen container.
#include <string>

#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "src/services/Ads/NativeAdBase.h"

namespace content::ui_build {

inline constexpr engine::Vector2 kReferenceResolution{1080, 1920};

// A rectangle under parent, anchored at `anchor` of the parent, its centre at `pos` from there.
engine::GameObject* Rect(engine::World& world, const std::string& name, engine::Transform* parent,
                         engine::Vector2 pos, engine::Vector2 size, engine::Vector2 anchor = {0.5f, 0.5f});
// The root of a view template: a reference-sized rectangle with a canvas group.
engine::GameObject* ViewRoot(engine::World& world, const std::string& name);
// An image showing the sprite (no sprite when the name is empty).
engine::Image* AddImage(engine::GameObject* go, const std::string& sprite, bool raycastTarget = true,
                        engine::Color color = engine::Color::white());
engine::Text* AddLabel(engine::World& world, const std::string& name, engine::Transform* parent, engine::Vector2 pos,
                       engine::Vector2 size, const std::string& text, int fontSize);
// A button with its image as target graphic.
engine::Button* AddButton(engine::World& world, const std::string& name, engine::Transform* parent,
                          engine::Vector2 pos, engine::Vector2 size, const std::string& sprite,
                          engine::Vector2 anchor = {0.5f, 0.5f});
// Gives a button the press-and-pulse feedback (pulsing while shown when `idle`). Not for buttons
// whose rectangle is tweened otherwise: the feedback stops every tween of its rectangle.
void AddPressFeedback(engine::Button* button, bool idle = false);
// A full-size image behind the rest of the view (dims and takes the pointer).
engine::Image* AddBackdrop(engine::World& world, engine::Transform* parent, const std::string& sprite, engine::Color color);
// A native-advertisement view: icon, main image with its fitter, ad-choices logo, headline,
// advertiser and call-to-action labels, and the cover shown until an advertisement is bound.
// It is put on `root`, a rectangle of `size`; its ShowAd and HideAd switch that object.
NativeAdBase* MakeNativeView(engine::World& world, engine::GameObject* root, engine::Vector2 size);

}  // namespace content::ui_build
