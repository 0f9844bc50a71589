#pragma once
// LevelController: the component on the root of every level object. It holds the level's monster,
// its item bar and its steps, runs the steps one after the other and, after the last one, records
// the level as completed, unlocks the next level and shows the win popup.
//
//   Init(levelId)   (the level loader, one frame after instantiating the level) takes the UI, main
//                   camera, event bus and data services, listens to StepCompleteEvent, frames the
//                   camera (SetSize(_cameraSize), then Adapt), calls Init on every step in list
//                   order and listens to the bar's OnShow / OnHide (the in-game screen's native
//                   panel slides away while the bar is shown).
//   StartLevel()    (one second later) logs "Start level: <id>", sends "character_select" with
//                   "character" = the id, starts step 0, puts the monster's mesh renderers on the
//                   render layer "Monster" and the background (the child "Background" of the first
//                   active canvas of the level) on the layer "Background".
//   Every StepCompleteEvent advances the level by one step, and the next step starts inside the
//   raise. After the last step: completion and unlock saved, WinPopup shown, the background moved
//   into the world (under the level root, world position kept, scale 0.015, a world-space canvas).
//   Once the level is complete, further StepCompleteEvents are ignored.
//
// Level data that cannot run is reported (as errors) by ValidateLevel, which the level loader calls
// when it has loaded the level: no steps, a missing step, a step whose item index has no button
// on the bar. A level without an active canvas holding a child "Background" logs an error at its
// start and at its end, and goes on without moving its background.
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/skeleton/skeleton_animation.h"
#include "src/shell/Events/StepCompleteEvent.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/ItemBar/LevelItemBar.h"

class IUIManager;
class IMainCamera;
class IEventBus;
class IDataManager;

namespace Pelmora {

class LevelController : public engine::Component {
public:
    LevelController() = default;
    // A copy (an instantiated level) takes the editor fields only.
    LevelController(const LevelController& o);

    static constexpr const char* kBackgroundName = "Background";
    static constexpr const char* kMonsterLayer = "Monster";
    static constexpr const char* kBackgroundLayer = "Background";
    static constexpr float kBackgroundWorldScale = 0.015f;

    // ---- Set in the editor ----
    float _cameraSize = 10;
    engine::Ref<spine::SkeletonAnimation> _monsterSpine;
    engine::Ref<LevelItemBar> _itemsBar;
    std::vector<engine::Ref<StepController>> _steps;

    void Init(const std::string& levelId);
    void StartLevel();
    // Reports, as one error line each ("Level '<id>': ..."), what in the level's data cannot run;
    // returns the number of problems reported.
    int ValidateLevel(const std::string& levelId) const;

    const std::string& levelId() const { return _levelId; }
    int currentStepIndex() const { return _currentStepIndex; }
    bool isCompleted() const { return _isCompleted; }
    engine::GameObject* background() const { return _goBackground.get(); }

protected:
    void OnDestroy() override;

private:
    void HandleStepCompleted(StepCompleteEvent e);
    void OnItemsShow();
    void OnItemsHide();
    void StartCurrentStep();
    void ChangeMonsterRenderLayer();
    void FindBackground();
    void CompleteLevel();

    std::string _levelId;
    int _currentStepIndex = 0;
    bool _isCompleted = false;
    bool _isListening = false;
    // Services of the boot scene, which outlives every level.
    IUIManager* _uiManager = nullptr;
    IMainCamera* _mainCamera = nullptr;
    IEventBus* _eventBus = nullptr;
    IDataManager* _dataManager = nullptr;
    engine::Ref<engine::GameObject> _goBackground;
};

}  // namespace Pelmora
