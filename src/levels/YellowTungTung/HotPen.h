#pragma once
// HotPen: a tool that shows one sprite while it is held (_pickUpSprite) and another once it is put
// down (_putDownSprite), on _spriteView, after the base drag handling.
#include "platform/render/sprite_renderer.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::YellowTungTung {

class HotPen : public DraggableItem {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::SpriteRenderer> _spriteView;
    engine::Sprite _pickUpSprite;
    engine::Sprite _putDownSprite;

protected:
    void HandleDragStart() override;
    void HandleDragEnd() override;
};

}  // namespace Pelmora::YellowTungTung
