#pragma once
// Sprayer: the spray can of the bonus. While held its spray (_smoke) shows and SFX_Spray loops;
// letting go hides the spray and stops the sound; destroying it stops the sound.
#include "platform/engine/object.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::TatataSahur::Step5 {

class Sprayer : public Pelmora::DraggableItem {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _smoke;

protected:
    void HandleDragStart() override;
    void HandleDragEnd() override;
    void OnDestroy() override;
};

}  // namespace Pelmora::TatataSahur::Step5
