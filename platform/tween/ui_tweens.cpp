// Tweens of UI rectangles, graphics, canvas groups and sprites.
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine {
namespace {

// Builds and starts a value tween from a getter and a setter. Both closures hold a Ref instead of
// the reference, so once the target is gone a read gives V{} and a write does nothing. Duration
// and target are set before Start receives the tween.
template <class V, class T, class Get, class Set>
Tween Make(T& target, Get get, Set set, V to, float duration) {
    Ref<T> r(&target);
    auto core = std::make_shared<detail::ValueTween<V>>(
        target.world(), [r, get]() -> V { return r ? get(*r.get()) : V{}; },
        [r, set](V v) {
            if (r) set(*r.get(), v);
        },
        to);
    core->duration = duration;
    core->SetTarget(&target);
    return Tween::Start(core);
}

}  // namespace

// Writes both axes at each step, so it competes with an AnchorPosX or AnchorPosY tween on the same
// rectangle.
Tween Tween::AnchorPos(RectTransform& rt, Vector2 to, float d) {
    return Make<Vector2>(rt, [](RectTransform& t) { return t.anchoredPosition(); },
                         [](RectTransform& t, Vector2 v) { t.set_anchoredPosition(v); }, to, d);
}
// The setter reads y again at each write, so an X and a Y tween can run together: if y went from
// 10 to 20 since the last step, 20 is kept.
Tween Tween::AnchorPosX(RectTransform& rt, float to, float d) {
    return Make<float>(rt, [](RectTransform& t) { return t.anchoredPosition().x; },
                       [](RectTransform& t, float v) { t.set_anchoredPosition({v, t.anchoredPosition().y}); }, to, d);
}
Tween Tween::AnchorPosY(RectTransform& rt, float to, float d) {
    return Make<float>(rt, [](RectTransform& t) { return t.anchoredPosition().y; },
                       [](RectTransform& t, float v) { t.set_anchoredPosition({t.anchoredPosition().x, v}); }, to, d);
}
// On a root screen-space canvas, UpdatePlacement assigns sizeDelta itself and overwrites what this
// tween wrote.
Tween Tween::Size(RectTransform& rt, Vector2 to, float d) {
    return Make<Vector2>(rt, [](RectTransform& t) { return t.sizeDelta(); },
                         [](RectTransform& t, Vector2 v) { t.set_sizeDelta(v); }, to, d);
}
// Only alpha is tweened. The colour is read back at each step, so a change made to red, green or
// blue during the fade survives.
Tween Tween::Fade(Graphic& g, float to, float d) {
    return Make<float>(g, [](Graphic& x) { return x.color().a; },
                       [](Graphic& x, float a) {
                           engine::Color c = x.color();
                           c.a = a;
                           x.set_color(c);
                       },
                       to, d);
}
Tween Tween::Fade(SpriteRenderer& s, float to, float d) {
    return Make<float>(s, [](SpriteRenderer& x) { return x.color().a; },
                       [](SpriteRenderer& x, float a) {
                           engine::Color c = x.color();
                           c.a = a;
                           x.set_color(c);
                       },
                       to, d);
}
// set_alpha clamps to 0..1, so a target of 1.5 stays at 1 once the value passes it.
Tween Tween::Fade(CanvasGroup& g, float to, float d) {
    return Make<float>(g, [](CanvasGroup& x) { return x.alpha(); }, [](CanvasGroup& x, float a) { x.set_alpha(a); },
                       to, d);
}
Tween Tween::Fill(Image& image, float to, float d) {
    return Make<float>(image, [](Image& x) { return x.fillAmount(); },
                       [](Image& x, float f) { x.set_fillAmount(f); }, to, d);
}
// Tweens all four channels, alpha included, so with a Fade on the same graphic the one stepped
// later decides the alpha.
Tween Tween::ColorTo(Graphic& g, engine::Color to, float d) {
    return Make<engine::Color>(g, [](Graphic& x) { return x.color(); },
                               [](Graphic& x, engine::Color c) { x.set_color(c); }, to, d);
}
Tween Tween::ColorTo(SpriteRenderer& s, engine::Color to, float d) {
    return Make<engine::Color>(s, [](SpriteRenderer& x) { return x.color(); },
                               [](SpriteRenderer& x, engine::Color c) { x.set_color(c); }, to, d);
}

}  // namespace engine
