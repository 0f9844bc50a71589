// The level controller and the step protocol, with the two small templates of the step base.
#include "platform/sdk/sdk.h"
#include "platform/ui/ui_particle.h"
#include "src/shell/UI/InGame/InGameScreen.h"
#include "src/steps/Bases/HandleObjectsStep.h"
#include "src/steps/Bases/SuccessStepFxStep.h"
#include "tests/steps/RoadTestWorld.h"

namespace road_test {

using engine::Vector3;
using Pelmora::StepCompleteEvent;

// Drives a level controller with probe steps that write to a shared journal, and checks how
// controller, steps, item bar and event bus take turns. SetUp builds a level with three buttons
// and no steps; tests add their steps first and then call Init and StartLevel, since Init hands
// the bar and the monster to the steps listed by then. A completing step raises a
// StepCompleteEvent, on which the controller starts the next step or ends the level. The fixture's
// own listener writes that event into the same journal, so one comparison covers the order of all
// of them. Time moves in simulated frames, 60 to the second.
class LevelControllerTest : public RoadTestWorld {
protected:
    void SetUp() override {
        RoadTestWorld::SetUp();
        level = BuildLevel("TomLevel", 3, false);
        bus->AddListener<StepCompleteEvent>(engine::Action<StepCompleteEvent>([this](StepCompleteEvent) {
            ++stepEvents;
            journal.push_back("StepCompleteEvent");
        }));
    }
    // Add the steps before calling this. Init and StartLevel run in the same frame, so step 0 has
    // already started when it returns.
    void Begin(const std::string& id = "Tom") {
        level.controller->Init(id);
        level.controller->StartLevel();
    }

    LevelParts level;
    int stepEvents = 0;
};

TEST_F(LevelControllerTest, InitFramesTheCameraAndInitialisesEveryStepInOrderActiveOrNot) {
    // The controller's size of 10 is meant for 9:16. At 9:18 the view is narrower, and keeping the
    // same width takes 10 x (9/16) / (9/18) = 11.25.
    world.settings().screenHeight = 2160;  // 9:18, narrower than 9:16
    level.controller->_cameraSize = 10;
    AddProbe(level, "s0", 0);
    // Switched off before Init: its "s1 init" entry shows that Init walks the list of steps, not
    // the active objects.
    AddProbe(level, "s1", 1)->gameObject().SetActive(false);
    AddProbe(level, "s2", -1);

    level.controller->Init("Tom");
    EXPECT_EQ(journal, (Journal{"s0 init", "s1 init", "s2 init"}));
    EXPECT_FLOAT_EQ(mainCamera->Camera()->orthographicSize, 11.25f);  // SetSize(10), then Adapt
    auto* s1 = dynamic_cast<ProbeStep*>(level.controller->_steps[1].get());
    EXPECT_EQ(s1->itemsBar(), level.bar);
    EXPECT_EQ(s1->monsterSpine(), level.controller->_monsterSpine.get());
}

TEST_F(LevelControllerTest, StartLevelLogsTracksOnceStartsStepZeroAndSetsTheRenderLayers) {
    AddProbe(level, "s0", 0);
    AddProbe(level, "s1", 1);
    Begin("Tom");

    EXPECT_TRUE(log.Contains("Start level: Tom"));
    // The size is checked before the first element is read, and it also proves that a start is
    // tracked once.
    auto events = sdk::AnalyticsSdk::Of(world).Events("character_select");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters,
              (std::vector<sdk::AnalyticsSdk::Parameter>{{"character", std::string("Tom")}}));
    EXPECT_EQ(journal, (Journal{"s0 init", "s1 init", "s0 start"}));
    EXPECT_EQ(level.monster->layer(), engine::Layers::NameToLayer("Monster"));
    // The child is checked as well, because the layer has to reach the objects below the monster
    // and not just its root.
    EXPECT_EQ(level.monster->transform().GetChild(0)->gameObject().layer(), engine::Layers::NameToLayer("Monster"));
    EXPECT_EQ(level.background->layer(), engine::Layers::NameToLayer("Background"));
    EXPECT_EQ(level.controller->background(), level.background);
}

