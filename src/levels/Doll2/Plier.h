#pragma once
// Plier: the pliers, a DraggableItem with per-frame drag callbacks and jaws (IToolAnimatable on
// the same object). While enabled it relays its item's pick-up, drop and arrival to the callbacks
// a step gave through Subscribe, and calls the drag callback every frame between pick-up and drop.
// Switched off, it lets go of its item and forgets every callback. OnUse / OnUnUse close and open
// the jaws; Head() is the gripping point the plug end of a held wire rides on.
#include "platform/engine/connection.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "src/levels/Doll2/IToolAnimatable.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::Doll2 {

class Plier : public engine::Component {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::Transform> _head;  // the gripping point

    engine::Transform* Head() const { return _head.get(); }
    Pelmora::DraggableItem* Movement() const { return _movement.get(); }
    bool IsDragging() const { return _isDragging; }

    void Subscribe(engine::Action<> onPickup, engine::Action<> onDrop, engine::Action<> onDrag,
                   engine::Action<> onAppearComplete);
    void OnUse();
    void OnUnUse();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnPickUp(Pelmora::DraggableItem& item);
    void OnDrop(Pelmora::DraggableItem& item);
    void OnAppearComplete(Pelmora::DraggableItem& item);

    engine::Event<> _onPickUp, _onDrop, _onDrag, _onAppearComplete;
    engine::Runtime<bool> _isDragging = false;
    engine::Ref<Pelmora::DraggableItem> _movement;
    engine::Ref<IToolAnimatable> _animator;
    engine::ScopedConnection _pickUp, _drop, _appear;
};

}  // namespace Pelmora::Doll2
