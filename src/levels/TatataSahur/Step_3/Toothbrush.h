#pragma once
// Toothbrush: the cream-loaded brush. It shows _pickedToothbrush instead of _normalToothbrush while
// held; MinusCreamAlpha(a) lowers the alpha of every cream picture on it by a (not below 0).
#include <vector>

#include "platform/engine/object.h"
#include "platform/render/sprite_renderer.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::TatataSahur::Step3 {

class Toothbrush : public Pelmora::DraggableItem {
public:
    // ---- Set in the editor ----
    std::vector<engine::Ref<engine::SpriteRenderer>> _creams;  // the cream on the brush
    engine::Ref<engine::GameObject> _normalToothbrush;         // its look at rest
    engine::Ref<engine::GameObject> _pickedToothbrush;         // its look while held

    void MinusCreamAlpha(float alpha);

protected:
    void HandleDragStart() override;
    void HandleDragEnd() override;
};

}  // namespace Pelmora::TatataSahur::Step3
