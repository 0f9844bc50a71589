#pragma once
// PlierAnimator: the pliers' jaws (IToolAnimatable). OnUse closes them: both turn to local
// (0, 0, 0) in 0.2 s. OnUnUse opens them: _left to (0, 0, -10), _right to (0, 0, 10) in 0.2 s.
#include "platform/engine/object.h"
#include "src/levels/Doll2/IToolAnimatable.h"

namespace Pelmora::Doll2 {

class PlierAnimator : public engine::Component, public IToolAnimatable {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::Transform> _left;
    engine::Ref<engine::Transform> _right;

    void OnUse() override;
    void OnUnUse() override;

    static constexpr float kJawDuration = 0.2f;
    static constexpr float kOpenAngle = 10.0f;

private:
    void Turn(engine::Transform* jaw, float z);
};

}  // namespace Pelmora::Doll2
