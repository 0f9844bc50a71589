#pragma once
// WaterFlosser: the water flosser. While held its jet (_water) shows and SFX_Machine loops; letting
// go hides the jet and stops the sound. Its slide-out hides the jet first; destroying it stops the
// sound.
#include "platform/engine/object.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::TatataSahur::Step4 {

class WaterFlosser : public Pelmora::DraggableItem {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _water;  // the jet

    void PlayMoveOutAnimation(EDirection toDirection, float offset, std::function<void()> onComplete = nullptr) override;

protected:
    void HandleDragStart() override;
    void HandleDragEnd() override;
    void OnDestroy() override;
};

}  // namespace Pelmora::TatataSahur::Step4
