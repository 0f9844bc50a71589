#pragma once
// ScratchingStep: the player rubs a tool over one or more scratch layers until every layer is
// clean. While the tool is held the step stamps every layer (clean ones included) at the tool's
// hit point each frame, with brush size _brushSize.
//
//   StartStep            the base start; listens to the tool (appear, pick-up, drop) and to every
//                        layer's progress; without the bar (_isShowItemBarWhenStart false) the
//                        tool is switched on at once and the hints shown.
//   bar tap              switches the tool on (it slides in); when it has arrived, the hints show.
//   pick-up              loops _scratchingAnimation (if any) on track 0, its events to
//                        HandleSpineEvent; hides the hints.
//   progress report      plays _scratchingSound unless it is playing already, so the rubbing sound
//                        goes on while the layers keep changing.
//   drop                 stops the rubbing sound; loops _idleAnimation (if any). With every layer
//                        clean the tool slides out once, 10 units to the left in 0.5 s (InBack),
//                        and then the step completes; otherwise the tool goes home and the player
//                        goes on.
// A _scratchingSound that names no sound leaves the step silent, without a message.
//
// Sharing a tool with other steps is safe:
// - the step stamps only while it runs (from its start to its completion), so a later or earlier
//   step dragging the same tool does not rub this step's layers;
// - it stops listening to the tool and to its layers when it completes (and when destroyed);
// - the finishing slide is the only one: the tool's own slide-out on being switched off is
//   dropped. When the slide ends the tool's object is switched off, the tool is put back at its
//   home (sorting order restored) and its DraggableItem and DragHandler are switched on again, so
//   a later step can arm it as it was.
// A missing layer reference counts as clean (a warning at the start); without a tool the step
// logs a warning and cannot be played.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Scratch/ScratchHandler.h"

namespace Pelmora {

class ScratchingStep : public StepController {
public:
    // ---- Set in the editor ----
    float _brushSize = 1;
    std::string _scratchingSound = "SFX_DrawPen";
    std::string _scratchingAnimation;  // looped while the tool is held; empty: none
    std::string _idleAnimation;        // looped after each drop; empty: none
    engine::Ref<DraggableItem> _draggableItem;
    std::vector<engine::Ref<ScratchHandler>> _scratchHandlers;
    std::vector<engine::Ref<engine::GameObject>> _tutorialObjects;

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

    // Started and not completed yet.
    bool IsRunning() const { return _isRunning; }
    // Every layer of the step is clean.
    bool AreAllLayersClean() const;

    static constexpr float kSlideOutDistance = 10.0f;

protected:
    void HandleItemBarClicked() override;
    void CompleteStep() override;

    void OnDestroy() override;
    virtual void HandlePickItemUp(DraggableItem& item);
    void Update() override;
    virtual void HandleItemDropped(DraggableItem& item);
    virtual void HandleScratchProgressChanged(float progress);
    virtual void HandleSpineEvent(const std::string& /*eventName*/) {}

    void ShowTutorial();
    void HandleDraggableItemAppearComplete(DraggableItem& item);
    // Listens to the tool and to every layer, and starts stamping while the tool is held (once: a
    // second call changes nothing). StartStep calls it; a subclass that repeats the base start
    // itself calls it when it attaches the template's listeners.
    void Subscribe();
    // Stops listening and stamping (CompleteStep and the destruction handler call it).
    void Unsubscribe();
    // The finishing slide of a drop that finds every layer clean, then CompleteStep (once: asked
    // again while the tool leaves, it changes nothing). A subclass that replaces the drop calls it.
    void SlideOutAndComplete(DraggableItem& tool);

private:
    void LoopMonsterAnimation(const std::string& name);
    bool ScratchingSound(ESound& sound) const;

    engine::Runtime<bool> _isRunning = false;
    engine::Runtime<bool> _isLeaving = false;  // the finishing slide has begun
    engine::ScopedConnection _appear, _pickUp, _drop;
    std::vector<engine::ScopedConnection> _progress;  // one per layer
};

}  // namespace Pelmora
