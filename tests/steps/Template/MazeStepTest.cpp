// The maze step and its runners: the board's slide in and out, taps heard only when the board is
// in and no runner runs, a loser's run and disappearance, the winner's end of the step.
#include <cmath>

#include "src/shell/UI/InGame/InGameScreen.h"
#include "src/steps/Template/MazeStep.h"
#include "tests/steps/Template/TemplateStepsWorld.h"

namespace template_test {

using namespace engine;
using Pelmora::MazeStep;
using Pelmora::MazeUnit;

spine::SkeletonDataAsset RunnerData() {
    auto d = std::make_shared<spine::SkeletonData>("runner");
    d->AddBone("root");
    d->AddAnimation("run", 0.5f);
    return d;
}

class MazeStepTest : public TemplateStepsWorld {
protected:
    // The board (the step's object, "Steps/Board") at the origin with two runners: the loser at
    // (-2, -2), whose path goes straight up 5 units to (-2, 3), and the winner at (2, -2), whose
    // path goes up 2.5 units to (2, 0.5). Each path's second waypoint hangs below its first, and
    // both are inactive. The in-game screen's native panel is there to slide away.
    void SetUp() override {
        TemplateStepsWorld::SetUp();
        auto* step = kit().Step<MazeStep>("Board");  // no intro, no bar
        step->_mazeUnits = {Runner("Loser", {-2, -2}, false, "SFX_Bee", {{-2, 0.5f}, {-2, 3}}),
                            Runner("Winner", {2, -2}, true, "SFX_NotASound", {{2, -0.75f}, {2, 0.5f}})};
        step->_tutorialObject = kit().Object("Steps/Board/Hint");
        kit().Step<road_test::ProbeStep>("Next");

        GameObject* screenGo = CreateUIObject(world, "InGameScreen");
        auto* screen = screenGo->AddComponent<Pelmora::InGameScreen>();
        panel = CreateUIObject(world, "NativePanel", &screenGo->transform())->GetComponent<RectTransform>();
        screen->_nativeAdPanel = panel;
        ui.screens["InGameScreen"] = screen;
    }
    MazeUnit* Runner(const std::string& name, Vector2 at, bool isWinner, const char* sound,
                     std::vector<Vector2> waypoints) {
        const std::string path = "Steps/Board/" + name;
        GameObject* go = kit().Object(path, {at.x, at.y, 0});
        go->AddComponent<BoxCollider2D>()->size = {1, 1};
        auto* skeleton = go->AddComponent<spine::SkeletonAnimation>();
        skeleton->skeletonDataAsset = RunnerData();
        auto* unit = go->AddComponent<MazeUnit>();
        unit->_isWinner = isWinner;
        unit->_soundName = sound;
        unit->_animationName = "run";
        unit->_skeletonAnimation = skeleton;
        std::string point = path + "Path";
        unit->_waypointContainer = &kit().Object(point)->transform();
        for (Vector2 w : waypoints) {
            point += "/Point";  // each below the one before: still in hierarchy order
            kit().Object(point, {w.x, w.y, 0}, false);
        }
        return unit;
    }
    void StartLevel() {
        Play();
        board = Live("Steps/Board");
        step = Live<MazeStep>("Steps/Board");
        loser = Live<MazeUnit>("Steps/Board/Loser");
        winner = Live<MazeUnit>("Steps/Board/Winner");
        hint = Live("Steps/Board/Hint");
    }
    void Tap(const MazeUnit& unit) { gestures.Tap(Gestures::PointOf(unit.gameObject())); }
    float BoardX() const { return board->transform().position().x; }
    bool Completed() const { return step->completeCount() > 0; }

    MazeStep* step = nullptr;
    GameObject* board = nullptr;
    MazeUnit* loser = nullptr;
    MazeUnit* winner = nullptr;
    GameObject* hint = nullptr;
    RectTransform* panel = nullptr;
};

TEST_F(MazeStepTest, TheBoardSlidesInFromMinusTwentyAndTapsDuringTheSlideAreNotHeard) {
    StartLevel();
    EXPECT_FLOAT_EQ(BoardX(), -20);
    EXPECT_FALSE(hint->activeSelf());
    // The runners wait on their first frame, frozen.
    EXPECT_EQ(loser->_skeletonAnimation->timeScale, 0);
    EXPECT_EQ(loser->_skeletonAnimation->AnimationState().GetCurrent(0)->Animation().Name(), "run");

    Frames(30);
    Tap(*winner);
    EXPECT_FALSE(winner->IsRunning());
    EXPECT_EQ(Plays(ESound::SFX_Click), 0);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, -1300);  // the native panel went away at the start

