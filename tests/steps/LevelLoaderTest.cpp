// The level loader: its load and home sequences with their waits, next / replay / home, and the
// requests it refuses or cannot carry out.
#include "src/shell/Events/BackHomeEvent.h"
#include "src/shell/Events/PlayButtonClickedEvent.h"
#include "src/shell/Events/PlayNextLevelEvent.h"
#include "src/shell/Events/ReplayEvent.h"
#include "src/steps/Loader/LevelLoader.h"
#include "tests/steps/RoadTestWorld.h"

namespace road_test {

using Pelmora::LevelController;
using Pelmora::LevelLoader;

// Sends the loader the events of the game's screens and checks what it loads, releases and shows,
// frame by frame. SetUp registers one level for each table row as an asset; the loader
// instantiates it below itself, initialises it and starts it. A load and a return home both run
// under the transition popup with waits in between, and further requests are refused until the
// change is over. Play and LevelStarted tell a new start from an earlier one by counting "s0
// start" entries in the journal, so the count must be taken with Expect before the request is
// raised.
class LevelLoaderTest : public RoadTestWorld {
protected:
    void SetUp() override {
        RoadTestWorld::SetUp();
        // Each level: a tool step on button 0 (completes on its tap), then a step without button.
        for (const auto& row : table->Levels) {
            LevelParts p = BuildLevel(row.LevelId + "Level", 2, true);
            p.root->transform().set_localPosition({1, 2, 0});
            AddProbe(p, row.LevelId + ".s0", 0);
            AddProbe(p, row.LevelId + ".s1", -1, false);
            world.RegisterAsset(row.LevelAssetReference.key, p.root);
        }
        engine::GameObject* game = engine::GameObject::Create(world, "LevelLoader");
        // Away from the origin, so that local and world placement differ. A level that kept its
        // world position (1, 2, 0) would end up at the local position (-4, 2, 0).
        game->transform().set_position({5, 0, 0});
        loader = game->AddComponent<LevelLoader>();
        loader->_levelConfig = table;
        Frames(1);
    }
    void Raise(const auto& e) { bus->Raise(e); }
    // Plays a level by the home screen's event and waits until it has started.
    void Play(const std::string& id) {
        Expect(id);
        Raise(Pelmora::PlayButtonClickedEvent(id));
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on.
        ASSERT_TRUE(world.StepUntil([&] { return LevelStarted(id); }, 3.0f, kDt));
    }
    // Counts over the whole journal. Clear the journal before Expect and not after it: with a
    // remembered count of 1 and an emptied journal, the next start would only bring the count back
    // to 1 and never pass as new.
    long Starts(const std::string& id) const { return std::count(journal.begin(), journal.end(), id + ".s0 start"); }
    // The next start of that level is the one to wait for.
    void Expect(const std::string& id) { startsSeen[id] = Starts(id); }
    // The level has started since Expect(id).
    bool LevelStarted(const std::string& id) const {
        // The id alone is not enough, since on a replay the old instance has the same id until it
        // is released. An id that was never expected counts from 0.
        const LevelController* c = loader->currentLevel();
        auto it = startsSeen.find(id);
        return c && c->levelId() == id && Starts(id) > (it == startsSeen.end() ? 0 : it->second);
    }
    std::string LoadedId() const {
        return loader->currentLevelConfig() ? loader->currentLevelConfig()->LevelId : std::string("none");
    }

