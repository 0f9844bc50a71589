#pragma once
// Toothbrush: the brush's pictures, its paste and its trigger. Picked up, the brush shows its
// working picture (_brushingGo) instead of the resting one (_idleGo), and back when dropped. The
// component sits on the brush's tip: a collider entering the tip's trigger whose object carries an
// IShowable (a foam spot) raises OnBrushingTrigger. Brushing(percent) shrinks the paste on the brush
// to that scale in 0.2 s.
#include "platform/engine/connection.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::CrazyFogLevel {

class Toothbrush : public engine::Component {
public:
    engine::Event<> OnBrushingTrigger;

    // ---- Set in the editor ----
    engine::Ref<Pelmora::DraggableItem> _draggableItem;
    engine::Ref<engine::Transform> _toothpasteTf;  // the paste on the brush
    engine::Ref<engine::GameObject> _idleGo;       // the brush at rest
    engine::Ref<engine::GameObject> _brushingGo;   // the brush in use

    void Brushing(float percent);

    static constexpr float kPasteDuration = 0.2f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void OnPickUp(Pelmora::DraggableItem& item);
    void OnDrop(Pelmora::DraggableItem& item);

    engine::ScopedConnection _pickUp, _drop;
};

}  // namespace Pelmora::CrazyFogLevel