    Frames(28);  // 1 s after the start
    EXPECT_FLOAT_EQ(BoardX(), 0);
    EXPECT_TRUE(hint->activeSelf());
    Tap(*winner);
    EXPECT_TRUE(winner->IsRunning());
    EXPECT_EQ(Plays(ESound::SFX_Click), 1);
    EXPECT_FALSE(hint->activeSelf());
}

TEST_F(MazeStepTest, ALoserRunsItsPathAtFiveUnitsASecondThenVanishesWithTheWrongSoundWhileTapsAreIgnored) {
    StartLevel();
    Frames(61);
    gestures.Press(Gestures::PointOf(loser->gameObject()));
    EXPECT_TRUE(loser->IsRunning());
    EXPECT_TRUE(loser->_skeletonAnimation->AnimationState().GetCurrent(0)->Loop());
    EXPECT_EQ(loser->_skeletonAnimation->timeScale, 1);
    EXPECT_EQ(audio.PlayedNames(), (std::vector<std::string>{"SFX_Click", "SFX_Bee"}));
    gestures.Release();

    Frames(29);  // 0.5 s into the run (it moves from the frame after the tap): half of its 5 units
    EXPECT_NEAR(loser->transform().position().y, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(loser->transform().position().x, -2);
    Tap(*winner);  // while one runs, taps do nothing
    EXPECT_FALSE(winner->IsRunning());

    ASSERT_TRUE(world.StepUntil([&] { return !loser->gameObject().activeSelf(); }, 2));
    EXPECT_NEAR(loser->transform().position().y, 3, 1e-4f);
    EXPECT_EQ(audio.PlayedNames(), (std::vector<std::string>{"SFX_Click", "SFX_Bee", "SFX_Wrong_Maze"}));
    EXPECT_EQ(Stops(ESound::SFX_Bee), 1);
    EXPECT_EQ(loser->_skeletonAnimation->timeScale, 0);
    EXPECT_FALSE(loser->IsRunning());
    EXPECT_TRUE(device.Vibrations().empty());
    EXPECT_FALSE(hint->activeSelf());  // hidden for good by the first tap
    EXPECT_FALSE(Completed());

    // The player taps the winner (silent: its sound name is none).
    Tap(*winner);
    ASSERT_TRUE(winner->IsRunning());
    ASSERT_TRUE(world.StepUntil([&] { return !winner->IsRunning(); }, 2));
    EXPECT_TRUE(winner->gameObject().activeSelf());
    EXPECT_EQ(device.Vibrations(), (std::vector<int64_t>{100}));
    EXPECT_EQ(audio.PlayedNames(),
              (std::vector<std::string>{"SFX_Click", "SFX_Bee", "SFX_Wrong_Maze", "SFX_Click", "SFX_Intro_Item"}));
    Tap(*winner);  // done: taps do nothing
    EXPECT_EQ(Plays(ESound::SFX_Click), 2);
}

TEST_F(MazeStepTest, AfterTheWinnerTheBoardLeavesToTwentyAndTheStepCompletes) {
    StartLevel();
    Frames(61);
    Tap(*winner);
    ASSERT_TRUE(world.StepUntil([&] { return !winner->IsRunning(); }, 2));  // 0.5 s run
    Frames(29);
    EXPECT_FLOAT_EQ(BoardX(), 0);  // it waits 0.5 s
    Frames(30);
    EXPECT_NE(BoardX(), 0);
    EXPECT_LT(BoardX(), 20);
    EXPECT_FALSE(Completed());
    ASSERT_TRUE(world.StepUntil([&] { return Completed(); }, 1));
    EXPECT_FLOAT_EQ(BoardX(), 20);
}

}  // namespace template_test