    LevelLoader* loader = nullptr;
    std::map<std::string, long> startsSeen;
};

TEST_F(LevelLoaderTest, LoadShowsTheTransitionInitialisesOneFrameAfterInstantiationAndStartsOneSecondLater) {
    // Puts the UI calls into the same journal as the steps' entries, so that their common order
    // can be compared below.
    ui.journal = &journal;
    const int64_t f0 = frame();
    // Called directly and not through an event, to hold the task and see when and how it ends.
    engine::Task<> load = loader->LoadLevel("Tom");
    // The popup is requested before the first wait, so it is there as soon as the call returns.
    EXPECT_EQ(ui.Names(), std::vector<std::string>{"ShowPopup(TransitionPopup)"});

    ASSERT_TRUE(world.StepUntil([&] { return load.IsCompleted(); }, 3.0f, kDt));
    EXPECT_FALSE(load.IsFaulted());
    LevelController* level = loader->currentLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(LoadedId(), "Tom");
    EXPECT_EQ(level->transform().parent(), &loader->transform());
    EXPECT_EQ(level->transform().localPosition(), engine::Vector3(1, 2, 0));  // local placement

    auto* s0 = dynamic_cast<ProbeStep*>(level->_steps[0].get());
    // From f0 on: the views are hidden at 60, the level is instantiated at 61, initialised at 62
    // as the transition goes, and step 0 starts at 122.
    EXPECT_EQ(ui.FrameOf("HideScreen(InGameScreen)"), f0 + 60);
    EXPECT_EQ(s0->awakeFrame, f0 + 61);
    EXPECT_EQ(s0->initFrame, s0->awakeFrame + 1);
    EXPECT_EQ(ui.FrameOf("HidePopup(TransitionPopup)"), s0->initFrame);
    EXPECT_EQ(s0->startFrame, s0->initFrame + 60);
    EXPECT_EQ(frame(), s0->startFrame);  // the task completes with the start
    // The journal was not cleared after SetUp, so this also shows that building the levels leaves
    // no entries: the "awake" lines come from the instance.
    EXPECT_EQ(journal, (Journal{"ui ShowPopup(TransitionPopup)", "ui HideScreen(InGameScreen)", "ui HideScreen(HomeScreen)",
                                "ui HidePopup(WinPopup)", "Tom.s0 awake", "Tom.s1 awake", "ui HidePopup(TransitionPopup)",
                                "Tom.s0 init", "Tom.s1 init", "Tom.s0 start"}));
    EXPECT_TRUE(log.Contains("Start level: Tom"));
}

TEST_F(LevelLoaderTest, HomeReleasesTheLevelAndShowsTheHomeScreenAFrameLaterUnderTheTransition) {
    Play("Tom");
    // A Ref turns false once its object is destroyed, which makes the release visible without
    // touching the dead level.
    engine::Ref<LevelController> level = loader->currentLevel();
    // Forgets the calls made by the load, so the list below holds only those of the way home.
    ui.calls.clear();
    const int64_t f0 = frame();

    Raise(Pelmora::BackHomeEvent{});
    Frames(60);
    EXPECT_FALSE(level);  // released at the end of the frame that hid the views
    EXPECT_EQ(loader->currentLevel(), nullptr);
    EXPECT_EQ(LoadedId(), "none");
    Frames(1);
    EXPECT_EQ(ui.Names(), (std::vector<std::string>{"ShowPopup(TransitionPopup)", "HideScreen(HomeScreen)",
                                                    "HidePopup(WinPopup)", "HideScreen(InGameScreen)",
                                                    "ShowScreen(HomeScreen)", "HidePopup(TransitionPopup)"}));
    EXPECT_EQ(ui.FrameOf("HideScreen(HomeScreen)"), f0 + 60);
    EXPECT_EQ(ui.FrameOf("ShowScreen(HomeScreen)"), f0 + 61);
}

TEST_F(LevelLoaderTest, ReplayReleasesTheOldInstanceBeforeTheNewOneStartsFromStepZero) {
    Play("Tom");
    engine::Ref<LevelController> old = loader->currentLevel();
    // Moves the old instance on to step 1, so that index 0 after the replay can only come from a
    // fresh one.
    dynamic_cast<ProbeStep*>(old->_steps[0].get())->Finish();
    ASSERT_EQ(old->currentStepIndex(), 1);
    journal.clear();
    Expect("Tom");

    Raise(Pelmora::ReplayEvent{});
    ASSERT_TRUE(world.StepUntil([&] { return LevelStarted("Tom"); }, 3.0f, kDt));
    EXPECT_FALSE(old);
    EXPECT_NE(loader->currentLevel(), nullptr);
    EXPECT_EQ(loader->currentLevel()->currentStepIndex(), 0);
    // Both "destroyed" entries come before the first "awake", so the two instances never exist
    // side by side.
    EXPECT_EQ(journal, (Journal{"Tom.s0 destroyed", "Tom.s1 destroyed", "Tom.s0 awake", "Tom.s1 awake",
                                "Tom.s0 init", "Tom.s1 init", "Tom.s0 start"}));
}

// What a next or replay request loads, from a given loaded level.
struct NextCase {
    const char* name;
    const char* loaded;  // nullptr: no level loaded
    bool replay;
    const char* expected;  // nullptr: nothing is loaded, no transition shown
};

class LevelLoaderNextTest : public LevelLoaderTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(LevelLoaderNextTest, NextLoadsTheFollowingRowOrTheFirstAndReplayReloadsTheLoadedOne) {
    const NextCase c = GetParam();
    if (c.loaded) Play(c.loaded);
    ui.calls.clear();
    if (c.expected) Expect(c.expected);

