/*
 * Moves a content rectangle behind a viewport, either by pointer drag or by a normalised position.
 * No scroll position is stored: each read measures the content's corners in the viewport's local
 * space and derives the value from the two rectangles, so moves made elsewhere count too. A drag
 * must begin before it can move anything, since the begin step records the pointer position that
 * later steps are compared with. Only dragging clamps the content; a normalised position outside 0
 * to 1 is applied as given.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"

namespace engine {

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return GetComponent<RectTransform>();
}

bool ScrollRect::Bounds2D(Rect& view, Rect& contentRect) const {
    RectTransform* vr = viewRect();
    RectTransform* c = content.get();
    if (!vr || !c) return false;
    view = vr->rect();
    auto corners = c->GetWorldCorners();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        // Going through world space puts the content in the same coordinates as the view, whatever
        // its own pivot and scale.
        Vector3 l = vr->transform().InverseTransformPoint(corners[i]);
        if (i == 0) { x0 = x1 = l.x; y0 = y1 = l.y; }
        x0 = std::min(x0, l.x); x1 = std::max(x1, l.x);
        y0 = std::min(y0, l.y); y1 = std::max(y1, l.y);
    }
    contentRect = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

namespace {
float Min(const Rect& r, int axis) { return axis == 0 ? r.xMin() : r.yMin(); }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
}  // namespace

float ScrollRect::NormalizedOn(int axis) const {
    Rect view, c;
    if (!Bounds2D(view, c)) return 0;
    float cs = Size(c, axis), vs = Size(view, axis);
    // Content no larger than the view has no hidden part to divide by, so the answer is just one
    // end or the other.
    if (cs <= vs || std::fabs(cs - vs) < 1e-4f) return Min(view, axis) > Min(c, axis) ? 1.0f : 0.0f;
    return (Min(view, axis) - Min(c, axis)) / (cs - vs);
}

void ScrollRect::SetNormalizedOn(int axis, float v) {
    Rect view, c;
    RectTransform* ct = content.get();
    if (!ct || !Bounds2D(view, c)) return;
    float hidden = Size(c, axis) - Size(view, axis);
    // With a view from -50 to 50, content 300 wide and v = 0.25, hidden is 200 and the content's
    // left edge goes to -100; NormalizedOn then reads (-50 + 100) / 200 = 0.25.
    float targetMin = Min(view, axis) - v * hidden;
    Vector2 a = ct->anchoredPosition();
    float shift = targetMin - Min(c, axis);
    // Already in place: neither the transform nor the listeners are touched.
    if (std::fabs(shift) < 1e-5f) return;
    if (axis == 0) a.x += shift;
    else a.y += shift;
    ct->set_anchoredPosition(a);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::set_normalizedPosition(Vector2 p) {
    // Each axis that moves raises its own event, so the first one still carries the old vertical
    // value.
    SetNormalizedOn(0, p.x);
    SetNormalizedOn(1, p.y);
}

void ScrollRect::ClampContent() {
    Rect view, c;
    RectTransform* ct = content.get();
    if (!ct || !Bounds2D(view, c)) return;
    Vector2 a = ct->anchoredPosition();
    auto fix = [](float vMin, float vMax, float cMin, float cMax) {
        // Large content must cover the view, small content must stay inside it. For a view of
        // 0..100, content at 10..310 shifts by -10 and content at 80..120 by -20.
        if (cMax - cMin >= vMax - vMin) {
            if (cMin > vMin) return vMin - cMin;
            if (cMax < vMax) return vMax - cMax;
        } else {
            if (cMin < vMin) return vMin - cMin;
            if (cMax > vMax) return vMax - cMax;
        }
        return 0.0f;
    };
    a.x += fix(view.xMin(), view.xMax(), c.xMin(), c.xMax());
    a.y += fix(view.yMin(), view.yMax(), c.yMin(), c.yMax());
    ct->set_anchoredPosition(a);
}

void ScrollRect::OnUIBeginDrag(PointerEventData& e) {
    RectTransform* vr = viewRect();
    if (!vr) return;
    Canvas* cv = vr->canvas();
    dragging_ = RectTransformUtility::ScreenPointToLocalPointInRectangle(*vr, e.position, cv ? cv->eventCamera() : nullptr,
                                                                         lastLocal_);
}

void ScrollRect::OnUIDrag(PointerEventData& e) {
    RectTransform* vr = viewRect();
    RectTransform* ct = content.get();
    if (!dragging_ || !vr || !ct) return;
    Canvas* cv = vr->canvas();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*vr, e.position, cv ? cv->eventCamera() : nullptr, local))
        return;
    Vector2 d = local - lastLocal_;
    // Stored before clamping, so pointer travel past an edge is not saved up and dragging back
    // moves the content at once.
    lastLocal_ = local;
    Vector2 a = ct->anchoredPosition();
    if (horizontal) a.x += d.x;
    if (vertical) a.y += d.y;
    ct->set_anchoredPosition(a);
    if (movementType != MovementType::Unrestricted) ClampContent();
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnUIEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace engine
