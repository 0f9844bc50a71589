/*
 * Passes a DraggableItem's events on to a step's callbacks and turns the time between pick-up and
 * drop into one call per frame. OnDisable empties the callback lists as well as the connections,
 * while OnEnable restores only the connections, so a step has to Subscribe again after the pliers
 * were off.
 */
#include "src/levels/Doll2/Plier.h"

namespace Pelmora::Doll2 {

void Plier::Awake() {
    _animator = GetComponent<IToolAnimatable>();
    _movement = GetComponent<Pelmora::DraggableItem>();
}

void Plier::OnEnable() {
    if (Pelmora::DraggableItem* item = _movement.get()) {
        _pickUp = item->OnPickUp.Connect(this, &Plier::OnPickUp);
        _drop = item->OnDrop.Connect(this, &Plier::OnDrop);
        _appear = item->OnAppearComplete.Connect(this, &Plier::OnAppearComplete);
    }
}

void Plier::OnDisable() {
    _pickUp.Reset();
    _drop.Reset();
    _appear.Reset();
    _onPickUp.Clear();
    _onDrop.Clear();
    _onDrag.Clear();
    _onAppearComplete.Clear();
    // Otherwise pliers switched off in mid-drag would still report IsDragging() when they come
    // back.
    _isDragging = false;
}

void Plier::Subscribe(engine::Action<> onPickup, engine::Action<> onDrop, engine::Action<> onDrag,
                      engine::Action<> onAppearComplete) {
    _onPickUp += std::move(onPickup);
    _onDrop += std::move(onDrop);
    _onDrag += std::move(onDrag);
    _onAppearComplete += std::move(onAppearComplete);
}

void Plier::OnPickUp(Pelmora::DraggableItem&) {
    // The callback runs before the flag changes: IsDragging() still reads false inside a first
    // pick-up callback, and still true inside the drop callback.
    _onPickUp.Invoke();
    _isDragging = true;
}

void Plier::OnDrop(Pelmora::DraggableItem&) {
    _onDrop.Invoke();
    _isDragging = false;
}

void Plier::OnAppearComplete(Pelmora::DraggableItem&) { _onAppearComplete.Invoke(); }

void Plier::Update() {
    if (_isDragging) _onDrag.Invoke();
}

void Plier::OnUse() {
    if (IToolAnimatable* animator = _animator.get()) animator->OnUse();
}

void Plier::OnUnUse() {
    if (IToolAnimatable* animator = _animator.get()) animator->OnUnUse();
}

}  // namespace Pelmora::Doll2
