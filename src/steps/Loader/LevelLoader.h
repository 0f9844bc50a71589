#pragma once
// LevelLoader: the component of the "Game" scene registered under ILevelLoader. It answers the
// shell's level requests on the event bus and owns the one loaded level instance.
//
//   PlayButtonClickedEvent  LoadLevel(the event's id)
//   PlayNextLevelEvent      LoadLevel(the row whose LevelIndex is the loaded row's + 1); with no
//                           level loaded, or from the last row, the first row of the table
//   ReplayEvent             LoadLevel(the loaded row's id); nothing when no level is loaded
//   BackHomeEvent           the home sequence
// The listeners live while the component is enabled.
//
// Load sequence (game time; cancelled silently when the loader's object is destroyed):
//   show TransitionPopup; wait 1 s; hide InGameScreen, HomeScreen and WinPopup; release the loaded
//   level; look the row up (none: stop); instantiate its asset under the loader (local placement)
//   (failed: stop); keep its LevelController and report what in its data cannot run; wait one
//   frame; hide TransitionPopup; LevelController::Init(id); wait 1 s; LevelController::StartLevel().
// Home sequence: show TransitionPopup; wait 1 s; hide HomeScreen, WinPopup and InGameScreen;
//   release the loaded level; wait one frame; show HomeScreen; hide TransitionPopup.
//
// One level change at a time: a load or home request that arrives while a sequence runs is
// refused with the warning "LevelLoader: a level change is under way; <request> ignored", so a
// double tap cannot load two levels. A load that stops early (no row, a failed instantiation, a
// level object without a LevelController) takes the player back to the home screen and lifts the
// transition popup, rather than leaving them under it.
#include <optional>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/task.h"
#include "src/shell/Configs/LevelConfigSO.h"
#include "src/shell/Events/BackHomeEvent.h"
#include "src/shell/Events/PlayButtonClickedEvent.h"
#include "src/shell/Events/PlayNextLevelEvent.h"
#include "src/shell/Events/ReplayEvent.h"
#include "src/steps/Bases/LevelController.h"
#include "src/steps/Loader/ILevelLoader.h"

namespace Pelmora {

class LevelLoader : public engine::Component, public ILevelLoader {
public:
    LevelLoader() = default;
    // A copy takes the level table only.
    LevelLoader(const LevelLoader& o) : IService(o), engine::Component(o), ILevelLoader(o), _levelConfig(o._levelConfig) {}

    // ---- Set in the editor ----
    std::shared_ptr<LevelConfigSO> _levelConfig;

    void Init() override {}
    engine::Task<> LoadLevel(std::string levelId) override;
    // Releases the loaded level instance (destroyed at the end of the frame); nothing when none.
    void UnloadLevel();

    // The loaded level's controller and row (nothing when no level is loaded).
    LevelController* currentLevel() const { return _currentLevelInstance.get(); }
    const std::optional<LevelConfig>& currentLevelConfig() const { return _currentLevelConfig; }
    // Whether a load or home sequence is running.
    bool isBusy() const { return _isBusy; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> BackHome();
    engine::Task<> LoadSequence(std::string levelId);
    engine::Task<> HomeSequence();
    bool Refuse(const std::string& request) const;
    bool IsLevelLoaded() const;
    void ReturnHome();

    void HandlePlayButtonClickedEvent(PlayButtonClickedEvent e);
    void HandlePlayNextLevelEvent(PlayNextLevelEvent e);
    void HandleReplayLevelEvent(ReplayEvent e);
    void HandleBackHomeEvent(BackHomeEvent e);

    std::optional<LevelConfig> _currentLevelConfig;
    engine::Ref<LevelController> _currentLevelInstance;
    bool _isBusy = false;
};

}  // namespace Pelmora
