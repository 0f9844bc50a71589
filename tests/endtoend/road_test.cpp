// The main road from boot to the win popup and on, played through the simulated pointer: the
// start-up sequence, the level loader, the level controller and its steps, the item bar, the win
// popup's three buttons, with the saved record, the analytics events and the timings a player
// would see.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/storage/prefs.h"
#include "platform/storage/text.h"
#include "src/framework/EventBus/IEventBus.h"
#include "src/shell/Events/StepCompleteEvent.h"
#include "src/shell/UI/Core/IUIManager.h"
#include "src/shell/UI/Popups/NoInternetPopup.h"
#include "src/steps/Loader/LevelLoader.h"
#include "tests/endtoend/EndToEndWorld.h"

namespace {

using namespace e2e;
using content::PlaythroughRunner;

constexpr double kFrame = 1.0 / 60.0;
// The transcript stamps game time to the millisecond.
constexpr double kTol = 2e-3;
const std::string kSecond = "RoadTest2";

Pelmora::LevelLoader* Loader() {
    return dynamic_cast<Pelmora::LevelLoader*>(ServiceLocator::Get<Pelmora::ILevelLoader>());
}

class Road : public EndToEnd {
protected:
    void BootTwoLevels() { Boot({roadtest::Entry(roadtest::kLevelId), roadtest::Entry(kSecond)}); }

    void PlayFirstLevel() {
        ASSERT_TRUE(run.WaitForHome());
        ASSERT_TRUE(run.TapLevelTile(roadtest::kLevelId));
        auto r = run.PlayLevel(roadtest::kLevelId, roadtest::Playthrough());
        ASSERT_TRUE(r) << r.error;
    }

