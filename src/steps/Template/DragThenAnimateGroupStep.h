#pragma once
// DragThenAnimateGroupStep: a drag-then-animate step with several targets, grouped in cases. The
// first drop on the first target of a case chooses that case (the earlier case wins when first
// targets overlap; a first drop elsewhere does nothing and the tool goes home). From then on the
// tool must be dropped on each target of the chosen case, in any order: each good drop switches
// the tool off (it is put home at once), plays _startAnimationSound, schedules the timed cues and
// plays the target's AnimationName once on track 0 (events to the event cues); when it ends, its
// IdleAnimationName loops (when set) and either the step completes (the case has played as many
// animations as it has targets) or the tool comes back for the next drop. A drop on a target
// already played, or on no target of the case, does nothing. An empty animation name is not asked
// of the skeleton: that target counts as played at once (an empty idle loops nothing).
//
// Hints: ShowTutorial shows the TutorialObject of the config at index _currentAnimationCount of
// the chosen case (before the choice, the first config of the first case) when it IsUsingTutorial;
// picking the tool up hides it. With the item bar the hint follows each arrival of the tool;
// without it (_isShowItemBarWhenStart false) the tool comes in at the start with its hint.
//
// Once the step has completed it leaves the tool's events, so a tool shared with a later step
// shows no hint of this one. On destruction it stops _startAnimationSound and the sounds of its
// timed cues (the sounds of event cues play on).
//
// Warning: the IsAnimationPlayed marks stay set in the config records for the life of the level
// object.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/collider2d.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DragHandler.h"
#include "src/steps/Common/DraggableItem.h"
#include "src/steps/Common/PlaySoundData.h"
#include "src/steps/Common/PlayVibrationData.h"

namespace Pelmora {

struct AnimationConfig {
    std::string AnimationName;
    std::string IdleAnimationName;  // looped after the animation; empty: none
    engine::Ref<engine::Collider2D> Target;
    bool IsAnimationPlayed = false;  // set once the target's animation has started
    bool IsUsingTutorial = false;
    engine::Ref<engine::GameObject> TutorialObject;
};

struct AnimationCase {
    std::vector<AnimationConfig> AnimationConfigs;
};

class DragThenAnimateGroupStep : public StepController {
public:
    // ---- Set in the editor ----
    std::vector<AnimationCase> _animationCase;    // the cases, in order
    std::string _startAnimationSound;             // ESound played as each animation starts; empty: none
    std::vector<PlaySoundData> _soundDatas;
    std::vector<PlayVibrationData> _vibrateDatas;
    engine::Ref<DraggableItem> _draggableItem;    // the tool; its object starts inactive

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;

    // The chosen case and the target whose animation plays (nullptr: none yet).
    AnimationCase* CurrentCase();
    AnimationConfig* CurrentAnimationConfig();
    int currentAnimationCount() const { return *_currentAnimationCount; }

protected:
    void HandleItemBarClicked() override;
    // Leaves the tool's events before the step ends.
    void CompleteStep() override;
    void OnDestroy() override;

    // Chooses the first case whose first target the tool's hit point touches; whether one is.
    virtual bool CheckCase();
    virtual void PlayAnimation();
    virtual void HandleSpineEvent(const std::string& eventName);

    // Subclasses that re-arm the tool listen with these themselves.
    void HandleItemAppearComplete(DraggableItem& itm);
    void HandlePickItemUp(DraggableItem& obj);
    void ShowTutorial();
    void HandleItemDropped(DraggableItem& item);

    DragHandler* _dragHandler() const { return _draggableItem ? _draggableItem->dragHandler() : nullptr; }
    bool _isDone() const { return *_currentAnimationCount >= *_maxAnimationCount; }

    // ---- Runtime ----
    engine::Runtime<int> _currentCase = -1;             // index into _animationCase; -1: none yet
    engine::Runtime<int> _currentAnimationConfig = -1;  // index into the chosen case of the target that plays
    engine::Runtime<int> _currentAnimationCount = 0;    // animations finished so far
    engine::Runtime<int> _maxAnimationCount = 0;        // number of targets of the chosen case
    engine::Runtime<engine::Ref<engine::GameObject>> _currentTutorial;  // the hint shown now

    // Listens to the tool's drops again (after an animation), or stops (after a good drop).
    void SubscribeDrop();
    void UnsubscribeDrop() { _drop.Reset(); }

private:
    void OnAnimationComplete();
    void OnSpineEvent(const std::string& eventName) { HandleSpineEvent(eventName); }
    void UnsubscribeAll();

    engine::ScopedConnection _appear;
    engine::ScopedConnection _pickUp;
    engine::ScopedConnection _drop;
};

}  // namespace Pelmora
