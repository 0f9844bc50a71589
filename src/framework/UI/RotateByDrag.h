#pragma once
// RotateByDrag: turns its object by horizontal drags, with inertia that dies away. Each drag event
// turns the object about its axis (in its own local space) by minus the pointer's horizontal
// movement times rotationSpeed; after the drag the last velocity moves towards 0 by
// rotationDamping per second, never past it, turning the object every frame until it stops.
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/ui/event_system.h"

enum class Axis { X = 0, Y = 1, Z = 2 };

class RotateByDrag : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    // Set in the editor.
    Axis axis = Axis::X;
    float rotationSpeed = 0;
    float rotationDamping = 0;

    void OnUIBeginDrag(engine::PointerEventData& e) override;
    void OnUIDrag(engine::PointerEventData& e) override;
    void OnUIEndDrag(engine::PointerEventData& e) override;
    void Update() override;

    // Zero until the first drag: right for X, back (0, 0, -1) for Z, up otherwise.
    engine::Runtime<engine::Vector3> rotationAxis;

private:
    void Turn();
    engine::Runtime<float> _rotationVelocity = 0;
    engine::Runtime<bool> _dragged = false;
};
