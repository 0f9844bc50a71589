#pragma once
// Tweezers: a tool that picks the face mask off its tray. Every frame while it is active, the first
// time its hit point touches the mask (_maskTarget): "Pliers touched" is logged, SFX_Pick plays,
// OnTouching is raised, the mask's object is switched off (it leaves the tray with the tweezers),
// IsDetect() becomes true and the look switches from open to closed. It happens once.
#include "platform/engine/event.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::Thanos {

class Tweezers : public DraggableItem {
public:
    engine::Event<> OnTouching;

    // ---- Set in the editor ----
    engine::Ref<engine::Collider2D> _maskTarget;       // the mask lying on the tray
    engine::Ref<engine::GameObject> _pliersOpen;       // open look
    engine::Ref<engine::GameObject> _pliersClosed;     // closed look

    // The tweezers hold the mask.
    bool IsDetect() const { return _isDetect; }
    // The mask goes on: `tool` touches `target` while `tweezers` hold the mask.
    static bool PlacesMask(const DraggableItem* tool, const Tweezers* tweezers, const engine::Collider2D* target) {
        return tool && tweezers && tweezers->IsDetect() && tool->IsTouching(target);
    }

protected:
    void Update() override;

private:
    engine::Runtime<bool> _isDetect = false;
};

}  // namespace Pelmora::Thanos
