#pragma once
// SoapStep: the player sprays soap from a bottle over the body. Circles mark the spots; every spot
// the spray reaches grows a foam blob, the circle of the same rank goes out (circles and blobs are
// matched by their order; a blob beyond the last circle puts none out) and the nozzle gives a
// press. When every blob shows the bottle slides out and the step completes.
//   StartStep    the blobs under _foamContainer (inactive ones included), each given this step's
//                callback; the bottle's IToolAnimatable; the circles under _circleContainer.
//   bar tap      the bottle slides in; on arrival the hint and every circle come and the bottle
//                is draggable from there. Its pick-up takes the hint away.
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/Doll2/IToolAnimatable.h"
#include "src/levels/Tom/Items/IShowable.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::Doll2 {

class SoapStep : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _soapBottle;  // carries the bottle's IToolAnimatable
    engine::Ref<engine::Transform> _foamContainer;
    engine::Ref<engine::Transform> _circleContainer;
    engine::Ref<Pelmora::DraggableItem> _draggableItem;  // the bottle
    engine::Ref<engine::GameObject> _tutorialGo;

    void StartStep() override;

    const std::vector<engine::Ref<Pelmora::TomLevel::IShowable>>& Foamables() const { return _foamables; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void HandleItemBarClicked() override;

private:
    void OnPickUp(Pelmora::DraggableItem& item);
    void OnDrop(Pelmora::DraggableItem&) {}
    void OnAppearComplete(Pelmora::DraggableItem& item);
    void OnFoamShowed(Pelmora::TomLevel::IShowable& foam);

    engine::Runtime<std::vector<engine::Ref<Pelmora::TomLevel::IShowable>>> _foamables;
    engine::Runtime<std::vector<engine::Ref<engine::SpriteRenderer>>> _circleGos;
    engine::Ref<IToolAnimatable> _soapBottleAnimatable;
    engine::ScopedConnection _pickUp, _drop, _appear;
};

}  // namespace Pelmora::Doll2