    if (c.replay) Raise(Pelmora::ReplayEvent{});
    else Raise(Pelmora::PlayNextLevelEvent{});
    if (!c.expected) {
        // A load takes 122 frames from request to start, so one begun by mistake would show up
        // within these 150.
        Frames(150);
        EXPECT_TRUE(ui.calls.empty());
        EXPECT_EQ(LoadedId(), "none");
        return;
    }
    ASSERT_TRUE(world.StepUntil([&] { return LevelStarted(c.expected); }, 3.0f, kDt));
    EXPECT_EQ(LoadedId(), c.expected);
}

// Together the cases cover the first row, the last row and no level at all. "Next" without a level
// falls back to the first row, while "replay" then has nothing to reload.
INSTANTIATE_TEST_SUITE_P(
    Requests, LevelLoaderNextTest,
    ::testing::Values(NextCase{"NextFromTheFirst", "Tom", false, "Doll2"},
                      NextCase{"NextFromTheLastWrapsToTheFirst", "Sun", false, "Tom"},
                      NextCase{"NextWithNoLevelLoadsTheFirst", nullptr, false, "Tom"},
                      NextCase{"ReplayReloadsTheLoaded", "Doll2", true, "Doll2"},
                      NextCase{"ReplayWithNoLevelDoesNothing", nullptr, true, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLoaderTest, AnUnknownIdOrAFailedInstantiationStopsTheLoadAndGoesBackHome) {
    // "Doll2" is in the table but its asset fails to load; "Nope" has no row at all. Both have to
    // end on the home screen with the transition hidden.
    world.SetAssetFailure("levels/Doll2", true);
    for (const char* id : {"Nope", "Doll2"}) {
        SCOPED_TRACE(id);
        engine::LogSink::Clear();
        ui.calls.clear();
        Raise(Pelmora::PlayButtonClickedEvent(id));
        // The views are hidden after 60 frames and the failure follows soon after, so 70 are
        // enough for the home screen to be back.
        Frames(70);
        EXPECT_EQ(LoadedId(), "none");
        EXPECT_EQ(loader->currentLevel(), nullptr);
        EXPECT_EQ(ui.Names(), (std::vector<std::string>{"ShowPopup(TransitionPopup)", "HideScreen(InGameScreen)",
                                                        "HideScreen(HomeScreen)", "HidePopup(WinPopup)",
                                                        "ShowScreen(HomeScreen)", "HidePopup(TransitionPopup)"}));
    }
    // The sink is cleared in each pass, so these are the errors of the last id, "Doll2", alone.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"InstantiateAsync: loading asset 'levels/Doll2' failed"});
    // The loader must not stay busy after a failure, or it would refuse each request that follows.
    EXPECT_FALSE(loader->isBusy());
}

TEST_F(LevelLoaderTest, RequestsThatArriveWhileALevelChangeRunsAreRefused) {
    Expect("Tom");
    Raise(Pelmora::PlayButtonClickedEvent("Tom"));
    // Raised in the same frame as the first, so the loader has to be marked busy before its first
    // wait.
    Raise(Pelmora::PlayButtonClickedEvent("Doll2"));  // a double tap on two tiles
    Frames(30);
    // Half a second in, the load is still in its first wait of 60 frames.
    Raise(Pelmora::BackHomeEvent{});
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{
                                  "LevelLoader: a level change is under way; loading level 'Doll2' ignored",
                                  "LevelLoader: a level change is under way; going home ignored"}));
    ASSERT_TRUE(world.StepUntil([&] { return LevelStarted("Tom"); }, 3.0f, kDt));
    EXPECT_EQ(ui.Count("ShowPopup(TransitionPopup)"), 1u);
    // The refused request is dropped, not queued: the other level is not instantiated even after
    // the first one has started.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Doll2.s0 awake"), 0);

    // Once the level has started, the next request is heard.
    Expect("Doll2");
    Raise(Pelmora::PlayNextLevelEvent{});
    ASSERT_TRUE(world.StepUntil([&] { return LevelStarted("Doll2"); }, 3.0f, kDt));
}

TEST_F(LevelLoaderTest, DestroyingTheLoaderDuringALoadEndsItSilently) {
    Raise(Pelmora::PlayButtonClickedEvent("Tom"));
    // Stops in the middle of the first wait, before the level is instantiated at frame 61. The 120
    // frames that follow reach frame 150, past the 122 at which the level would have started.
    Frames(30);
    engine::Destroy(&loader->gameObject());
    Frames(120);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(log.Warnings().empty());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Tom.s0 awake"), 0);
}

}  // namespace road_test
