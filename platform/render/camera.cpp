/*
 * Tracks the enabled cameras of a world and converts points between world, viewport and screen
 * space. Cameras enter and leave the RenderSystem list as they are enabled and disabled, and the
 * lookups for the main camera and for all cameras read that list. Conversions go through viewport
 * space, where 0 to 1 spans the view and z is the depth in front of the camera; the rays and the
 * view-volume planes are built from the same conversions.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/world.h"
#include "platform/render/render_system.h"

namespace engine {

// ---- RenderSystem ----

void RenderSystem::Register(Camera& c) {
    // A camera already listed keeps its place and is not added twice, so it is drawn once per
    // frame.
    for (auto& r : cameras_)
        if (r.get() == &c) return;
    cameras_.emplace_back(&c);
}

void RenderSystem::Unregister(Camera& c) {
    cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(),
                                  [&](const Ref<Camera>& r) { return !r || r.get() == &c; }),
                   cameras_.end());
}

std::vector<Camera*> RenderSystem::Cameras() const {
    std::vector<Camera*> out;
    for (auto& r : cameras_)
        if (Camera* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

void RenderSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::EndOfFrame) return;
    cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(), [](const Ref<Camera>& r) { return !r; }),
                   cameras_.end());
    // Cameras() returns a separate list, leaving out inactive cameras. The released texture is
    // created again before the frame is counted.
    for (Camera* c : Cameras()) {
        if (c->targetTexture && !c->targetTexture->IsCreated()) c->targetTexture->Create();
        ++c->renderCount_;
    }
}

// ---- Camera ----

void Camera::OnEnable() { world().System<RenderSystem>().Register(*this); }
void Camera::OnDisable() {
    // Looks the system up without requiring it, so disabling a camera in a world that has none
    // does nothing.
    if (auto* s = world().FindSystem<RenderSystem>()) s->Unregister(*this);
}

Camera* Camera::main() {
    World* w = World::CurrentOrNull();
    return w ? main(*w) : nullptr;
}

Camera* Camera::main(World& world) {
    for (Camera* c : world.System<RenderSystem>().Cameras())
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    World* w = World::CurrentOrNull();
    return w ? allCameras(*w) : std::vector<Camera*>{};
}

std::vector<Camera*> Camera::allCameras(World& world) { return world.System<RenderSystem>().Cameras(); }

Rect Camera::pixelRect() const {
    float w, h;
    if (targetTexture) {
        w = static_cast<float>(targetTexture->width());
        h = static_cast<float>(targetTexture->height());
    } else {
        const auto& s = gameObject().world().settings();
        w = static_cast<float>(s.screenWidth);
        h = static_cast<float>(s.screenHeight);
    }
    // On an 800 by 600 target, a rect of {0.5, 0, 0.5, 1} gives {400, 0, 400, 600}.
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    if (aspectSet_) return aspect_;
    Rect r = pixelRect();
    // An empty viewport gives 0 rather than a division by zero.
    return r.height > 0 ? r.width / r.height : 0.0f;
}

namespace {
constexpr float kTiny = 1e-6f;
// Replaces a divisor near zero by a tiny one of the same sign, so a point at the camera's own
// depth or an empty viewport gives a large finite result instead of infinity.
float SafeDiv(float a, float b) { return std::fabs(b) < kTiny ? a / (b < 0 ? -kTiny : kTiny) : a / b; }
}  // namespace

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = transform();
    // Only position and rotation are undone; the transform's scale does not affect the view.
    Vector3 local = t.rotation().Inverse() * (world - t.position());
    float a = aspect();
    if (orthographic) {
        // With size 5 and aspect 2 the view is 20 by 10 units, so local (5, 2.5) maps to (0.75,
        // 0.75).
        return {SafeDiv(local.x, 2 * orthographicSize * a) + 0.5f, SafeDiv(local.y, 2 * orthographicSize) + 0.5f, local.z};
    }
    // Half the view height at the point's depth. Behind the camera it is negative, which mirrors x
    // and y, so callers must check that z is positive before using them.
    float h = std::tan(fieldOfView * 0.5f * kDeg2Rad) * local.z;
    return {SafeDiv(local.x, 2 * h * a) + 0.5f, SafeDiv(local.y, 2 * h) + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    float a = aspect();
    Vector3 local;
    if (orthographic) {
        local = {(v.x - 0.5f) * 2 * orthographicSize * a, (v.y - 0.5f) * 2 * orthographicSize, v.z};
    } else {
        // At 90 degrees and depth 10 the half height is 10. At depth 0 every viewport point
        // collapses onto the camera position, so a perspective caller must supply a depth in z.
        float h = std::tan(fieldOfView * 0.5f * kDeg2Rad) * v.z;
        local = {(v.x - 0.5f) * 2 * h * a, (v.y - 0.5f) * 2 * h, v.z};
    }
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    return {SafeDiv(s.x - r.x, r.width), SafeDiv(s.y - r.y, r.height), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 v) const {
    Vector3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, transform().rotation() * Vector3::forward());
    // The ray starts on the near plane and points away from the camera, so nearClipPlane must not
    // be 0 here, or the direction has no length.
    return Ray(nearPoint, nearPoint - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

std::array<Plane, 6> Camera::CalculateFrustumPlanes() const {
    auto corner = [&](float x, float y, float z) { return ViewportToWorldPoint({x, y, z}); };
    float n = nearClipPlane, f = farClipPlane;
    // Names read near or far, bottom or top, left or right. Three corners fix a plane, so the far
    // top right one is not needed.
    Vector3 nbl = corner(0, 0, n), ntl = corner(0, 1, n), ntr = corner(1, 1, n), nbr = corner(1, 0, n);
    Vector3 fbl = corner(0, 0, f), ftl = corner(0, 1, f), fbr = corner(1, 0, f);
    Vector3 centre = corner(0.5f, 0.5f, (n + f) * 0.5f);
    auto plane = [&](Vector3 a, Vector3 b, Vector3 c) {
        Vector3 nrm = Vector3::Cross(b - a, c - a).Normalized();
        Plane p(nrm, -Vector3::Dot(nrm, a));
        // The centre lies inside the volume, so a plane that has it on the negative side is
        // flipped. The order in which corners are passed therefore does not matter.
        if (p.GetDistanceToPoint(centre) < 0) p = Plane(-nrm, Vector3::Dot(nrm, a));
        return p;
    };
    return {plane(nbl, ntl, fbl), plane(nbr, fbr, ntr), plane(nbl, fbl, nbr),
            plane(ntl, ntr, ftl), plane(nbl, nbr, ntl), plane(fbl, ftl, fbr)};
}

std::array<Plane, 6> GeometryUtility::CalculateFrustumPlanes(const Camera& cam) { return cam.CalculateFrustumPlanes(); }

bool GeometryUtility::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& b) {
    for (const Plane& p : planes) {
        // Picks the box corner farthest along the plane's normal; if even that one is behind the
        // plane, the whole box is outside. For normal (1,0,0), distance 0, centre x -1.5 and
        // extent 1, the corner is at -0.5 and the box is rejected. A box near an edge of the
        // volume can pass every plane and still be outside, so true means possibly visible.
        Vector3 v{b.center.x + (p.normal.x >= 0 ? b.extents.x : -b.extents.x),
                  b.center.y + (p.normal.y >= 0 ? b.extents.y : -b.extents.y),
                  b.center.z + (p.normal.z >= 0 ? b.extents.z : -b.extents.z)};
        if (p.GetDistanceToPoint(v) < 0) return false;
    }
    return true;
}

}  // namespace engine
