#pragma once
// HairDropHandler: sits on the trimmer's trigger collider; when a hair tuft of _targets enters it,
// the tuft is switched off and its falling twin (the sprite of _hairDrops at the same index) comes
// on, falls to world y kFallToY (-5) in kFallDuration (0.5 s) and fades to alpha 0 in kFadeDuration
// (0.3 s) after kFadeDelay (0.2 s), then goes. A tuft falls once (it is off afterwards); other
// colliders are ignored.
#include <vector>

#include "platform/engine/object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/sprite_renderer.h"

namespace Pelmora::Patapim::Step2 {

class HairDropHandler : public engine::Component {
public:
    static constexpr float kFallToY = -5;
    static constexpr float kFallDuration = 0.5f;
    static constexpr float kFadeDuration = 0.3f;
    static constexpr float kFadeDelay = 0.2f;

    // ---- Set in the editor ----
    std::vector<engine::Ref<engine::Collider2D>> _targets;       // the tufts
    std::vector<engine::Ref<engine::SpriteRenderer>> _hairDrops;  // the falling tufts, same order

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Pelmora::Patapim::Step2
