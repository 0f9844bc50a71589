#include "src/levels/Gumball/Step_5/PliersStep.h"

namespace Pelmora::Gumball::PliersStep {

void PliersStep::ShowCircle(bool show) {
    if (_goCircleTutorial) _goCircleTutorial->SetActive(show);
}

void PliersStep::HandleItemDropped(Pelmora::DraggableItem& item) {
    const int before = currentIndex();
    ResetOnReleaseMergeAnimStep::HandleItemDropped(item);
    // A good drop switches the tool off and leaves the merge waiting for the press.
    if (currentIndex() == before && !item.gameObject().activeSelf()) ShowCircle(true);
}

void PliersStep::PlayIdle() {
    ShowCircle(true);
    ResetOnReleaseMergeAnimStep::PlayIdle();
}

void PliersStep::StartHold() {
    ShowCircle(false);
    ResetOnReleaseMergeAnimStep::StartHold();
}

}  // namespace Pelmora::Gumball::PliersStep
