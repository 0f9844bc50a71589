#pragma once
// DragLeafStep: leaves on a tray are dragged one after the other onto the monster.
//
//   StartStep   nothing placed yet; the monster moves to _targetCharPos in kMoveDuration (0.5 s);
//               the tray comes on and moves in from world x kTrayInX (10) in kMoveDuration; there
//               the first leaf becomes draggable and the hint shows. Listens to every leaf's
//               pick-up (hides the hint) and drop.
//   drop        on _target: a 100 ms vibration; the leaf goes and its twin on the monster (_leafs
//               at the same index) shows; with leaves left the next one becomes draggable.
//               After the last: kIdleAnimation ("idle11") loops, the tray moves to world x
//               kTrayOutX (-10) in kMoveDuration and then the step completes, while the monster
//               moves back to _defaultCharPos in kMoveDuration. Elsewhere the leaf goes home.
// Leaves are used strictly in list order: the editor keeps them undraggable, and only the current
// one is made draggable.
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::Patapim::Step5 {

class DragLeafStep : public StepController {
public:
    static constexpr const char* kIdleAnimation = "idle11";
    static constexpr float kMoveDuration = 0.5f;
    static constexpr float kTrayInX = 10;
    static constexpr float kTrayOutX = -10;
    static constexpr int kBuzzMs = 100;

    // ---- Set in the editor ----
    engine::Ref<engine::Transform> _trayTransform;
    engine::Ref<engine::Collider2D> _target;
    std::vector<engine::Ref<DraggableItem>> _draggableItems;  // the leaves on the tray
    std::vector<engine::Ref<engine::GameObject>> _leafs;      // the leaves on the monster, same order
    engine::Ref<engine::GameObject> _tutorial;
    engine::Vector3 _defaultCharPos{};
    engine::Vector3 _targetCharPos{};

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

    int placedCount() const { return *_count; }

private:
    void OnTrayIn();
    void OnPickUp(DraggableItem& leaf);
    void OnDrop(DraggableItem& leaf);
    void MakeDraggable(int index);
    void MoveMonster(engine::Vector3 to);

    engine::Runtime<int> _count = 0;
    std::vector<engine::ScopedConnection> _connections;
};

}  // namespace Pelmora::Patapim::Step5
