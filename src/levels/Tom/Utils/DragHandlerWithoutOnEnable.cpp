/*
 * Records the starting scale in Awake, after the base class's own setup.
 */
#include "src/levels/Tom/Utils/DragHandlerWithoutOnEnable.h"

namespace Pelmora::TomLevel {

void DragHandlerWithoutOnEnable::Awake() {
    DragHandler::Awake();
    _originalScale = transform().localScale();
}

}  // namespace Pelmora::TomLevel