    int AnalyticsCount(const std::string& name, const std::string& character = "") {
        int n = 0;
        for (const auto& e : sdks().analytics.Events(name)) {
            if (character.empty()) ++n;
            else
                for (const auto& p : e.parameters)
                    if (p.name == "character" && std::get<std::string>(p.value) == character) ++n;
        }
        return n;
    }
};

TEST_F(Road, BootShowsLoadingThenLoadsGameAtTwoPointThreeSecondsAndHomeAfterTheAppOpenAd) {
    BootTwoLevels();
    ASSERT_TRUE(run.WaitForHome());

    // The manager waits one frame, then shows the loading screen (its bar fills in 2 s).
    const double loading = TimeOf("screen LoadingScreen shown");
    EXPECT_NEAR(loading, 2 * kFrame, kTol);
    // The gameplay scene starts loading 2.3 s later (a frame to start, two of loading, one more).
    const double game = TimeOf("scene Game loaded");
    EXPECT_GT(game, loading + 2.3 - kTol);
    EXPECT_LT(game, loading + 2.3 + 6 * kFrame);
    // The app-open advertisement is asked for at "loading" then; the home screen follows its close,
    // with the banner, and the loading screen is released.
    const double appOpen = TimeOf("ad gam Show(AppOpenAd");
    EXPECT_NEAR(appOpen, loading + 2.3, kTol);
    const double home = TimeOf("screen HomeScreen shown");
    EXPECT_GT(home, appOpen);
    EXPECT_NEAR(TimeOf("screen LoadingScreen released"), home, kTol);
    EXPECT_NEAR(TimeOf("ad max ShowBanner"), home, kTol);
    EXPECT_NEAR(TimeOf("music BG_Music"), home, kTol);
    // The no-internet watcher exists, not showing while the network is there.
    auto* noInternet = ServiceLocator::Get<IUIManager>()->GetPopup<NoInternetPopup>();
    ASSERT_NE(noInternet, nullptr);
    EXPECT_FALSE(noInternet->IsShowing());
    // A new player's record: the first level unlocked, nothing completed.
    EXPECT_EQ(SavedRecord(),
              R"({"IsVibrationOn":true,"IsMusicOn":true,"IsSoundOn":true,"UnlockedLevel":["RoadTest"],"CompletedLevels":[]})");
    EXPECT_EQ(AnalyticsCount("init_done"), 1);
}

TEST_F(Road, ALevelPlaysFromItsTileToTheWinPopupWithThePartsTimings) {
    BootTwoLevels();
    int stepEvents = 0;
    auto* bus = ServiceLocator::Get<IEventBus>();
    ASSERT_NE(bus, nullptr);
    bus->AddListener<Pelmora::StepCompleteEvent>([&](Pelmora::StepCompleteEvent) { ++stepEvents; });
    PlayFirstLevel();

    // The tap shows the transition; 1 s later the level is instantiated, one frame later the
    // transition hides and the controller is initialised; StartLevel follows 1 s later.
    const double tap = TimeOf("popup TransitionPopup shown");
    const double loaded = TimeOf("level RoadTest loaded");
    const double init = TimeOf("popup TransitionPopup hidden");
    const double started = TimeOf("level RoadTest started");
    EXPECT_NEAR(loaded - tap, 1.0 + kFrame, kTol);
    EXPECT_NEAR(init - loaded, kFrame, kTol);
    EXPECT_NEAR(started - init, 1.0, kTol);
    EXPECT_EQ(AnalyticsCount("character_select", roadtest::kLevelId), 1);

    // The intro: button i pops at 0.5 + 0.5 i s with SFX_Intro_Item and 100 ms of vibration; the
    // start-level screen at 3 s.
    std::vector<std::string> pops = Lines("sound SFX_Intro_Item");
    ASSERT_EQ(pops.size(), 2u);
    // (A pop made when the slide ends starts at the tween's first advance, one frame later.)
    const double pop0 = std::stod(pops[0].substr(1, 9)), pop1 = std::stod(pops[1].substr(1, 9));
    EXPECT_GE(pop0 - started, 0.5 - kTol);
    EXPECT_LE(pop0 - started, 0.5 + kFrame + kTol);
    EXPECT_NEAR(pop1 - started, 1.0, kTol);
    EXPECT_EQ(Lines("vibrate 100 ms").size(), 2u);
    EXPECT_NEAR(TimeOf("screen StartLevelScreen shown") - started, 3.0, kTol);
    EXPECT_GT(TimeOf("screen InGameScreen shown"), TimeOf("screen StartLevelScreen shown"));

    // The steps, one at a time, each completed by exactly one StepCompleteEvent.
    std::vector<std::string> steps = Lines("] step ");
    std::vector<std::string> expected = {"step 0 started (DropOnTargetStep)", "step 0 completed (DropOnTargetStep)",
                                         "step 1 started (HandleObjectsStep)", "step 1 completed (HandleObjectsStep)",
                                         "step 2 started (DropOnTargetStep)", "step 2 completed (DropOnTargetStep)",
                                         "step 3 started (SuccessStepFxStep)", "step 3 completed (SuccessStepFxStep)"};
    ASSERT_EQ(steps.size(), expected.size());
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i].substr(12), expected[i]);
    EXPECT_EQ(stepEvents, 4);
    EXPECT_NEAR(TimeOf("step 1 completed") - TimeOf("step 1 started"), 1.0, kTol);
    EXPECT_NEAR(TimeOf("step 3 completed") - TimeOf("step 3 started"), 2.0, kTol);
    EXPECT_NEAR(TimeOf("sound SFX_Success_Step"), TimeOf("step 3 started"), kTol);

    // Each tap reached only the step that was running.
    Pelmora::LevelController* level = Loader()->currentLevel();
    ASSERT_NE(level, nullptr);
    auto clicks = [&](int i) { return dynamic_cast<roadtest::DropOnTargetStep&>(*level->_steps[static_cast<size_t>(i)]).itemBarClicks; };
    EXPECT_EQ(clicks(0), 1);
    EXPECT_EQ(clicks(2), 1);

    // Button 1 (step index 2) asked for an interstitial; on a fresh install none may show yet.
    EXPECT_EQ(Lines("attribution af_inters_logicgame").size(), 1u);
    EXPECT_GT(TimeOf("attribution af_inters_logicgame"), TimeOf("step 2 started"));

    // Completion and unlock saved, the win popup shown, the background moved into the world.
    EXPECT_TRUE(level->isCompleted());
    EXPECT_EQ(SavedRecord(), R"({"IsVibrationOn":true,"IsMusicOn":true,"IsSoundOn":true,"UnlockedLevel":["RoadTest","RoadTest2"],"CompletedLevels":["RoadTest"]})");
    EXPECT_NEAR(TimeOf("popup WinPopup shown"), TimeOf("step 3 completed"), kTol);
    engine::GameObject* background = level->background();
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->transform().parent(), &level->transform());
    EXPECT_NEAR(background->transform().localScale().x, 0.015f, 1e-6f);
    auto* canvas = background->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode, engine::RenderMode::WorldSpace);
}

