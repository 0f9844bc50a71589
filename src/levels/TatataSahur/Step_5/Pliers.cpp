/*
 * Swaps one look for another, one way only: nothing here brings _normalState back.
 */
#include "src/levels/TatataSahur/Step_5/Pliers.h"

namespace Pelmora::TatataSahur::Step5 {

void Pliers::SetHoldingState() {
    if (_normalState) _normalState->SetActive(false);
    if (_holdingHandleState) _holdingHandleState->SetActive(true);
}

}  // namespace Pelmora::TatataSahur::Step5