// "complete>" and "complete<" bracket a step's completion. Whatever stands between them in the
// journal ran inside that call, so the event and the next step's start are synchronous.
TEST_F(LevelControllerTest, CompleteStepRaisesOneEventInsideWhichTheNextStepStartsThenDeactivatesTheStep) {
    ProbeStep* s0 = AddProbe(level, "s0", -1);
    s0->_isDisableWhenComplete = true;
    ProbeStep* s1 = AddProbe(level, "s1", -1);
    bool s0ActiveWhenS1Starts = false;
    // Sampled inside s1's start, because s0 is already off when Finish returns and the moment
    // could not be seen from there.
    s1->onStart = [&](ProbeStep&) { s0ActiveWhenS1Starts = s0->gameObject().activeSelf(); };
    Begin();
    journal.clear();

    s0->Finish();
    EXPECT_EQ(journal, (Journal{"s0 complete>", "StepCompleteEvent", "s1 start", "s0 complete<"}));
    EXPECT_EQ(stepEvents, 1);
    EXPECT_TRUE(s0ActiveWhenS1Starts);
    EXPECT_FALSE(s0->gameObject().activeSelf());
    EXPECT_EQ(level.controller->currentStepIndex(), 1);
}

TEST_F(LevelControllerTest, ATapOnTheBarReachesOnlyTheRunningStep) {
    AddProbe(level, "s0", 0);
    AddProbe(level, "s1", 1);
    // With false as the last argument the probe only records its tap and does not complete, so the
    // last journal holds "s2 tap" alone.
    AddProbe(level, "s2", 2, false);
    Begin();
    // The bar takes taps only after its slide of 0.5 s, so each tap here is preceded by 30 frames.
    Frames(30);
    journal.clear();

    TapButton(*level.buttons[0]);
    EXPECT_EQ(journal, (Journal{"s0 tap", "s0 complete>", "StepCompleteEvent", "s1 start", "s0 complete<"}));
    journal.clear();
    // A bar on its way out would also still be active at this point. The tap on button 1 that
    // works 30 frames later is what proves that it stayed for s1.
    EXPECT_TRUE(level.bar->gameObject().activeSelf());  // s0 completed on the tap: the bar stays for s1
    Frames(30);
    TapButton(*level.buttons[1]);
    EXPECT_EQ(journal, (Journal{"s1 tap", "s1 complete>", "StepCompleteEvent", "s2 start", "s1 complete<"}));
    journal.clear();
    Frames(30);
    TapButton(*level.buttons[2]);
    EXPECT_EQ(journal, Journal{"s2 tap"});
}

TEST_F(LevelControllerTest, WhileTheBarIsUpTheInGameScreensNativePanelIsAway) {
    engine::GameObject* screenGo = engine::CreateUIObject(world, "InGameScreen");
    auto* screen = screenGo->AddComponent<Pelmora::InGameScreen>();
    engine::GameObject* panelGo = engine::CreateUIObject(world, "NativePanel", &screenGo->transform());
    auto* panel = panelGo->GetComponent<engine::RectTransform>();
    screen->_nativeAdPanel = panel;
    // Registered under its name so that the screen can be found through the UI service when the
    // bar shows or hides.
    ui.screens["InGameScreen"] = screen;
    AddProbe(level, "s0", 0);
    AddProbe(level, "s1", -1);
    Begin();

    Frames(30);  // the bar is in: the panel has gone to the right and waits on the left
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, -1300);
    TapButton(*level.buttons[0]);  // s0 completes; s1 has no button: the bar leaves
    Frames(59);  // 0.5 s delay, then 0.5 s in from the left
    // One frame before the end the panel must still be off its place; together with the next check
    // this fixes the return at exactly 60 frames.
    EXPECT_NE(panel->anchoredPosition().x, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, 0);
}

TEST_F(LevelControllerTest, AStepWithTheIntroPlaysItAndAStepWithoutButtonShowsNoBar) {
    ProbeStep* s0 = AddProbe(level, "s0", -1);
    ProbeStep* s1 = AddProbe(level, "s1", 0);
    s1->_isPlayIntro = true;
    Begin();
    EXPECT_FALSE(level.bar->gameObject().activeSelf());

    s0->Finish();
    // Finish starts s1 before it returns, so the current frame is also the one in which the intro
    // begins. The start screen is due 3 s later, which is 180 frames.
    const int64_t introAt = frame();
    EXPECT_TRUE(level.bar->gameObject().activeSelf());
    Frames(180);
    EXPECT_EQ(ui.FrameOf("ShowScreen(StartLevelScreen)"), introAt + 180);
}

