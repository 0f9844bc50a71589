/*
 * Runs a one-at-a-time sequence in which a single count picks both the leaf that may be dragged
 * and the twin that appears. The tray's arrival unlocks the first leaf, and each accepted drop
 * raises the count and unlocks the next. The last drop starts the closing moves, and the tray's
 * exit completes the step.
 */
#include "src/levels/Patapim/Step5/DragLeafStep.h"

#include "platform/tween/tween.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Patapim::Step5 {

void DragLeafStep::MoveMonster(engine::Vector3 to) {
    if (spine::SkeletonAnimation* monster = _monsterSpine.get()) engine::Tween::Move(monster->transform(), to, kMoveDuration);
}

void DragLeafStep::StartStep() {
    StepController::StartStep();
    _count = 0;
    MoveMonster(_targetCharPos);
    if (engine::Transform* tray = _trayTransform.get()) {
        tray->gameObject().SetActive(true);
        engine::Ref<DragLeafStep> self(this);
        // The tray's present x is read as the destination before the tween starts it from 10, so
        // the tray ends where it was placed in the scene.
        engine::Tween::MoveX(*tray, tray->position().x, kMoveDuration).From(kTrayInX).OnComplete([self] {
            if (DragLeafStep* step = self.get()) step->OnTrayIn();
        });
    }
    // Dropping old connections first keeps a second start from handling each drop twice.
    _connections.clear();
    for (const auto& leaf : _draggableItems) {
        if (!leaf) continue;
        _connections.push_back(leaf->OnPickUp.Connect(this, &DragLeafStep::OnPickUp));
        _connections.push_back(leaf->OnDrop.Connect(this, &DragLeafStep::OnDrop));
    }
}

void DragLeafStep::MakeDraggable(int index) {
    // An index outside the list is ignored, which covers an empty leaf list.
    if (index < 0 || index >= static_cast<int>(_draggableItems.size())) return;
    if (DraggableItem* leaf = _draggableItems[static_cast<size_t>(index)].get()) leaf->SetActiveDraggable(true);
}

void DragLeafStep::OnTrayIn() {
    MakeDraggable(_count);
    if (_tutorial) _tutorial->SetActive(true);
}

void DragLeafStep::OnPickUp(DraggableItem&) {
    if (_tutorial) _tutorial->SetActive(false);
}

void DragLeafStep::OnDrop(DraggableItem& leaf) {
    if (!leaf.IsTouching(_target.get())) return;
    Framework::Vibration::Vibrate(kBuzzMs);
    leaf.gameObject().SetActive(false);
    // The count before this drop is the index of the twin to show, so it is taken before the
    // increment.
    const int placed = _count;
    if (placed >= 0 && placed < static_cast<int>(_leafs.size()) && _leafs[static_cast<size_t>(placed)])
        _leafs[static_cast<size_t>(placed)]->SetActive(true);
    ++*_count;
    // With three leaves, the third drop raises the count from 2 to 3, and 3 < 3 fails, so the
    // ending runs.
    if (*_count < static_cast<int>(_draggableItems.size())) {
        MakeDraggable(_count);
        return;
    }
    SpineHelper::SetAnimation(_monsterSpine.get(), kIdleAnimation, true);
    engine::Ref<DragLeafStep> self(this);
    if (engine::Transform* tray = _trayTransform.get())
        engine::Tween::MoveX(*tray, kTrayOutX, kMoveDuration).OnComplete([self] {
            if (DragLeafStep* step = self.get()) step->CompleteStep();
        });
    else
        CompleteStep();
    MoveMonster(_defaultCharPos);
}

void DragLeafStep::ListReferences(StepReferences& out) const { out.Animate(kIdleAnimation, "idle with every leaf"); }

}  // namespace Pelmora::Patapim::Step5
