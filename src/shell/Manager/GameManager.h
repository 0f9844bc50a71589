#pragma once
// GameManager: the start-up component of the boot scene. When it first runs it turns a freshly
// started game into the home screen:
//   1. waits one frame (the service installer has registered every service by then);
//   2. takes the data, audio and UI services;
//   3. multi-touch off, vertical sync off, the target frame rate _targetFrameRate;
//   4. applies the player's saved switches: music and sound mutes, vibration;
//   5. shows the loading screen and fills its bar over _loadingDuration seconds;
//   6. waits _loadingDuration + 0.3 s of game time (ended silently if the manager is destroyed);
//   7. starts loading the "Game" scene additively, without waiting for it;
//   8. creates the no-internet popup, which watches the network from then on;
//   9. asks for the app-open advertisement at "loading"; its continuation runs exactly once, after
//      the advertisement or at once when none is shown;
//  10. once both the continuation has run and the "Game" scene has finished loading (its objects
//      exist, so the level loader listens for a tapped tile), shows the banner, releases the
//      loading screen and shows the home screen. With a healthy network the advertisement closes
//      after the scene has loaded and the home screen follows it; with none to show, the home
//      screen waits the few frames the scene still needs, so no tile can be tapped before a level
//      loader is there to hear it.
// A missing service is logged (see ServiceLocator::Require) and ends the sequence rather than
// crashing the game; a data service without the player's record logs an error and skips step 4.
// A "Game" scene that does not load logs "GameManager: the \"Game\" scene did not load; the home
// screen is shown without it" and the home screen follows the advertisement alone.
#include "platform/engine/object.h"
#include "platform/engine/task.h"
#include "src/framework/AudioManager/IAudioManager.h"
#include "src/shell/Data/IDataManager.h"
#include "src/shell/UI/Core/IUIManager.h"

class GameManager : public engine::Component {
public:
    GameManager() = default;
    // A copy takes the editor fields only.
    GameManager(const GameManager& o)
        : engine::Component(o), _loadingDuration(o._loadingDuration), _targetFrameRate(o._targetFrameRate) {}

    static constexpr float kExtraLoadingWait = 0.3f;
    static constexpr const char* kAppOpenPlacement = "loading";

    // ---- Set in the editor ----
    float _loadingDuration = 2;
    int _targetFrameRate = 60;

    void Start() override;

    // Whether the start-up sequence has reached the home screen.
    bool isStartupDone() const { return _startupDone; }

private:
    engine::Task<> StartupSequence(engine::CancellationToken ct);
    engine::Task<> LoadGameScene(engine::CancellationToken ct);
    void OnAppOpenDone();
    void ShowHomeWhenReady();

    IDataManager* _dataManager = nullptr;
    Framework::IAudioManager* _audioManager = nullptr;
    IUIManager* _uiManager = nullptr;
    bool _appOpenDone = false;
    bool _gameSceneDone = false;
    bool _startupDone = false;
};
