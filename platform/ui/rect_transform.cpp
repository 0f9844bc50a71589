/*
 * Computes UI rectangles from anchors, pivot and sizeDelta, and converts between them, world space
 * and the screen. Only the local position is stored in the transform; size, rect and anchored
 * position are derived on demand, walking up through the parents' rectangles. A change to anchors,
 * pivot or size therefore goes through KeepingAnchoredPositions, which moves the local positions
 * of the whole subtree to match. Screen queries either project the corners through the canvas or
 * cast a ray onto the rectangle's plane.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

namespace engine {

namespace {
// Recursion continues through objects that have no RectTransform, so rectangles further down are
// collected too.
void CollectBelow(Transform& t, std::vector<RectTransform*>& out) {
    for (Transform* c : t.children()) {
        if (auto* rt = c->gameObject().GetComponent<RectTransform>()) out.push_back(rt);
        CollectBelow(*c, out);
    }
}
}  // namespace

// Anchored positions are measured from a point that depends on the parent's rectangle, so they
// must all be read before the change and written back after it. If a parent with pivot 0 grows
// from 100 to 200 wide, a child anchored at 1 with anchored x -10 moves from local x 90 to 190.
template <class F>
void RectTransform::KeepingAnchoredPositions(F&& change) {
    std::vector<RectTransform*> all{this};
    CollectBelow(transform(), all);  // parents before children
    std::vector<Vector2> kept;
    kept.reserve(all.size());
    for (auto* rt : all) kept.push_back(rt->anchoredPosition());
    change();
    for (size_t i = 0; i < all.size(); ++i) all[i]->set_anchoredPosition(kept[i]);
}

namespace {
// Exact comparison: it only lets the setters skip the subtree walk when nothing changes.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
}  // namespace

void RectTransform::set_anchorMin(Vector2 v) {
    if (!Same(v, anchorMin_)) KeepingAnchoredPositions([&] { anchorMin_ = v; });
}
void RectTransform::set_anchorMax(Vector2 v) {
    if (!Same(v, anchorMax_)) KeepingAnchoredPositions([&] { anchorMax_ = v; });
}
void RectTransform::set_pivot(Vector2 v) {
    if (!Same(v, pivot_)) KeepingAnchoredPositions([&] { pivot_ = v; });
}
void RectTransform::set_sizeDelta(Vector2 v) {
    if (Same(v, sizeDelta_)) return;
    KeepingAnchoredPositions([&] { sizeDelta_ = v; });
}

// Without a parent rectangle the result is empty, so size() is just sizeDelta and the anchored
// position equals the local position.
Rect RectTransform::parentRect() const {
    Transform* p = transform().parent();
    if (!p) return {};
    if (auto* prt = p->gameObject().GetComponent<RectTransform>()) return prt->rect();
    return {};
}

// Anchor span times the parent's size, plus sizeDelta: a 200-wide parent, anchors 0.25 to 0.75 and
// sizeDelta 20 give 120.
Vector2 RectTransform::size() const {
    Rect pr = parentRect();
    return {pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

// The origin is the pivot, so a width of 100 with pivot 0.5 runs from -50 to 50.
Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// The point between the anchors at the pivot's fraction, in the parent's local space. For a parent
// from -100 to 100, anchors 0 to 1 and pivot 0.25, x is -50.
Vector2 RectTransform::anchorReference() const {
    Rect pr = parentRect();
    return {pr.x + pr.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            pr.y + pr.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 lp = transform().localPosition();
    Vector2 ref = anchorReference();
    return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::set_anchoredPosition(Vector2 p) {
    Vector3 lp = transform().localPosition();
    Vector2 ref = anchorReference();
    transform().set_localPosition({ref.x + p.x, ref.y + p.y, lp.z});
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 a = anchoredPosition();
    return {a.x, a.y, transform().localPosition().z};
}

void RectTransform::set_anchoredPosition3D(Vector3 p) {
    Vector2 ref = anchorReference();
    transform().set_localPosition({ref.x + p.x, ref.y + p.y, p.z});
}

// The lower-left corner measured from the lower-left anchor; the anchor span cancels out, leaving
// only sizeDelta.
Vector2 RectTransform::offsetMin() const {
    Vector2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    Vector2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower-left corner and leaves the upper-right one in place. With pivot 0.5, anchored x
// 0 and sizeDelta 100, going from -50 to -30 gives sizeDelta 80 and anchored x 10, so the right
// edge stays at 50.
void RectTransform::set_offsetMin(Vector2 v) {
    Vector2 a = anchoredPosition();
    Vector2 off = v - offsetMin();
    set_sizeDelta(sizeDelta_ - off);
    set_anchoredPosition({a.x + off.x * (1 - pivot_.x), a.y + off.y * (1 - pivot_.y)});
}

void RectTransform::set_offsetMax(Vector2 v) {
    Vector2 a = anchoredPosition();
    Vector2 off = v - offsetMax();
    set_sizeDelta(sizeDelta_ + off);
    set_anchoredPosition({a.x + off.x * pivot_.x, a.y + off.y * pivot_.y});
}

// The inverse of size() on one axis: for size 120 under a 200-wide parent with an anchor span of
// 0.5, sizeDelta becomes 20.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
    Rect pr = parentRect();
    Vector2 d = sizeDelta_;
    if (axis == Axis::Horizontal) d.x = s - pr.width * (anchorMax_.x - anchorMin_.x);
    else d.y = s - pr.height * (anchorMax_.y - anchorMin_.y);
    set_sizeDelta(d);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    for (auto& p : c) p = transform().TransformPoint(p);
    return c;
}

Canvas* RectTransform::canvas() const { return Canvas::Nearest(&transform()); }

// Returns the axis-aligned box around the projected corners, so a rotated rectangle reports a
// larger area than it covers. There is no result without a canvas or when a corner cannot be
// projected.
std::optional<Rect> RectTransform::GetScreenRect() const {
    Canvas* c = canvas();
    if (!c) return std::nullopt;
    // Placement must be refreshed before the corners are read, since they depend on the transforms
    // above.
    c->rootCanvas()->UpdatePlacement();
    auto corners = GetWorldCorners();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        Vector2 s;
        if (!c->WorldToScreen(corners[i], s)) return std::nullopt;
        // Starting from the first corner keeps the initial zeros from stretching the box to the
        // screen origin.
        if (i == 0) { x0 = x1 = s.x; y0 = y1 = s.y; }
        x0 = std::min(x0, s.x); x1 = std::max(x1, s.x);
        y0 = std::min(y0, s.y); y1 = std::max(y1, s.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

GameObject* CreateUIObject(const std::string& name, Transform* parent) {
    return CreateUIObject(parent ? parent->gameObject().world() : World::Current(), name, parent);
}

GameObject* CreateUIObject(World& world, const std::string& name, Transform* parent) {
    GameObject* g = GameObject::Create(world, name, parent);
    g->AddComponent<RectTransform>();
    return g;
}

RectTransform& EnsureRectTransform(GameObject& go) {
    if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
    return *go.AddComponent<RectTransform>();
}

// ---- RectTransformUtility ----

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, Vector3 world) {
    if (!cam) return {world.x, world.y};
    Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rt, Vector2 screen, const Camera* cam,
                                                              Vector3& world) {
    // Without a camera, world x and y are screen pixels, and the ray starts at z -100 looking
    // along +z.
    Ray ray = cam ? cam->ScreenPointToRay({screen.x, screen.y, 0}) : Ray({screen.x, screen.y, -100}, {0, 0, 1});
    Vector3 normal = rt.transform().rotation() * Vector3{0, 0, -1};
    Vector3 point = rt.transform().position();
    float denom = Vector3::Dot(normal, ray.direction);
    // The ray runs almost parallel to the plane, so there is no usable intersection.
    if (std::fabs(denom) < 1e-6f) return false;
    // For a plane at z 0 facing that camera-less ray, this is -100 / -1 = 100. The normal's sign
    // cancels, so the plane is hit from either side.
    float t = Vector3::Dot(normal, point - ray.origin) / denom;
    if (t < 0) return false;
    world = ray.GetPoint(t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rt, Vector2 screen, const Camera* cam,
                                                              Vector2& local) {
    Vector3 w;
    if (!ScreenPointToWorldPointInRectangle(rt, screen, cam, w)) return false;
    Vector3 l = rt.transform().InverseTransformPoint(w);
    local = {l.x, l.y};
    return true;
}

// Tests in local space, so rotation is respected, unlike the bounding box from GetScreenRect.
bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rt, Vector2 screen, const Camera* cam) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rt, screen, cam, local)) return false;
    return rt.rect().Contains(local);
}

}  // namespace engine
