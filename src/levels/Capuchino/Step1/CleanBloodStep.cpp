/*
 * Speeds up the monster's skeleton between pick-up and drop of the tool, after the scratching
 * template has handled each.
 */
#include "src/levels/Capuchino/Step1/CleanBloodStep.h"

namespace Pelmora::Capuchino::Step1 {

void CleanBloodStep::HandlePickItemUp(Pelmora::DraggableItem& item) {
    ScratchingStep::HandlePickItemUp(item);
    if (spine::SkeletonAnimation* monster = _monsterSpine.get()) monster->timeScale = kHeldTimeScale;
}

void CleanBloodStep::HandleItemDropped(Pelmora::DraggableItem& item) {
    ScratchingStep::HandleItemDropped(item);
    // Writes a fixed 1, not the scale found at pick-up.
    if (spine::SkeletonAnimation* monster = _monsterSpine.get()) monster->timeScale = 1;
}

}  // namespace Pelmora::Capuchino::Step1
