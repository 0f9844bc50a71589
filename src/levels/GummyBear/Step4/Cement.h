#pragma once
// Cement: one cement patch of the spray step: the spot where the sprayer must be dropped (its check
// point), the patch's sprite, which the editor gives a small starting scale, and the two points of
// the path the sprayer follows over it.
//   Show()       the spot is sprayed: the check point's object is switched off (a second drop there
//                sprays nothing) and the patch grows to scale 1 in kShowDuration (0.5 s).
//   Hide(value)  sets the patch sprite's alpha to value (the scrubber fades it).
#include "platform/engine/object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace Pelmora::GummyBear::Step4 {

class Cement : public engine::Component {
public:
    static constexpr float kShowDuration = 0.5f;

    // ---- Set in the editor ----
    engine::Ref<engine::Collider2D> _checkPoint;
    engine::Ref<engine::SpriteRenderer> _cementSr;
    engine::Ref<engine::Transform> _sprayStartPoint;
    engine::Ref<engine::Transform> _sprayEndPoint;

    engine::Collider2D* CheckPoint() const { return _checkPoint.get(); }
    engine::Transform* SprayStartPoint() const { return _sprayStartPoint.get(); }
    engine::Transform* SprayEndPoint() const { return _sprayEndPoint.get(); }

    void Show();
    void Hide(float value);
};

}  // namespace Pelmora::GummyBear::Step4
