/*
 * Moves an object with the pointer and tweens it back home. Enabling records the rest scale,
 * rotation and home; a press then sets the dragging flag and grab offset, which Update reads to
 * place the object until a release or a forced stop clears the flag. The trip home and the scale
 * change each keep one tween handle, killed before a new one starts so that two never pull on the
 * same property.
 */
#include "src/steps/Common/DragHandler.h"

#include "platform/engine/input.h"
#include "platform/input/world_pointer.h"
#include "platform/render/camera.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Common/PointerOverUI.h"

namespace Pelmora {

using engine::Vector2;
using engine::Vector3;

DragHandler::DragHandler(const DragHandler& o)
    : engine::Component(o),
      _isReturnWhenDrop(o._isReturnWhenDrop),
      _isScaleWhenPickUp(o._isScaleWhenPickUp),
      _isCenter(o._isCenter),
      _isRotatable(o._isRotatable),
      _rotationZValue(o._rotationZValue) {}

// Presses reach colliders through the world pointer; make sure this world routes them.
void DragHandler::Awake() { engine::WorldPointer::Install(world()); }

// The current pose becomes the rest pose, so whoever places the object must do so before switching
// the handler on. A pose changed while it is off is picked up here.
void DragHandler::OnEnable() {
    _originalScale = transform().localScale();
    _defaultRotation = transform().localEulerAngles();
    SetDefaultPosition(transform().position().xy());
}

void DragHandler::OnDisable() {
    _isDragging = false;
    // Both tweens are stopped before the scale is reset, since a running one would go on writing
    // over it.
    _moveTween.Kill();
    _scaleTween.Kill();
    transform().set_localScale(_originalScale);
}

void DragHandler::SetDefaultPosition(Vector2 position) {
    _defaultPosition = position;
    transform().set_position({position.x, position.y, 0});
}

Vector3 DragHandler::GetMouseWorldPos() {
    Vector3 screen = engine::Input::mousePosition();
    _mousePos = {screen.x, screen.y, 0};
    engine::Camera* cam = engine::Camera::main();
    // Without a camera the object must stay put. Update adds _offset back when _isCenter is false,
    // so it is taken off here: at (3, 2) with offset (1, 0) this gives (2, 2), and Update lands on
    // (3, 2) again.
    if (!cam) return transform().position() - (_isCenter ? Vector3{} : _offset);
    return cam->ScreenToWorldPoint(_mousePos);
}

void DragHandler::OnPointerDown() {
    if (!enabled() || IsPointerOverUI()) return;
    _isDragging = true;
    // Catching the object on its way home ends that trip, which would otherwise fight the pointer.
    _moveTween.Kill();
    if (_isScaleWhenPickUp) {
        _scaleTween.Kill();
        _scaleTween = engine::Tween::Scale(transform(), _originalScale * kPickUpScale, kScaleDuration)
                          .SetEase(engine::Ease::Linear);
    }
    if (_isRotatable)
        engine::Tween::LocalRotate(transform(), {0, 0, _rotationZValue}, kRotateDuration, engine::RotateMode::Fast);
    // An object at (5, 5) grabbed at (4, 5) gets offset (1, 0), so a pointer at (6, 5) later puts
    // it at (7, 5) with no jump.
    _offset = transform().position() - GetMouseWorldPos();
    OnStartDrag.Invoke();
}

void DragHandler::Update() {
    if (!_isDragging) return;
    Vector3 p = GetMouseWorldPos();
    if (!_isCenter) p += _offset;
    transform().set_position(p);
}

void DragHandler::OnPointerUp() {
    // Unlike a press, a release over the UI still counts, so a drag cannot stay stuck to the
    // pointer there.
    if (!enabled()) return;
    _isDragging = false;
    if (_isScaleWhenPickUp) {
        _scaleTween.Kill();
        _scaleTween = engine::Tween::Scale(transform(), _originalScale, kScaleDuration).SetEase(engine::Ease::Linear);
    }
    // The trip starts before OnStopDrag, so a listener may replace it by calling
    // ReturnDefaultPosition itself.
    if (_isReturnWhenDrop) ReturnDefaultPosition(false, nullptr);
    OnStopDrag.Invoke();
}

void DragHandler::ReturnDefaultPosition(bool isImmediately, std::function<void()> onComplete) {
    _moveTween.Kill();
    // A slide of the tool's own (in or out) must not carry it away from home afterwards.
    if (isImmediately)
        if (auto* item = GetComponent<DraggableItem>()) item->StopOwnSlide();
    // Read only after the item's slide is stopped, because finishing a slide-in stores a new home
    // through SetDefaultPosition.
    Vector3 home{_defaultPosition.x, _defaultPosition.y, 0};
    if (isImmediately) {
        transform().set_position(home);
        OnDefaultPositionReturned.Invoke();
        if (onComplete) onComplete();
        return;
    }
    // The trip can outlast the handler, so its completion looks the handler up again and does
    // nothing when it is gone.
    engine::Ref<DragHandler> self(this);
    _moveTween = engine::Tween::Move(transform(), home, kReturnSpeed)
                     .SetSpeedBased()
                     .OnComplete([self, onComplete = std::move(onComplete)] {
                         DragHandler* h = self.get();
                         if (!h) return;
                         if (h->_isRotatable)
                             engine::Tween::LocalRotate(h->transform(), h->_defaultRotation, kRotateDuration,
                                                        engine::RotateMode::Fast);
                         h->OnDefaultPositionReturned.Invoke();
                         if (onComplete) onComplete();
                     });
}

// Ends a drag without raising OnStopDrag, so a DraggableItem plays no drop sound; its sorting
// order is restored through OnDefaultPositionReturned when the object is sent home.
void DragHandler::StopDragImmediately() {
    if (!_isDragging) return;
    _isDragging = false;
    if (_isReturnWhenDrop) ReturnDefaultPosition(true, nullptr);
    _scaleTween.Kill();
    transform().set_localScale(_originalScale);
}

}  // namespace Pelmora
