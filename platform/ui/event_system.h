#pragma once
// The UI event system: one pointer's press, move and release at screen points, routed to the UI.
//
// Every frame, in FramePhase::Input, it reads the simulated pointer (platform/engine/input.h) and:
// - on press: casts a ray at the point; the topmost raycast target hit (see RaycastAll) is the
//   pressed target. The pointer-down goes to the first object from the target up its parents that
//   has an enabled IPointerDownHandler (every such handler on that object hears it); that object,
//   or else the first object up with an IPointerClickHandler, is the pressed object.
// - while held: once the pointer has moved pixelDragThreshold pixels from the press, the first
//   object up from the target with an IDragHandler begins a drag and hears every move; when that
//   is not the pressed object, the pressed object hears its pointer-up then and no click follows.
// - on release: the pressed object hears the pointer-up; if the first object with an
//   IPointerClickHandler up from the target under the release point is the pressed object, it hears
//   the click. A drag ends.
// A press and a release in the same frame are handled in that order.
// Enter and exit: the pointer enters the raycast target under it, and every object above it, when
// it presses there or moves there while held; it exits those it leaves while held, and all of them
// after its release (a finger that lifts is nowhere). Each object with an enabled
// IPointerEnterHandler / IPointerExitHandler hears it, deepest first, before a press's pointer-down.
//
// Ray casts: a raycast target is an enabled Graphic with raycastTarget set, on an object active in
// the hierarchy, under a canvas whose object carries an enabled GraphicRaycaster, not hidden by a
// canvas group that does not block ray casts, whose screen rectangle contains the point.
// Topmost first: see canvas.h for the drawing order; inside a canvas the later in hierarchy order
// is on top (a child above its parent).
//
// "Over the UI": IsPointerOverGameObject() is true in a frame in which the pointer is down, held
// or released over some raycast target.
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/graphic.h"

namespace engine {

struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition;
    int depth = 0;         // drawing index inside its root canvas pass
    int sortingOrder = 0;  // of its canvas
    bool isValid() const { return static_cast<bool>(gameObject); }
};

struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    int pointerId = 0;
    int clickCount = 0;
    bool eligibleForClick = false;
    bool dragging = false;
    Ref<GameObject> pointerPress;     // the pressed object
    Ref<GameObject> rawPointerPress;  // the raycast target under the press
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
};

// Handler interfaces: a component implementing one hears that notification (when it is enabled on
// an active object).
class IEventSystemHandler {
public:
    virtual ~IEventSystemHandler() = default;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUIPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUIPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUIPointerClick(PointerEventData& e) = 0;
};
class IPointerEnterHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUIPointerEnter(PointerEventData& e) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUIPointerExit(PointerEventData& e) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUIBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUIDrag(PointerEventData& e) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
public:
    virtual void OnUIEndDrag(PointerEventData& e) = 0;
};

class Canvas;

class EventSystem : public WorldSystem {
public:
    explicit EventSystem(World& world);
    // The current world's event system (created on first use; every canvas also creates it).
    static EventSystem* current();

    // While false, pointer input reaches no UI element.
    bool enabled = true;
    int pixelDragThreshold = 10;

    bool IsPointerOverGameObject() const { return overUI_; }
    // Every raycast target under the screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The topmost raycast target's object under the point (nothing when none).
    GameObject* RaycastTop(Vector2 screenPoint) const;

    // One frame of pointer input, as FramePhase::Input feeds it from the simulated pointer.
    void ProcessPointer(bool wentDown, bool held, bool wentUp, Vector2 position);

    // The object the pointer pressed and still holds (nothing when none).
    GameObject* pressedObject() const { return data_.pointerPress.get(); }

    void OnPhase(FramePhase phase) override;

    // Used by Canvas and Graphic.
    void RegisterCanvas(Canvas& c);
    void UnregisterCanvas(Canvas& c);
    void MarkDirty(Graphic& g);
    // The enabled root canvases in hierarchy order.
    std::vector<Canvas*> RootCanvases() const;

private:
    void Press(Vector2 pos);
    void Move(Vector2 pos);
    void Release(Vector2 pos);
    // Sends exits to the objects the pointer left and enters to those it reached (nothing: it
    // left them all).
    void UpdateHover(GameObject* target);
    World& world_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<Graphic>> dirty_;
    PointerEventData data_;
    std::vector<Ref<GameObject>> hovered_;  // the entered target and the objects above it
    bool pointerDown_ = false;
    bool overUI_ = false;
    Vector2 lastPosition_;
};

// Event routing helpers, as the engine's event system offers them.
namespace ExecuteEvents {
// The first object from go up its parents with an enabled component implementing H.
template <class H> GameObject* GetEventHandler(GameObject* go);
// Calls fn on every enabled component of go implementing H; whether any did.
template <class H, class F> bool Execute(GameObject* go, F&& fn);
}  // namespace ExecuteEvents

template <class H>
GameObject* ExecuteEvents::GetEventHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent()) {
        for (auto& c : t->gameObject().components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return &t->gameObject();
    }
    return nullptr;
}

template <class H, class F>
bool ExecuteEvents::Execute(GameObject* go, F&& fn) {
    if (!go) return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : go->components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
    for (auto& r : targets)
        if (Component* c = r.get())
            if (c->isActiveAndEnabled()) fn(*dynamic_cast<H*>(c));
    return !targets.empty();
}

}  // namespace engine
