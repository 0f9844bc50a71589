/*
 * Start-up runs as one task that ends by opening two independent waits: the scene load and the
 * advertisement's callback. Each sets its own flag and then calls ShowHomeWhenReady, so whichever
 * finishes last opens the home screen. Both may outlast this component, so each checks that it
 * still exists before using it.
 */
#include "src/shell/Manager/GameManager.h"

#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/services/Ads/AdsManager.h"
#include "src/shell/Data/UserData.h"
#include "src/shell/Define/StringDefine.h"
#include "src/shell/Loading/LoadingScreen.h"
#include "src/shell/Manager/SceneLoader.h"
#include "src/shell/UI/HomeScreen/HomeScreen.h"
#include "src/shell/UI/Popups/NoInternetPopup.h"

// The token ties the sequence to this component's lifetime; Forget is used because nothing awaits
// the result.
void GameManager::Start() { StartupSequence(engine::GetCancellationTokenOnDestroy(*this)).Forget(); }

engine::Task<> GameManager::StartupSequence(engine::CancellationToken ct) {
    co_await engine::Tasks::Yield(ct);

    _dataManager = ServiceLocator::Require<IDataManager>();
    _audioManager = ServiceLocator::Require<Framework::IAudioManager>();
    _uiManager = ServiceLocator::Require<IUIManager>();
    // Tested only after all three lookups, so one start reports each missing service rather than
    // just the first.
    if (!_dataManager || !_audioManager || !_uiManager) co_return;

    engine::Input::set_multiTouchEnabled(false);
    engine::WorldSettings& settings = world().settings();
    settings.vSyncCount = 0;
    settings.targetFrameRate = _targetFrameRate;

    if (UserData* userData = _dataManager->GetData<UserData>().get()) {
        // The record stores "on" while the audio service takes "mute", hence the negation:
        // IsMusicOn true sets mute false. Vibration is stored and used as "on", so it is copied
        // directly.
        _audioManager->set_IsMuteMusic(!userData->Data.IsMusicOn);
        _audioManager->set_IsMuteSound(!userData->Data.IsSoundOn);
        Framework::Vibration::IsVibrationOn = userData->Data.IsVibrationOn;
    } else {
        engine::Debug::LogError("GameManager: the data service holds no UserData; the saved settings are not applied");
    }

    if (LoadingScreen* loading = _uiManager->ShowScreen<LoadingScreen>()) loading->PlayLoadingAnimation(_loadingDuration);

    // With the default 2 s this waits 2.3 s, which leaves the full bar on screen for about 0.3 s.
    co_await engine::Tasks::Delay(_loadingDuration + kExtraLoadingWait, false, ct);

    LoadGameScene(ct).Forget();

    // Called for the creation alone, so the returned popup is ignored.
    _uiManager->GetPopup<NoInternetPopup>();

    engine::Ref<GameManager> self(this);
    AdsManager::Instance().ShowAppOpenLoading(kAppOpenPlacement, [self] {
        if (GameManager* manager = self.get()) manager->OnAppOpenDone();
    });
}

engine::Task<> GameManager::LoadGameScene(engine::CancellationToken ct) {
    // Built as a named value first: g++ 12 mishandles temporaries made inside a co_await expression.
    engine::Task<> load = SceneLoader::LoadScene(StringDefine::SCENE_GAME_NAME, 0, engine::LoadSceneMode::Additive);
    // LoadScene is given no token, so the load itself carries on if this component is destroyed
    // meanwhile; the Yield(ct) that follows is where this task ends in that case.
    co_await std::move(load);
    // The loader releases the scene's activation as it ends; the engine builds the scene in its next
    // task pass, before the tasks resume.
    co_await engine::Tasks::Yield(ct);
    engine::Scene* game = world().GetSceneByName(StringDefine::SCENE_GAME_NAME);
    // A failed load is only logged. The flag below is set either way, because otherwise the home
    // screen would never open.
    if (!game || !game->isLoaded())
        engine::Debug::LogError("GameManager: the \"Game\" scene did not load; the home screen is shown without it");
    _gameSceneDone = true;
    ShowHomeWhenReady();
}

void GameManager::OnAppOpenDone() {
    _appOpenDone = true;
    ShowHomeWhenReady();
}

void GameManager::ShowHomeWhenReady() {
    // Called once from each wait: the first call finds the other flag unset and returns.
    // _startupDone keeps the home screen from being opened twice.
    if (!_appOpenDone || !_gameSceneDone || _startupDone) return;
    AdsManager::Instance().ShowBanner();
    // Asks the locator again rather than using the stored _uiManager; with none registered, both
    // screen calls are skipped.
    if (IUIManager* ui = ServiceLocator::Get<IUIManager>()) {
        ui->ReleaseScreen<LoadingScreen>();
        ui->ShowScreen<Pelmora::HomeScreen>();
    }
    _startupDone = true;
}
