#pragma once
// Shower: the shower head's water (IShower). While it is enabled it follows the head's drag
// handler: the water runs while the head is dragged and stops when it is let go.
//   TurnOn()   SFX_Shower looped; the mask at scale (1, 0, 1) grows to Y 1 in 0.25 s, InSine.
//   TurnOff()  SFX_Shower stopped; the mask at scale (1, 1, 1) shrinks to Y 0 in 0.25 s, OutSine.
// Switching the component off stops SFX_Shower and lets go of the handler.
#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "src/framework/AudioManager/IAudioManager.h"
#include "src/levels/Tom/Items/IShowable.h"
#include "src/steps/Common/DragHandler.h"

namespace Pelmora::TomLevel {

class Shower : public engine::Component, public IShower {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::Transform> _mask;             // the water's mask
    engine::Ref<Pelmora::DragHandler> _handler;       // the shower head's drag handler

    void TurnOn() override;
    void TurnOff() override;

    static constexpr float kMaskDuration = 0.25f;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Framework::IAudioManager* _audioManager = nullptr;  // the boot scene's, which outlives the level
    engine::ScopedConnection _startDrag, _stopDrag;
};

}  // namespace Pelmora::TomLevel