TEST_F(Road, TheWinPopupsNextReplayAndHomeButtons) {
    BootTwoLevels();
    PlayFirstLevel();

    // Next: the second level of the table.
    ASSERT_TRUE(run.ChooseOnWinPopup(PlaythroughRunner::WinChoice::Next));
    auto r = run.PlayLevel(kSecond, roadtest::Playthrough());
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(AnalyticsCount("character_select", kSecond), 1);

    // Next from the last level wraps to the first.
    ASSERT_TRUE(run.ChooseOnWinPopup(PlaythroughRunner::WinChoice::Next));
    r = run.PlayLevel(roadtest::kLevelId, roadtest::Playthrough());
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(AnalyticsCount("character_select", roadtest::kLevelId), 2);

    // Replay releases the old instance before the new one exists, and the new one starts at step 0.
    engine::Ref<Pelmora::LevelController> old(Loader()->currentLevel());
    ASSERT_TRUE(old);
    ASSERT_TRUE(run.ChooseOnWinPopup(PlaythroughRunner::WinChoice::Replay));
    bool oldGoneFirst = false;
    ASSERT_TRUE(run.WaitUntil(
        [&] {
            Pelmora::LevelController* now = Loader()->currentLevel();
            if (now && now != old.get()) {
                oldGoneFirst = !old;
                return true;
            }
            return false;
        },
        20));
    EXPECT_TRUE(oldGoneFirst);
    EXPECT_EQ(Loader()->currentLevel()->currentStepIndex(), 0);
    r = run.PlayLevel(roadtest::kLevelId, roadtest::Playthrough());
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(AnalyticsCount("character_select", roadtest::kLevelId), 3);

    // Home: the level is released and the home screen shown under the transition, which hides last.
    ASSERT_TRUE(run.ChooseOnWinPopup(PlaythroughRunner::WinChoice::Home));
    ASSERT_TRUE(run.WaitForHome());
    run.gestures().Wait(1.0f);
    EXPECT_EQ(Loader()->currentLevel(), nullptr);
    std::vector<std::string> homes = Lines("screen HomeScreen shown");
    std::vector<std::string> hides = Lines("popup TransitionPopup hidden");
    ASSERT_FALSE(homes.empty());
    ASSERT_FALSE(hides.empty());
    EXPECT_NEAR(std::stod(homes.back().substr(1, 9)), std::stod(hides.back().substr(1, 9)), kTol);
    EXPECT_EQ(SavedRecord(), R"({"IsVibrationOn":true,"IsMusicOn":true,"IsSoundOn":true,"UnlockedLevel":["RoadTest","RoadTest2"],"CompletedLevels":["RoadTest","RoadTest2"]})");
    // The win popup's buttons marked advertisements as started.
    EXPECT_TRUE(engine::World::Current().System<engine::PrefsStore>().Has("done_ad"));
}

// Tapping a tool button: step index 0 or 1 never asks for an advertisement; 2 asks for one at
// "select_step"; 3 or more also marks advertisements as started ("done_ad") first.
struct AdRuleCase {
    int stepIndex;
    bool asksForInter;
    bool marksDoneAd;
};
class ItemBarAdRule : public EndToEnd, public ::testing::WithParamInterface<AdRuleCase> {};

TEST_P(ItemBarAdRule, ATapOnTheSecondToolButton) {
    Boot({roadtest::Entry(roadtest::kLevelId, GetParam().stepIndex)});
    ASSERT_TRUE(run.WaitForHome());
    ASSERT_TRUE(run.TapLevelTile(roadtest::kLevelId));
    content::Playthrough upToTheTap;
    upToTheTap.TapItem(0).DragTo("Tools/Brush", "Monster/Mouth").TapItem(1);
    auto r = run.Play(roadtest::kLevelId, upToTheTap);
    ASSERT_TRUE(r) << r.error;
    auto& prefs = world().System<engine::PrefsStore>();
    EXPECT_EQ(Lines("attribution af_inters_logicgame").size(), GetParam().asksForInter ? 1u : 0u);
    EXPECT_EQ(prefs.Has("done_ad"), GetParam().marksDoneAd);
    // The tap still reached the step: its tool is on its way in.
    Pelmora::LevelController* level = Loader()->currentLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(dynamic_cast<roadtest::DropOnTargetStep&>(*level->_steps[2]).itemBarClicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Road, ItemBarAdRule,
                         ::testing::Values(AdRuleCase{0, false, false}, AdRuleCase{1, false, false},
                                           AdRuleCase{2, true, false}, AdRuleCase{3, true, true}));

}  // namespace

namespace {

using namespace e2e;

TEST_F(EndToEnd, APlaythroughThatCannotGoOnNamesTheLevelTheStepAndWhatItWaitedFor) {
    Boot({roadtest::Entry()});
    ASSERT_TRUE(run.WaitForHome());
    ASSERT_TRUE(run.TapLevelTile(roadtest::kLevelId));
    content::Playthrough stuck;
    stuck.TapItem(0).WaitUntil("the brush to be gold", [](const content::PlayContext&) { return false; }, 2);
    auto r = run.PlayLevel(roadtest::kLevelId, stuck);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error,
              "Level 'RoadTest', step 0 (DropOnTargetStep), gesture 1 (wait until the brush to be gold): waited 2 s "
              "for the brush to be gold");

    // A tool that never arrives: the sponge's button is never tapped.
    content::Playthrough noTool;
    noTool.DragTo("Tools/Sponge", "Monster/Mouth");
    run.timeout = 1;
    r = run.Play(roadtest::kLevelId, noTool);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.error,
              "Level 'RoadTest', step 0 (DropOnTargetStep), gesture 0 (drag 'Tools/Sponge' onto 'Monster/Mouth'): "
              "waited 1 s for 'Tools/Sponge' to arrive and be ready to pick up");
}

}  // namespace
