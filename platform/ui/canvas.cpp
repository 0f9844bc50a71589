/*
 * Finds the canvas a UI element belongs to, derives its sorting and camera from the canvases above
 * it, and places root screen-space canvases. Enabled canvases register with the world's
 * EventSystem, which calls UpdatePlacement on the roots before hit testing and at the end of the
 * frame. Placement, WorldToScreen and the scaler depend on each other: the scale factor fixes the
 * canvas size, and the overlay placement makes world units equal pixels.
 */
#include "platform/ui/canvas.h"

#include <cmath>

#include "platform/engine/world.h"
#include "platform/render/layers.h"
#include "platform/ui/event_system.h"

namespace engine {

// Starts at t itself and passes over disabled canvases; a null t gives null.
Canvas* Canvas::Nearest(const Transform* t) {
    for (; t; t = t->parent())
        for (auto& c : t->gameObject().components())
            if (auto* canvas = detail::ComponentCast<Canvas>(c.get()); canvas && canvas->enabled()) return canvas;
    return nullptr;
}

namespace {
// Starting at the parent keeps a canvas from finding itself.
Canvas* ParentCanvas(const Canvas& c) { return Canvas::Nearest(c.transform().parent()); }
}  // namespace

bool Canvas::isRootCanvas() const { return ParentCanvas(*this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    Canvas* c = const_cast<Canvas*>(this);
    while (Canvas* p = ParentCanvas(*c)) c = p;
    return c;
}

Camera* Canvas::eventCamera() const {
    Canvas* root = rootCanvas();
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay: return nullptr;
        case RenderMode::ScreenSpaceCamera: return root->worldCamera.get();
        case RenderMode::WorldSpace:
            if (Camera* c = root->worldCamera.get()) return c;
            return Camera::main(gameObject().world());
    }
    return nullptr;
}

// Climbs until a canvas overrides sorting or is a root. Under a root with order 5, a nested canvas
// with order 9 yields 5, or 9 with overrideSorting.
int Canvas::effectiveSortingOrder() const {
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    return ParentCanvas(*this)->effectiveSortingOrder();
}

int Canvas::effectiveSortingLayerValue() const {
    if (overrideSorting || isRootCanvas()) return SortingLayers::GetLayerValueFromName(sortingLayerName);
    return ParentCanvas(*this)->effectiveSortingLayerValue();
}

void Canvas::UpdatePlacement() {
    if (gameObject().isTemplate() || !isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const auto& settings = gameObject().world().settings();
    Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.get() : nullptr;
    Vector2 screen{static_cast<float>(settings.screenWidth), static_cast<float>(settings.screenHeight)};
    // A camera may cover only part of the screen, so its pixel rectangle replaces the screen size.
    if (cam) {
        Rect pr = cam->pixelRect();
        screen = {pr.width, pr.height};
    }
    // The scaler overwrites the canvas's scaleFactor; without an enabled one the current value
    // stays in use.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        scaleFactor = scaler->ComputeScaleFactor(screen, settings.screenDpi);
    // Guards the divisions below against a zero or negative factor.
    float s = scaleFactor > 0 ? scaleFactor : 1.0f;
    Transform& t = transform();
    rt->set_pivot({0.5f, 0.5f});
    // A 1920x1080 screen at scale 2 gives a 960x540 canvas.
    rt->set_sizeDelta({screen.x / s, screen.y / s});

    float worldScale = s;
    if (cam) {
        Transform& ct = cam->transform();
        t.set_position(ct.position() + ct.rotation() * Vector3{0, 0, planeDistance});
        t.set_rotation(ct.rotation());
        // World height of the camera's view at the canvas: an orthographicSize of 5 gives 10, and
        // a 90 degree field of view at distance 100 gives 200.
        float viewHeight = cam->orthographic ? 2 * cam->orthographicSize
                                             : 2 * planeDistance * std::tan(cam->fieldOfView * 0.5f * kDeg2Rad);
        // World units per canvas unit: a view height of 10 over a canvas 1080 units high gives
        // about 0.0093.
        worldScale = screen.y > 0 ? viewHeight / (screen.y / s) : 1.0f;
    } else {
        // With the pivot centred, the canvas then spans 0 to the screen size in world units, which
        // WorldToScreen relies on.
        t.set_position({screen.x / 2, screen.y / 2, 0});
        t.set_rotation(Quaternion::identity());
    }
    Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::one();
    // Cancels the scale inherited from the parent: a wanted 2 under a parent scale of 4 becomes a
    // local 0.5. A parent scale near zero is not divided by.
    auto div = [](float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; };
    t.set_localScale({div(worldScale, parentScale.x), div(worldScale, parentScale.y), div(worldScale, parentScale.z)});
}

bool Canvas::WorldToScreen(Vector3 world, Vector2& screen) const {
    Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceOverlay ||
        (root->renderMode == RenderMode::ScreenSpaceCamera && !root->worldCamera)) {
        screen = {world.x, world.y};
        return true;
    }
    Camera* cam = eventCamera();
    if (!cam) return false;
    Vector3 p = cam->WorldToScreenPoint(world);
    // A negative depth means the point lies behind the camera.
    if (p.z < 0) return false;
    screen = {p.x, p.y};
    return true;
}

void Canvas::ForceUpdateCanvases() {
    if (EventSystem* es = EventSystem::current())
        for (Canvas* c : es->RootCanvases()) c->UpdatePlacement();
}

void Canvas::Awake() {
    EnsureRectTransform(gameObject());
    world().System<EventSystem>();
}

void Canvas::OnEnable() { world().System<EventSystem>().RegisterCanvas(*this); }

void Canvas::OnDisable() {
    // FindSystem can give null, so disabling a canvas does not need an event system to be present.
    if (auto* es = world().FindSystem<EventSystem>()) es->UnregisterCanvas(*this);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen, float dpi) const {
    switch (uiScaleMode) {
        case CanvasScaleMode::ConstantPixelSize: return scaleFactor;
        // A dpi of 144 gives 2; a dpi of zero or less falls back to defaultSpriteDPI, where 96
        // gives about 1.33.
        case CanvasScaleMode::ConstantPhysicalSize: return (dpi > 0 ? dpi : defaultSpriteDPI) / 72.0f;
        case CanvasScaleMode::ScaleWithScreenSize: {
            // Keeps zero and negative sizes out of the divisions and logarithms below.
            if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
            float wx = screen.x / referenceResolution.x, wy = screen.y / referenceResolution.y;
            switch (screenMatchMode) {
                case ScreenMatchMode::MatchWidthOrHeight: {
                    // Blends the two ratios in log space, so doubling and halving cancel out. A
                    // 1600x600 screen against 800x600 has ratios 2 and 1; a match of 0.5 gives
                    // 2^0.5, about 1.41.
                    float lw = std::log2(wx), lh = std::log2(wy);
                    float m = matchWidthOrHeight < 0 ? 0 : (matchWidthOrHeight > 1 ? 1 : matchWidthOrHeight);
                    return std::pow(2.0f, lw + (lh - lw) * m);
                }
                case ScreenMatchMode::Expand: return std::min(wx, wy);
                case ScreenMatchMode::Shrink: return std::max(wx, wy);
            }
            return 1;
        }
    }
    return 1;
}

}  // namespace engine
