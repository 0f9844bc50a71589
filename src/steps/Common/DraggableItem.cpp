/*
 * Adds sounds, sorting order and slide animations to a drag handler, whose three events it
 * subscribes to when it wakes. Enabling slides the tool in with the handler off and turns the
 * handler on at arrival; disabling turns the handler off and may slide the tool out before
 * deactivating its object. The slide started by either switch is remembered, so that it can be
 * stopped and so that re-enabling can undo the shift of a slide-out.
 */
#include "src/steps/Common/DraggableItem.h"

#include "src/framework/AudioManager/IAudioManager.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/shell/Define/DefaultValue.h"

namespace Pelmora {

using engine::Vector3;

namespace {
void PlayDefaultSound(ESound sound) {
    if (auto* audio = ServiceLocator::Get<Framework::IAudioManager>()) audio->PlaySound(sound, 1);
}
}  // namespace

DraggableItem::DraggableItem(const DraggableItem& o)
    : engine::Component(o),
      _isPlayAppearAnimation(o._isPlayAppearAnimation),
      _isPlayDisappearAnimation(o._isPlayDisappearAnimation),
      _isPlayPickSound(o._isPlayPickSound),
      _isPlayDropSound(o._isPlayDropSound),
      _hitPoint(o._hitPoint) {}

Vector3 DraggableItem::DirectionShift(EDirection direction, float d) {
    switch (direction) {
        case EDirection::Up: return {0, d, 0};
        case EDirection::Down: return {0, -d, 0};
        case EDirection::Left: return {-d, 0, 0};
        case EDirection::Right: return {d, 0, 0};
        // No direction means a zero shift, so such a slide starts and ends at the same point.
        case EDirection::None: break;
    }
    return {};
}

void DraggableItem::Awake() {
    _dragCollider = GetComponent<engine::Collider2D>();
    _dragHandler = GetComponent<DragHandler>();
    _sortingGroup = GetComponent<engine::SortingGroup>();
    // Taken once, before a drag can raise the order; reading it at pick-up could store the raised
    // value when the tool is caught on its way home.
    if (_sortingGroup) _defaultSortingOrder = _sortingGroup->sortingOrder;
    if (DragHandler* h = _dragHandler.get()) {
        h->OnStartDrag += engine::Action<>::Bind(this, &DraggableItem::HandleDragStart);
        h->OnStopDrag += engine::Action<>::Bind(this, &DraggableItem::HandleDragEnd);
        h->OnDefaultPositionReturned += engine::Action<>::Bind(this, &DraggableItem::HandleDefaultPositionReturned);
    }
}

void DraggableItem::OnDestroy() {
    // The handler may already be gone when the item is destroyed; if it is not, it must not keep
    // callbacks to this item.
    if (DragHandler* h = _dragHandler.get()) {
        h->OnStartDrag -= engine::Action<>::Bind(this, &DraggableItem::HandleDragStart);
        h->OnStopDrag -= engine::Action<>::Bind(this, &DraggableItem::HandleDragEnd);
        h->OnDefaultPositionReturned -= engine::Action<>::Bind(this, &DraggableItem::HandleDefaultPositionReturned);
    }
}

void DraggableItem::HandleDragStart() {
    if (_isPlayPickSound) PlayDefaultSound(DefaultValue::DEFAULT_PICKUP_SOUND);
    // Raised before OnPickUp, so a listener that sets its own order has the last word.
    if (_sortingGroup) _sortingGroup->sortingOrder = DefaultValue::DRAGGING_SORTING_ORDER;
    OnPickUp.Invoke(*this);
}

void DraggableItem::HandleDragEnd() {
    if (_isPlayDropSound) PlayDefaultSound(DefaultValue::DEFAULT_DROP_SOUND);
    OnDrop.Invoke(*this);
}

// Runs on arrival, not on release, so the tool stays in front during the trip home.
void DraggableItem::HandleDefaultPositionReturned() {
    if (_sortingGroup) _sortingGroup->sortingOrder = _defaultSortingOrder;
}

void DraggableItem::StopOwnSlide() {
    if (!_ownSlide.IsActive()) return;
    // Killing a slide-in with true runs its completion, which sets the home, enables the handler
    // and raises OnAppearComplete. A slide-out is killed with false, so it neither raises
    // OnDisappearComplete nor deactivates the object.
    _ownSlide.Kill(_ownSlideIsIn);
    _ownSlide = {};
}

void DraggableItem::OnEnable() {
    // A tool that still sits where its own slide-out left it goes back to where that slide started
    // (where the level had put it); one the level moved meanwhile stays where it was put.
    bool leftBySlideOut = _slidOut && transform().position() == _slideOutLast;
    // Stopped before the tool is moved back, because a slide-out left running would pull it away
    // again and then deactivate it.
    StopOwnSlide();
    if (leftBySlideOut) transform().set_position(_slideOutFrom);
    _slidOut = false;

    if (!_isPlayAppearAnimation) return;
    // Off during the slide, so a press cannot start a drag that fights the tween.
    if (_dragHandler) _dragHandler->set_enabled(false);
    engine::Ref<DraggableItem> self(this);
    // Cleared first because PlayMoveInAnimation is virtual: an override that skips the base
    // version leaves this empty, and an older slide is not mistaken for this one.
    _lastSlide = {};
    PlayMoveInAnimation(EDirection::Right, kSlideDistance, [self] {
        DraggableItem* item = self.get();
        if (!item) return;
        // Enabling the handler makes it take its home and rest scale from where the tool now
        // stands.
        if (item->_dragHandler) item->_dragHandler->set_enabled(true);
        item->OnAppearComplete.Invoke(*item);
    });
    _ownSlide = _lastSlide;
    _ownSlideIsIn = true;
}

void DraggableItem::OnDisable() {
    // This also ends a running drag or trip home and resets the scale, leaving the slide as the
    // only thing of the tool's own that moves it.
    if (_dragHandler) _dragHandler->set_enabled(false);
    if (!_isPlayDisappearAnimation) return;
    engine::Ref<DraggableItem> self(this);
    Vector3 from = transform().position();
    _lastSlide = {};
    PlayMoveOutAnimation(EDirection::Left, kSlideDistance, [self] {
        DraggableItem* item = self.get();
        if (!item) return;
        item->OnDisappearComplete.Invoke(*item);
        item->gameObject().SetActive(false);
    });
    _ownSlide = _lastSlide;
    _ownSlideIsIn = false;
    _slidOut = true;
    // A tool at (2, 1) slides to (-8, 1), and _slideOutLast follows it there. If it is still at
    // (-8, 1) when enabled again, it returns to (2, 1); if the level has put it at (0, 0), the
    // positions differ and it stays.
    _slideOutFrom = _slideOutLast = from;
    _ownSlide.OnUpdate([self] {
        if (DraggableItem* item = self.get()) item->_slideOutLast = item->transform().position();
    });
}

void DraggableItem::PlayMoveInAnimation(EDirection fromDirection, float offset, std::function<void()> onComplete) {
    // The present position is the destination, so place the tool before calling. From (2, 1) with
    // Right and 10, it starts at (12, 1) and ends at (2, 1).
    Vector3 p = transform().position();
    engine::Ref<DraggableItem> self(this);
    _lastSlide = engine::Tween::Move(transform(), p, kSlideDuration)
                     .From(p + DirectionShift(fromDirection, offset))
                     .SetEase(engine::Ease::OutBack)
                     .OnComplete([self, onComplete = std::move(onComplete)] {
                         DraggableItem* item = self.get();
                         if (!item) return;
                         // The home is set before onComplete runs, so the callback can already
                         // send the tool home.
                         item->SetDefaultPosition(item->transform().position());
                         if (onComplete) onComplete();
                     });
}

void DraggableItem::PlayMoveOutAnimation(EDirection toDirection, float offset, std::function<void()> onComplete) {
    Vector3 p = transform().position();
    engine::Ref<DraggableItem> self(this);
    _lastSlide = engine::Tween::Move(transform(), p + DirectionShift(toDirection, offset), kSlideDuration)
                     .SetEase(engine::Ease::InBack)
                     .OnComplete([self, onComplete = std::move(onComplete)] {
                         // The callback is dropped when the item no longer exists, so callers
                         // cannot count on it for cleanup.
                         if (self && onComplete) onComplete();
                     });
}

void DraggableItem::SetDefaultPosition(Vector3 position) {
    if (_dragHandler) _dragHandler->SetDefaultPosition(position.xy());
}

void DraggableItem::ReturnDefaultPosition(bool isImmediate, std::function<void()> onComplete) {
    // Without a drag handler nothing moves and onComplete is not called.
    if (_dragHandler) _dragHandler->ReturnDefaultPosition(isImmediate, std::move(onComplete));
}

void DraggableItem::SetActiveDraggable(bool isActive) {
    // Switching the handler back on retakes the home from the tool's current spot, so a tool left
    // elsewhere gets a new home.
    if (_dragHandler) _dragHandler->set_enabled(isActive);
    if (_dragCollider) _dragCollider->set_enabled(isActive);
}

bool DraggableItem::IsTouching(const engine::Collider2D* other) const {
    return _hitPoint && _hitPoint->IsTouching(other);
}

bool DraggableItem::IsDragging() const { return _dragHandler && _dragHandler->IsDragging(); }

Vector3 DraggableItem::HitPointPos() const {
    return _hitPoint ? _hitPoint->transform().position() : transform().position();
}

}  // namespace Pelmora
