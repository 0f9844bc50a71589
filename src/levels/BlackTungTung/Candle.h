#pragma once
// Candle: a candle of the ritual, a tool of its own. It keeps its state across the candle steps:
// placed (it glides onto its spot), lit (its flame shows) and cleaned (swept away).
//   AttachToPlace(p, done)  it cannot be dragged any more and moves to p at kAttachSpeed (5) units
//                           per second; once there its sorting order is back to its default and
//                           done runs.
//   LightCandle()           a 100 ms vibration, SFX_Fire_1, its hit box off, its flame shown.
//   CleanCandle()           IsCleaned, SFX_SprayCement, a 100 ms vibration; it shrinks to nothing in
//                           kCleanDuration (0.3 s) and is then switched off.
#include <functional>

#include "platform/engine/runtime.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::BlackTungTung {

class Candle : public DraggableItem {
public:
    static constexpr float kAttachSpeed = 5;
    static constexpr float kCleanDuration = 0.3f;
    static constexpr int kBuzzMs = 100;

    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _flame;

    bool IsCleaned() const { return _isCleaned; }
    void SetCleaned(bool cleaned) { _isCleaned = cleaned; }
    bool IsLit() const { return _flame && _flame->activeSelf(); }
    // The item's hit-point collider.
    engine::Collider2D* HitBox() const { return _hitPoint.get(); }

    void AttachToPlace(engine::Vector3 position, std::function<void()> onComplete);
    void LightCandle();
    void CleanCandle();

private:
    engine::Runtime<bool> _isCleaned = false;
};

}  // namespace Pelmora::BlackTungTung
