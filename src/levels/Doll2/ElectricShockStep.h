#pragma once
// ElectricShockStep: a power adapter slides in from the left with its cable; the player drags its
// plug into a socket; the plug snaps in, the monster plays "power_adapter" with an electric sound,
// and the adapter slides out again.
//   bar tap     the cable redrawn while the adapter (the cable's own object) comes from world X -10
//               to local X -2.5 in 0.5 s (InOutSine); then the hint and the socket's marker come
//               and the plug is draggable from where it is.
//   pick-up     the cable follows the plug (redrawn while dragged and after); the hint goes.
//   every frame while the plug is dragged and its tip touches the socket: the plug is let go of,
//               the marker goes, _powerChargeSound, the plug's metal head goes and the plug moves
//               into the socket in 0.2 s; there a 100 ms vibration, the cable's last redraw, and the
//               energy: "power_adapter" once with "idle3" queued behind it; over its length the
//               progress runs to 1, with _electricSound from its start to its end; then the adapter
//               slides back to local X -10 in 0.5 s (and goes off) and the step completes at once.
// A plug dropped beside the socket goes home and the step goes on waiting.
#include <string>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "src/levels/Doll2/LineHandler.h"
#include "src/levels/Doll2/Plug.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::Doll2 {

class ElectricShockStep : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    std::string _powerChargeSound = "SFX_powercharge_machine";
    std::string _electricSound = "SFX_electric";
    engine::Ref<engine::GameObject> _tutorialGo;
    engine::Ref<LineHandler> _lineHandler;  // the adapter's cable; its object is the adapter
    engine::Ref<Plug> _plug;
    engine::Ref<Pelmora::DraggableItem> _electricShockDraggle;  // the plug the player drags
    engine::Ref<engine::GameObject> _circleGo;                   // the socket's marker
    engine::Ref<engine::Collider2D> _targetCollider;             // the socket

    static constexpr const char* kPowerAnimation = "power_adapter";
    static constexpr const char* kIdleAnimation = "idle3";
    static constexpr float kStartX = -10.0f;
    static constexpr float kInX = -2.5f;
    static constexpr float kOutX = -10.0f;
    static constexpr float kSlideDuration = 0.5f;
    static constexpr float kSnapDuration = 0.2f;

    void ListReferences(Pelmora::StepReferences& out) const override;

    float CurrentProgress() const { return _currentProgress; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void HandleItemBarClicked() override;
    void Update() override;

private:
    void Intro();
    void OnAdapterArrived();
    void OnPickUp(Pelmora::DraggableItem& item);
    void OnDrop(Pelmora::DraggableItem& item);
    void OnPlugged();
    void Energy();
    void PlayNamedSound(const std::string& name);
    void StopNamedSound(const std::string& name);

    engine::Runtime<bool> _isDragging = false;
    engine::Runtime<float> _currentProgress = 0;
    engine::ScopedConnection _pickUp, _drop;
};

}  // namespace Pelmora::Doll2
