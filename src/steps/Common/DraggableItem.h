#pragma once
// DraggableItem: a tool the player drags, on top of its DragHandler. It plays the pick-up and drop
// sounds, raises the tool's sorting order to 50 while it is away from home, slides the tool in
// 10 units from the right when switched on and out 10 units to the left when switched off, and
// tests contact through its hit-point collider (the tool's working tip).
//
// Life of a tool: off (object inactive) -> activated: slides in from P + (10, 0, 0) to P in 0.5 s
// (OutBack), not draggable meanwhile, then home at P (depth 0) -> idle -> dragged (order 50) ->
// released: on its way home (order 50) -> home (order restored). Switched off at any time: slides
// out to P - (10, 0, 0) in 0.5 s (InBack), then OnDisappearComplete and its object is deactivated.
//
// Switching the component off always stops the drag handler, so a finished tool cannot be dragged
// again; only the slide-out depends on _isPlayDisappearAnimation.
//
// A tool's own slide never fights the level's placement: when the tool is sent home at once, or
// switched on again, its running slide is stopped first; and a tool switched on again while it
// still sits where its own slide-out left it starts from the spot that slide started from (where
// the level had put it), so it does not take the off-screen spot as its home. A tool the level
// moved while it was off starts where the level put it.
//
// Events are delivered over a snapshot, so a handler may remove itself (or another) while it runs.
// Instantiating a copy copies the editor fields only.
#include <functional>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/sorting_group.h"
#include "platform/tween/tween.h"
#include "src/shell/Define/EDirection.h"
#include "src/steps/Common/DragHandler.h"

namespace Pelmora {

class DraggableItem : public engine::Component {
public:
    DraggableItem() = default;
    DraggableItem(const DraggableItem& o);

    engine::Event<DraggableItem&> OnPickUp;
    engine::Event<DraggableItem&> OnDrop;
    engine::Event<DraggableItem&> OnAppearComplete;
    engine::Event<DraggableItem&> OnDisappearComplete;

    // Set in the editor.
    bool _isPlayAppearAnimation = true;
    bool _isPlayDisappearAnimation = true;
    bool _isPlayPickSound = true;
    bool _isPlayDropSound = true;
    engine::Ref<engine::Collider2D> _hitPoint;

    // Slides from P + shift to P (P: where the object is now) in 0.5 s, OutBack; then the home
    // becomes P (depth 0), then onComplete.
    virtual void PlayMoveInAnimation(EDirection fromDirection, float offset, std::function<void()> onComplete = nullptr);
    // Slides from P to P + shift in 0.5 s, InBack; then onComplete.
    virtual void PlayMoveOutAnimation(EDirection toDirection, float offset, std::function<void()> onComplete = nullptr);
    // The handler's home (X and Y of the point).
    virtual void SetDefaultPosition(engine::Vector3 position);

    void ReturnDefaultPosition(bool isImmediate, std::function<void()> onComplete = nullptr);
    // Enables or disables both the drag handler and the drag collider.
    void SetActiveDraggable(bool isActive);
    // Whether the hit-point collider is in contact with `other` now (false without either).
    bool IsTouching(const engine::Collider2D* other) const;
    bool IsTouching(const engine::Collider2D& other) const { return IsTouching(&other); }
    bool IsDragging() const;
    // World position of the hit point's object (the item's own without a hit point).
    engine::Vector3 HitPointPos() const;

    DragHandler* dragHandler() const { return _dragHandler.get(); }
    // Stops the slide the item started itself when switched on or off: a slide-in is finished at
    // once (the tool is home and draggable), a slide-out is dropped where it is. The drag handler
    // calls it before it puts the tool home at once.
    void StopOwnSlide();

    // The shift of a direction by a distance: Up (0, d), Down (0, -d), Left (-d, 0), Right (d, 0).
    static engine::Vector3 DirectionShift(EDirection direction, float distance);
    static constexpr float kSlideDistance = 10.0f;
    static constexpr float kSlideDuration = 0.5f;

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void HandleDragStart();
    virtual void HandleDragEnd();
    virtual void HandleDefaultPositionReturned();

    engine::Ref<engine::Collider2D> _dragCollider;
    engine::Ref<DragHandler> _dragHandler;
    engine::Ref<engine::SortingGroup> _sortingGroup;
    int _defaultSortingOrder = 0;

private:
    engine::Tween _lastSlide;  // the last slide the base PlayMove*Animation started
    engine::Tween _ownSlide;   // the slide started by switching the item on or off
    bool _ownSlideIsIn = false;
    // Where the running or last slide-out started, and where it last put the object.
    bool _slidOut = false;
    engine::Vector3 _slideOutFrom{};
    engine::Vector3 _slideOutLast{};
};

}  // namespace Pelmora
