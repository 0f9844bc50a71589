#pragma once
// AddSoapStep: the player moves a soap bottle over the monster's body; each bubble spot its hit
// point touches gets a bubble, with a push of the bottle's pump.
//
//   bar tap        the bottle (it slides in) and the bubbles' container on; listens to the
//                  bottle's arrival (every hint on), pick-up (every hint off) and drop
//   every frame    while the bottle is dragged: the first bubble of _foams, in order, that is not
//                  shown and whose HitBox the bottle's hit point touches gets SFX_cream, a push of
//                  the pump and Show(); at most one bubble a frame
//   drop           with every bubble shown: the bottle is no longer draggable and slides 10 units
//                  to the left, then the step completes. Otherwise it goes home.
#include <vector>

#include "platform/engine/connection.h"
#include "src/levels/Sun/Foam.h"
#include "src/levels/YellowTungTung/SoapBottle.h"
#include "src/steps/Bases/StepController.h"

namespace Pelmora::YellowTungTung {

class AddSoapStep : public StepController {
public:
    static constexpr float kSlideOutDistance = 10.0f;

    // ---- Set in the editor ----
    engine::Ref<SoapBottle> _soapBottle;
    engine::Ref<engine::GameObject> _foamsContainer;
    std::vector<engine::Ref<SunLevel::Foam>> _foams;
    std::vector<engine::Ref<engine::GameObject>> _tutorials;

protected:
    void HandleItemBarClicked() override;
    void Update() override;

private:
    void HandleAppeared(DraggableItem& bottle);
    void HandlePickUp(DraggableItem& bottle);
    void HandleDrop(DraggableItem& bottle);
    bool AllShown() const;

    engine::ScopedConnection _appear, _pickUp, _drop;
};

}  // namespace Pelmora::YellowTungTung
