#pragma once
// ApplyAFaceMaskStep: the tweezers come in with a tray that holds a face mask. The player takes
// the mask with the tweezers (they close on it) and brings it to the monster's face: as soon as
// the tool touches the face holding the mask, while it is still held, the tool vanishes and the
// monster plays the step's animation with its cues (the drag-then-animate template's), the tray
// slides away to the right, and when the animation ends the step completes.
//
//   bar tap      the tool comes in (its own slide); the tray is switched on and slides in from the
//                right by 10, and the hints show once it is in; the tweezers' OnTouching (the mask
//                taken) shows _tutorial.
//   each frame   the tool touching _target with the mask held (once): _tutorial off, drops no
//                longer heard, the tool off, the animation plays.
// A drop does nothing here (the tool goes home), nor does the tool's arrival; touching the face
// before the mask is taken does nothing.
#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "src/levels/Minion/PreMoveInStep.h"
#include "src/levels/Thanos/Tweezers.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace Pelmora::Thanos {

class ApplyAFaceMaskStep : public DragThenAnimateStep {
public:
    // ---- Set in the editor ----
    engine::Ref<Tweezers> _tweezers;                        // reports the mask held
    engine::Ref<MinionLevel::PreMoveInStep> _trayMask;      // the tray's mover
    engine::Ref<engine::GameObject> _tutorial;              // the hint once the mask is held

    static constexpr float kTraySlide = 10.0f;

protected:
    void HandleItemBarClicked() override;
    void HandleItemAppearComplete(DraggableItem& itm) override;
    void HandleItemDropped(DraggableItem& item) override;
    void PlayAnimation() override;
    void Update() override;

private:
    void HandleMaskTaken();

    engine::Runtime<bool> _isTouching = false;  // the mask has been placed
    engine::ScopedConnection _touching;
};

}  // namespace Pelmora::Thanos
