/*
 * Both overrides run the base drag handling first; without a _spriteView, nothing else happens and
 * no sprite changes.
 */
#include "src/levels/YellowTungTung/HotPen.h"

namespace Pelmora::YellowTungTung {

void HotPen::HandleDragStart() {
    DraggableItem::HandleDragStart();
    if (_spriteView) _spriteView->sprite = _pickUpSprite;
}

void HotPen::HandleDragEnd() {
    DraggableItem::HandleDragEnd();
    if (_spriteView) _spriteView->sprite = _putDownSprite;
}

}  // namespace Pelmora::YellowTungTung
