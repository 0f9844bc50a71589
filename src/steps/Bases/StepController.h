#pragma once
// StepController: the step base. Every step of a level is a component derived from it, and the
// level's LevelController runs the steps one at a time, in the order of its list.
//
// The protocol:
//   Init(monster, bar)      once, when the level is initialised, on every step in list order,
//                           whether or not the step's object is active; keeps both and takes the
//                           audio service.
//   StartStep()             when the step's turn comes: activates the step's object (with
//                           _isActiveWhenStart), plays the bar's intro (_isPlayIntro) or shows the
//                           bar with this step's button current (_isShowItemBarWhenStart and an
//                           _itemIndex of 0 or more), then subscribes HandleItemBarClicked to the
//                           bar's OnItemButtonClick.
//   HandleItemBarClicked()  the player tapped the step's button while this step runs (empty here;
//                           templates arm their tool).
//   CompleteStep()          the only way a step ends: unsubscribes from the bar, raises one
//                           StepCompleteEvent on the event bus (the level controller starts the next
//                           step, or completes the level, inside that raise), then deactivates the
//                           step's object (with _isDisableWhenComplete).
//   CompleteStepAfter(s, before)
//                           completes the step s seconds of game time later, once, running
//                           `before` (when given) first: a delayed call on the step (it dies with
//                           the step's object, so the object must be active then), dropped when the
//                           step has completed meanwhile; asking again while one is pending changes
//                           nothing.
// Only the running step is subscribed to the bar, so a tap reaches no other step.
//
//   ListReferences(out)     what the step names of the level's content, for the level's checks
//                           (content/kit): the animations it plays and the ad-gated steps whose
//                           answers it reads. Each template lists its fields; a level step that
//                           names more adds them after its base's.
//
// Steps copy with `= default`: the state a step gathers while it runs is kept in engine::Runtime
// and engine::ScopedConnection members, which an instantiated copy starts afresh.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/runtime.h"
#include "platform/skeleton/skeleton_animation.h"
#include "src/framework/AudioManager/IAudioManager.h"

namespace Pelmora {

class LevelItemBar;
class StepController;

// What a step names of its level's content.
struct StepReferences {
    struct Animation {
        std::string name;    // empty: none (an idle left unset, say)
        std::string field;   // the field that names it ("_animationName")
        // The skeleton that plays it; nullptr: the level's monster.
        const spine::SkeletonAnimation* skeleton = nullptr;
    };
    struct AnswerSource {
        const StepController* step = nullptr;  // the ad-gated step whose IsWatchedAds is read
        std::string field;                     // "_adsStep"
    };
    std::vector<Animation> animations;
    std::vector<AnswerSource> answers;

    void Animate(std::string name, std::string field, const spine::SkeletonAnimation* skeleton = nullptr) {
        animations.push_back({std::move(name), std::move(field), skeleton});
    }
    void ReadAnswer(const StepController* step, std::string field) { answers.push_back({step, std::move(field)}); }
};

class StepController : public engine::Component {
public:
    // ---- Set in the editor ----
    bool _isShowItemBarWhenStart = true;  // show the bar with this step's button current
    bool _isPlayIntro = false;            // play the bar's intro instead of showing it
    int _itemIndex = -1;                  // this step's button on the bar; negative: none
    bool _isActiveWhenStart = false;      // activate the step's object when it starts
    bool _isDisableWhenComplete = false;  // deactivate the step's object once it has completed

    virtual void Init(spine::SkeletonAnimation* monsterSpine, LevelItemBar* itemsBar);
    virtual void StartStep();
    virtual void ListReferences(StepReferences& /*out*/) const {}

    LevelItemBar* itemsBar() const { return _itemsBar.get(); }
    spine::SkeletonAnimation* monsterSpine() const { return _monsterSpine.get(); }
    // How many times this step has completed (0 until it does).
    int completeCount() const { return _completeCount; }

protected:
    virtual void HandleItemBarClicked() {}
    virtual void CompleteStep();
    // Switches every object of the list on or off; entries that are missing are skipped.
    static void SetObjectsActive(const std::vector<engine::Ref<engine::GameObject>>& objects, bool active);
    void CompleteStepAfter(float seconds, std::function<void()> before = nullptr);
    // The base start without the intro and without showing the bar: for a step that decides at
    // its start to run without a tap or to complete at once (a bonus whose offer was declined), so
    // that no button of it is left live on the bar.
    void StartStepWithoutBar();

    engine::Ref<LevelItemBar> _itemsBar;
    engine::Ref<spine::SkeletonAnimation> _monsterSpine;
    // The audio service of the boot scene (it outlives every level), taken in Init.
    Framework::IAudioManager* _audioManager = nullptr;

private:
    void OnItemBarClicked() { HandleItemBarClicked(); }
    void Start(bool withBar);

    engine::Runtime<int> _completeCount = 0;
    engine::Runtime<engine::RoutineHandle> _pendingComplete;
};

}  // namespace Pelmora
