/*
 * Turns pointer drags into rotation: the begin handler fixes the axis and holds back the inertia
 * in Update, each drag event stores a velocity and turns once, and the end handler lets Update
 * decay what is left.
 */
#include "src/framework/UI/RotateByDrag.h"

#include "platform/engine/world.h"

void RotateByDrag::OnUIBeginDrag(engine::PointerEventData&) {
    switch (axis) {
        case Axis::X: rotationAxis = {1, 0, 0}; break;
        case Axis::Z: rotationAxis = {0, 0, -1}; break;
        default: rotationAxis = {0, 1, 0}; break;
    }
    _dragged = true;
}

void RotateByDrag::OnUIDrag(engine::PointerEventData& e) {
    // Kept after the drag as the inertia: a delta of 10 at speed 0.5 stores 5, and Turn applies it
    // as -5.
    _rotationVelocity = e.delta.x * rotationSpeed;
    Turn();
}

void RotateByDrag::OnUIEndDrag(engine::PointerEventData&) { _dragged = false; }

void RotateByDrag::Update() {
    if (_dragged || _rotationVelocity == 0) return;
    _rotationVelocity = engine::Mathf::MoveTowards(_rotationVelocity, 0, rotationDamping * engine::Time::deltaTime());
    Turn();
}

void RotateByDrag::Turn() {
    engine::Transform& t = transform();
    t.set_localRotation(t.localRotation() * engine::Quaternion::AngleAxis(-*_rotationVelocity, *rotationAxis));
}
