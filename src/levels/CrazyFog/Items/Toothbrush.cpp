/*
 * Swaps the brush's two pictures as the drag events arrive and turns foam contacts at the tip into
 * an event. It counts no foam itself: a listener works out how much paste is left and hands the
 * scale back through Brushing. The drag subscriptions last from enable to disable.
 */
#include "src/levels/CrazyFog/Items/Toothbrush.h"

#include "platform/physics2d/collider2d.h"
#include "platform/tween/tween.h"
#include "src/levels/Tom/Items/IShowable.h"

namespace Pelmora::CrazyFogLevel {

void Toothbrush::OnEnable() {
    if (Pelmora::DraggableItem* item = _draggableItem.get()) {
        _pickUp = item->OnPickUp.Connect(this, &Toothbrush::OnPickUp);
        _drop = item->OnDrop.Connect(this, &Toothbrush::OnDrop);
    }
}

void Toothbrush::OnDisable() {
    _pickUp.Reset();
    _drop.Reset();
}

void Toothbrush::OnPickUp(Pelmora::DraggableItem&) {
    if (engine::GameObject* idle = _idleGo.get()) idle->SetActive(false);
    if (engine::GameObject* brushing = _brushingGo.get()) brushing->SetActive(true);
}

void Toothbrush::OnDrop(Pelmora::DraggableItem&) {
    if (engine::GameObject* idle = _idleGo.get()) idle->SetActive(true);
    if (engine::GameObject* brushing = _brushingGo.get()) brushing->SetActive(false);
}

void Toothbrush::Brushing(float percent) {
    engine::Transform* paste = _toothpasteTf.get();
    if (!paste) return;
    // A scaling still running from the spot before is stopped first; spots touched within 0.2 s of
    // each other would otherwise have two tweens pulling at the same scale.
    engine::Tween::Kill(*paste);
    engine::Tween::Scale(*paste, percent, kPasteDuration);
}

void Toothbrush::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().GetComponent<Pelmora::TomLevel::IShowable>()) OnBrushingTrigger.Invoke();
}

}  // namespace Pelmora::CrazyFogLevel