TEST_F(LevelControllerTest, CompletingTheLastStepSavesShowsTheWinPopupOnceAndMovesTheBackgroundIntoTheWorld) {
    ProbeStep* s0 = AddProbe(level, "s0", -1);
    ProbeStep* s1 = AddProbe(level, "s1", -1);
    Begin("Tom");
    // Taken before the last step completes, because the background gets a new parent then and its
    // world position has to survive the move.
    const Vector3 backgroundAt = level.background->transform().position();

    s0->Finish();
    // One of two steps is done, so the level must not be won yet.
    EXPECT_EQ(ui.Count("ShowPopup(WinPopup)"), 0u);
    s1->Finish();
    EXPECT_TRUE(level.controller->isCompleted());
    EXPECT_EQ(ui.Count("ShowPopup(WinPopup)"), 1u);
    EXPECT_EQ(user->Data.CompletedLevels, std::vector<std::string>{"Tom"});
    // Completing "Tom" also unlocks the row that follows it in the level table, "Doll2".
    EXPECT_EQ(user->Data.UnlockedLevel, (std::vector<std::string>{"Tom", "Doll2"}));
    // Reads the data back from storage. The checks above see only the copy in memory, which would
    // look right even if nothing had been saved.
    std::optional<UserSaveData> stored = data->LoadData<UserSaveData>("UserData");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->CompletedLevels, std::vector<std::string>{"Tom"});
    EXPECT_EQ(stored->UnlockedLevel, (std::vector<std::string>{"Tom", "Doll2"}));

    engine::Transform& bg = level.background->transform();
    EXPECT_EQ(bg.parent(), &level.root->transform());
    EXPECT_EQ(bg.position(), backgroundAt);
    // The canvas now renders in world space, where a UI unit counts as a world unit; the small
    // scale brings it down, so that 1000 units of UI span 15 in the world.
    EXPECT_EQ(bg.localScale(), Vector3(0.015f, 0.015f, 0.015f));
    engine::Canvas* canvas = level.background->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode, engine::RenderMode::WorldSpace);

    // A step that completes once more after the end changes nothing.
    s1->Finish();
    EXPECT_EQ(ui.Count("ShowPopup(WinPopup)"), 1u);
    // The index rests at 2, one past the last step, and the late completion does not push it
    // further.
    EXPECT_EQ(level.controller->currentStepIndex(), 2);
}

TEST_F(LevelControllerTest, ALevelWithoutBackgroundLogsAnErrorAtItsStartAndItsEndAndStillWins) {
    // Destroyed at once and not at the end of the frame, so that the search for the background at
    // the level's start already finds nothing.
    engine::DestroyImmediate(level.background);
    ProbeStep* s0 = AddProbe(level, "s0", -1);
    Begin("Tom");
    // The whole error list is compared. Its first two entries are tracking messages that use the
    // error channel too, and only the third is about the background.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"=== [Tracking] character_select ",
                                                      "===[character_select] character: Tom",
                                                      "Level 'Tom' has no active canvas with a child named \"Background\""}));

    s0->Finish();
    EXPECT_EQ(ui.Count("ShowPopup(WinPopup)"), 1u);
    EXPECT_EQ(log.Errors().back(), "Level 'Tom' has no background to move into the world");
}

TEST_F(LevelControllerTest, LevelDataThatCannotRunIsReported) {
    // The return value is the number of problems found, one logged line for each.
    EXPECT_EQ(level.controller->ValidateLevel("Tom"), 1);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Level 'Tom': it has no steps"});

    // The bar has 3 buttons, so the indices 0 to 2 fit. Index 1 passes, 5 is reported, 7 is
    // skipped because that step does not show the bar, and the null entry is reported by its
    // position in the list, 3.
    AddProbe(level, "s0", 1);
    AddProbe(level, "s1", 5);
    AddProbe(level, "s2", 7)->_isShowItemBarWhenStart = false;  // never shows the bar: fine
    level.controller->_steps.push_back(nullptr);
    // Drops the "no steps" error, so that the next comparison sees the second validation alone.
    engine::LogSink::Clear();
    EXPECT_EQ(level.controller->ValidateLevel("Tom"), 2);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "Level 'Tom': step 1 (s1) has item index 5, and the item bar has 3 buttons",
                                "Level 'Tom': step 3 is missing"}));
}

