// The start-up sequence, from the boot scene of the content to the home screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "content/boot/GameContent.h"
#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/storage/json.h"
#include "src/shell/Data/UserSaveData.h"
#include "platform/engine/world.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/prefs.h"
#include "platform/storage/text.h"
#include "src/framework/AudioManager/IAudioManager.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/services/Firebase/RemoteConfigManager.h"
#include "src/shell/Loading/LoadingScreen.h"
#include "src/shell/Manager/GameManager.h"
#include "src/shell/UI/Core/IUIManager.h"
#include "src/shell/UI/HomeScreen/HomeScreen.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

engine::WorldSettings FreshSettings() {
    static std::atomic<int> counter{0};
    engine::WorldSettings s;
    s.persistentDataPath = (std::filesystem::temp_directory_path() /
                            ("pelmora-gm-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                               .string();
    std::filesystem::remove_all(s.persistentDataPath);
    return s;
}

class StartUp : public ::testing::Test {
protected:
    StartUp() { RemoteConfigManager::ResetToDefaults(); }
    ~StartUp() override {
        const std::string path = world_->settings().persistentDataPath;
        world_.reset();
        ServiceLocator::Clear();
        RemoteConfigManager::ResetToDefaults();
        Framework::Vibration::IsVibrationOn = true;
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }

    void Boot(content::GameSettings settings = {}) {
        settings.levels = {};
        content::InstallGame(*world_, settings);
        content::StartGame(*world_);
    }
    // Steps until the condition holds; the game time then (-1 when it never did within `seconds`).
    double StepUntil(const std::function<bool()>& pred, float seconds = 10) {
        return world_->StepUntil(pred, seconds, kDt) ? world_->time() : -1;
    }
    bool HomeShown() {
        IUIManager* ui = ServiceLocator::Get<IUIManager>();
        auto* home = ui ? ui->GetScreen<Pelmora::HomeScreen>() : nullptr;
        return home && home->IsShowing();
    }
    bool GameLoaded() { return world_->GetSceneByName("Game") != nullptr; }
    // The loading screen that exists now (asking the UI manager would create one).
    LoadingScreen* Loading() {
        for (LoadingScreen* s : world_->FindObjectsOfType<LoadingScreen>(true))
            if (!s->gameObject().IsDestroyPending()) return s;
        return nullptr;
    }

    engine::LogCapture log;
    std::unique_ptr<engine::World> world_ = std::make_unique<engine::World>(FreshSettings());
};

TEST_F(StartUp, AppliesTheEngineSettingsAndFillsTheBarThenShowsHomeAfterTheAppOpenAd) {
    Boot();
    world_->Step(kDt);
    EXPECT_EQ(Loading(), nullptr);  // the sequence waits one frame first
    world_->Step(kDt);
    LoadingScreen* loading = Loading();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->IsShowing());
    EXPECT_FALSE(engine::Input::multiTouchEnabled());
    EXPECT_EQ(world_->settings().vSyncCount, 0);
    EXPECT_EQ(world_->settings().targetFrameRate, 60);
    EXPECT_EQ(loading->_loadingLabel->text, "Loading 0%");

    StepUntil([&] { return loading->_loadingFillImage->fillAmount() >= 1.0f; });
    EXPECT_NEAR(world_->time(), 2 * kDt + 2.0, 1e-6);  // the bar is full 2 s after it was shown
    EXPECT_EQ(loading->_loadingLabel->text, "Loading 100%");
    EXPECT_FALSE(GameLoaded());

    // 0.3 s after the bar is full the gameplay scene starts loading and the app-open ad is asked for.
    const double game = StepUntil([&] { return GameLoaded(); });
    EXPECT_GT(game, 2 * kDt + 2.3);
    EXPECT_EQ(sdk::SdkSystem::Of(*world_).adNetwork.journal().CountCalls("Show"), 1u);
    EXPECT_GT(StepUntil([&] { return HomeShown(); }), game);
    EXPECT_EQ(Loading(), nullptr);  // released
    EXPECT_TRUE(sdk::SdkSystem::Of(*world_).mediation.journal().Contains("ShowBanner(pelmora-max-banner)"));
}

TEST_F(StartUp, ALoadingDurationOfZeroFillsTheBarAtOnceAndWaitsOnlyThePointThreeSeconds) {
    content::GameSettings settings;
    settings.loadingDuration = 0;
    settings.adsTestMode = true;  // no app-open advertisement: the home screen follows at once
    Boot(settings);
    world_->StepFrames(3, kDt);
    LoadingScreen* loading = Loading();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->_loadingFillImage->fillAmount(), 1.0f);
    EXPECT_EQ(loading->_loadingLabel->text, "Loading 100%");
    // With no app-open advertisement the home screen follows the 0.3 s as soon as the "Game" scene,
    // which starts loading then, has loaded: in the same frame, never before.
    const double home = StepUntil([&] { return HomeShown() || GameLoaded(); });
    EXPECT_TRUE(HomeShown());
    EXPECT_TRUE(GameLoaded());
    EXPECT_GT(home, 2 * kDt + 0.3);
    EXPECT_LT(home, 2 * kDt + 0.3 + 6 * kDt);
}

TEST_F(StartUp, TheGameSceneLoadsWhileTheAppOpenAdIsShownAndHomeWaitsOnlyForTheAd) {
    sdk::AdNetworkSdk::ShowResult longAd;
    longAd.durationSeconds = 3;
    sdk::SdkSystem::Of(*world_).adNetwork.QueueShows(sdk::AdNetworkSdk::Format::AppOpen, {longAd});
    Boot();
    const double game = StepUntil([&] { return GameLoaded(); });
    ASSERT_GT(game, 0);
    EXPECT_FALSE(HomeShown());
    const double home = StepUntil([&] { return HomeShown(); });
    EXPECT_GT(home - game, 2.5);
}

TEST_F(StartUp, SavedSwitchesAreAppliedMusicOffSoundOnVibrationOff) {
    {
        // A player who switched music and vibration off in an earlier run.
        engine::World earlier(world_->settings());
        UserSaveData record;
        record.IsMusicOn = false;
        record.IsSoundOn = true;
        record.IsVibrationOn = false;
        earlier.System<engine::PrefsStore>().Set("UserData", engine::Base64::Encode(engine::JsonUtility::ToJson(record)));
        earlier.System<engine::PrefsStore>().Save();
    }
    Boot();
    ASSERT_GT(StepUntil([&] { return HomeShown(); }), 0);
    auto* audio = ServiceLocator::Get<Framework::IAudioManager>();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->IsMuteMusic());
    EXPECT_FALSE(audio->IsMuteSound());
    EXPECT_FALSE(Framework::Vibration::IsVibrationOn);
    EXPECT_TRUE(audio->IsMusicPlaying(EMusic::BG_Music));  // the home screen's music plays, muted
}

TEST_F(StartUp, AMissingServiceIsLoggedAndEndsTheSequenceWithoutACrash) {
    engine::GameObject* go = engine::GameObject::Create(*world_, "GameManager");
    go->AddComponent<GameManager>();
    world_->StepFrames(5, kDt);
    EXPECT_TRUE(log.Contains("ServiceLocator: no IDataManager is registered"));
}

}  // namespace
