#pragma once
// Fire: one hair tuft of the Minion. A tool that touches the tuft's box collider sets it on fire:
// its flame (_tfFire, left small in the editor, at scale 0 normally) grows to (1, 1, 1) in 0.3 s and
// SFX_Fire_1 plays. A tuft catches fire once: touching it again restarts nothing and calls back
// nothing.
#include <functional>

#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"

namespace Pelmora {

class Fire : public engine::Component {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::Transform> _tfFire;  // the flame's visual

    // The tuft's touch area: the box collider of its own object, taken when the tuft first runs.
    engine::BoxCollider2D* Collider() const { return _collider.get(); }
    bool IsFired() const { return _isFired; }

    // Sets the tuft on fire; onComplete runs when the flame has grown (not again on a later call).
    void OnFire(std::function<void()> onComplete);

    static constexpr float kGrowDuration = 0.3f;

protected:
    void Awake() override;

private:
    engine::Ref<engine::BoxCollider2D> _collider;
    engine::Runtime<bool> _isFired = false;
};

}  // namespace Pelmora