TEST_F(LevelControllerTest, HandleObjectsAndSuccessStepsCompleteAfterTheirDelays) {
    engine::GameObject* a = engine::GameObject::Create(world, "A", &level.root->transform());
    engine::GameObject* b = engine::GameObject::Create(world, "B", &level.root->transform());
    a->SetActive(false);
    b->SetActive(false);
    auto* show = AddStep<Pelmora::HandleObjectsStep>(level, "ShowObjects", -1);
    show->_isActive = true;
    show->_delayEndStep = 0.5f;
    show->_objects = {a, b};
    auto* success = AddStep<Pelmora::SuccessStepFxStep>(level, "Success", -1);
    engine::GameObject* fxGo = engine::CreateUIObject(world, "Fx", &level.canvas->transform());
    success->_successFx = fxGo->AddComponent<engine::UIParticle>();
    ProbeStep* last = AddProbe(level, "last", -1);

    const int64_t f0 = frame();
    Begin();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    // The success step has not begun: the first step switches its objects at its start but holds
    // its completion back for 0.5 s.
    EXPECT_TRUE(audio.plays.empty());

    Frames(30);
    ASSERT_EQ(audio.PlayedNames(), std::vector<std::string>{"SFX_Success_Step"});
    EXPECT_TRUE(success->_successFx->isPlaying());
    Frames(120);
    // 30 frames for the first step's delay and 120 for the success step, which completes 2 s after
    // it started.
    EXPECT_EQ(last->startFrame, f0 + 150);
    EXPECT_EQ(stepEvents, 2);
}

// A step that asks for its completion later, as templates do after an animation or a pause.
class LaterStep : public ProbeStep {
public:
    using ProbeStep::CompleteStep;
    using StepController::CompleteStepAfter;
};

TEST_F(LevelControllerTest, CompleteStepAfterCompletesOnceAfterTheDelayAndNotAfterAnEarlierCompletion) {
    auto* step = AddStep<LaterStep>(level, "later", -1);
    AddProbe(level, "next", -1, false);
    AddProbe(level, "third", -1, false);
    Begin();

    step->CompleteStepAfter(0.5f);
    // Had this shorter request replaced the first, the step would complete after 6 frames; no
    // event after 29 frames shows that it was ignored.
    step->CompleteStepAfter(0.1f);  // one is pending: nothing more
    Frames(29);
    EXPECT_EQ(stepEvents, 0);
    Frames(1);
    EXPECT_EQ(stepEvents, 1);
    Frames(60);
    EXPECT_EQ(stepEvents, 1);
    EXPECT_EQ(step->completeCount(), 1);

    // Completed some other way meanwhile: the delayed completion is dropped.
    auto* other = AddStep<LaterStep>(level, "other", -1);
    // This step joins after the controller's Init, so the test has to initialise it by hand.
    other->Init(nullptr, level.bar);
    other->CompleteStepAfter(0.2f);
    other->CompleteStep();
    Frames(30);
    EXPECT_EQ(other->completeCount(), 1);
    // One event from the first step and one from the direct completion. The delayed one was due
    // after 12 frames and 30 have passed.
    EXPECT_EQ(stepEvents, 2);
}

TEST_F(LevelControllerTest, CompleteStepAfterDiesWithTheStepsObject) {
    auto* step = AddStep<LaterStep>(level, "later", -1);
    AddProbe(level, "next", -1, false);
    Begin();
    step->CompleteStepAfter(0.2f);
    // Switching the object off is enough to drop the pending completion; it need not be destroyed.
    step->gameObject().SetActive(false);
    Frames(30);
    EXPECT_EQ(stepEvents, 0);
}

}  // namespace road_test
