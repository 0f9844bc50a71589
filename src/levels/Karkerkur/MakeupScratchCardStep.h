#pragma once
// MakeupScratchCardStep: a scratching step whose tool comes out of a cushion box.
//   start        the scratching template's start, then OnStartStep is raised (other steps of the
//                level listen to it).
//   bar tap      (the template's tool activation is not run) the monster moves aside to world
//                (-1, -2) in 0.5 s (unless _isMoveMonster is false); then the box comes on, slides
//                in from the right by 10 with its skeleton frozen, and once it is in the box waits
//                for a tap (_tutorial shown, the template's hints hidden).
//   box tapped   "OnClickCushion" logged; _tutorial off; the box no longer takes taps (its collider
//                off); its skeleton runs again and plays "cushion": on "open" SFX_cushion plays, the
//                device vibrates and the tool comes on (its own slide; the template's hints when it
//                is there); when "cushion" ends the hints show.
//   scratching   the template's: every layer stamped at the tool's tip while it is held, the
//                rubbing sound on progress.
//   drop         the template's idle (unless empty). With every layer clean: the tool is switched
//                off (no more drags) and sent home; once there "ReturnDefaultPosition" is logged and
//                the box plays "cushion_close": on "close" SFX_Click plays, the device vibrates and
//                the tool goes off; when it ends the box slides out to the left by 10, then the
//                monster moves back to world (0, -5) in 0.5 s (unless _isMoveMonster is false) and
//                the step completes. The rubbing sound is left to end by itself.
#include "platform/engine/connection.h"
#include "platform/engine/event.h"
#include "platform/engine/runtime.h"
#include "platform/skeleton/skeleton_animation.h"
#include "src/levels/Minion/PreMoveInStep.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Scratch/ScratchingStep.h"

namespace Pelmora::Karkerkur {

class MakeupScratchCardStep : public ScratchingStep {
public:
    engine::Event<> OnStartStep;

    // ---- Set in the editor ----
    engine::Ref<ClickHandler> _clickHandler;                   // on the cushion box
    engine::Ref<MinionLevel::PreMoveInStep> _perMoveInStep;    // the box's mover
    engine::Ref<spine::SkeletonAnimation> _cushionSpine;       // the box's own skeleton
    bool _isMoveMonster = true;
    engine::Ref<engine::GameObject> _tutorial;                 // the hint to tap the box

    static constexpr const char* kOpen = "cushion";
    static constexpr const char* kClose = "cushion_close";
    static constexpr const char* kOpenEvent = "open";
    static constexpr const char* kCloseEvent = "close";
    static constexpr engine::Vector2 kAside{-1, -2};
    static constexpr engine::Vector2 kBack{0, -5};
    static constexpr float kMoveDuration = 0.5f;
    static constexpr float kBoxSlide = 10.0f;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;
    void HandleItemDropped(DraggableItem& item) override;

private:
    void BringBox();
    void HandleBoxIn();
    void HandleBoxClicked();
    void HandleBoxEvent(const std::string& eventName);
    void HandleBoxOpened();
    void HandleToolHome();
    void HandleBoxClosed();
    void SetTemplateHintsActive(bool active);

    engine::Runtime<bool> _isClosing = false;
    engine::ScopedConnection _click;
};

}  // namespace Pelmora::Karkerkur
