#pragma once
// DragThenAnimateStep: brings a tool into view, lets the player drag it onto a target area of the
// monster, then plays the monster's animation and completes.
//
//   StartStep            listens to the tool's OnAppearComplete, OnPickUp and OnDrop; without the
//                        item bar (_isShowItemBarWhenStart false) switches the tool on (it slides
//                        in) and shows the hints at once.
//   bar tap              switches the tool on; once it has slid in, the hints show.
//   pick-up              hides the hints (a drop off the target lets the tool go home and does not
//                        show them again).
//   drop on the target   (the tool's hit point touches _target) stops listening to drops, switches
//                        the tool off (it vanishes at once) and plays the animation: the timed
//                        cues, _animationName once on track 0 (mix _animationMixDuration), its
//                        events to the event cues; when it ends the idle (unless empty, mix
//                        _idleMixDuration), then CompleteStep().
// When the step completes or is destroyed it stops listening to the tool, so a tool shared with a
// later step reaches only that step; destroying it also stops the sounds its cue list names.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/physics2d/collider2d.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"

namespace Pelmora {

class DragThenAnimateStep : public StepController {
public:
    // ---- Set in the editor ----
    std::string _animationName;             // played after a successful drop
    float _animationMixDuration = 0.2f;
    std::string _idleAnimationName;         // looped afterwards; empty: none
    float _idleMixDuration = 0.2f;
    std::vector<PlaySoundData> _soundDatas;
    std::vector<PlayVibrationData> _vibrateDatas;
    engine::Ref<DraggableItem> _draggableItem;         // the tool; its object starts inactive
    engine::Ref<engine::Collider2D> _target;           // where its hit point must touch
    std::vector<engine::Ref<engine::GameObject>> _tutorialObjects;  // hints until the tool is picked up

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

protected:
    void HandleItemBarClicked() override;
    void CompleteStep() override;
    virtual void HandleItemAppearComplete(DraggableItem& itm);
    virtual void HandlePickItemUp(DraggableItem& obj);
    virtual void ShowTutorial();
    virtual void HandleItemDropped(DraggableItem& item);
    virtual void PlayAnimation();
    virtual void HandleSpineEvent(const std::string& eventName);
    void OnDestroy() override;

    // Switches the tool's object on (it slides in).
    void ActivateTool();
    // Listens to the tool's OnAppearComplete, OnPickUp and OnDrop. StartStep does it; a subclass
    // that repeats the base start itself calls it when it arms the tool.
    void ListenToTool();
    // Stops listening to the tool's drops (after the successful one).
    void StopListeningToDrops() { _drop.Reset(); }

private:
    void HandleAnimationComplete();

    engine::ScopedConnection _appear;
    engine::ScopedConnection _pickUp;
    engine::ScopedConnection _drop;
};

}  // namespace Pelmora
