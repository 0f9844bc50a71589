// The in-game and start-level screens built from their content templates, and the canvas camera
// register.
#include <gtest/gtest.h>

#include "src/shell/Events/BackHomeEvent.h"
#include "src/shell/UI/Common/CanvasCameraRegister.h"
#include "tests/shell/UI/shell_views_world.h"

namespace {

using namespace shellviews;
using Pelmora::InGameScreen;
using Pelmora::StartLevelScreen;

// The panel's horizontal place: 0 is at rest in view, -1300 is parked off to the left, and values
// above 0 are on the way out to the right.
float PanelX(InGameScreen& s) { return s._nativeAdPanel->anchoredPosition().x; }

TEST(InGameScreen, HideNativeThenShowNativeBringsThePanelInFromTheLeftAfterHalfASecond) {
    ShellWorld w;
    InGameScreen& s = *w.ui->ShowScreen<InGameScreen>();
    EXPECT_TRUE(s._nativeAdBase->gameObject().activeSelf());  // the native advertisement at "ingame"
    ASSERT_FLOAT_EQ(PanelX(s), 0);
    s.HideNative();
    // Asked for in the same frame as the hide. It must not cut the hide short: the panel first
    // leaves for half a second and then comes in for another half.
    s.ShowNative();
    // 15 frames are 0.25 s, half of the way out, where the usual InBack curve stands at about
    // -0.09 of its travel.
    w.world.StepFrames(15, kDt);
    EXPECT_LT(PanelX(s), 0);  // InBack first pulls back a little
    w.world.StepFrames(14, kDt);
    EXPECT_GT(PanelX(s), 100);  // on its way out to the right
    w.world.Step(kDt);          // 0.5 s: out, and put at the left
    EXPECT_NEAR(PanelX(s), -1300, 0.01);
    w.world.StepFrames(8, kDt);
    EXPECT_LT(PanelX(s), 0);
    EXPECT_GT(PanelX(s), -1300);
    // 15 + 14 + 1 + 8 + 22 frames make 60, one second since both calls.
    w.world.StepFrames(22, kDt);  // 1.0 s: in
    EXPECT_NEAR(PanelX(s), 0, 0.01);

    s.HideNative();
    w.Step(0.6f);
    EXPECT_NEAR(PanelX(s), -1300, 0.01);
    // The panel is already out, yet showing it still waits the full half second before it moves.
    s.ShowNative();
    w.world.StepFrames(30, kDt);
    EXPECT_NEAR(PanelX(s), -1300, 0.01);  // waits its 0.5 s
    w.world.StepFrames(30, kDt);
    EXPECT_NEAR(PanelX(s), 0, 0.01);
}

TEST(InGameScreen, TheHomeButtonAsksForTheInterstitialAtBackHomeThenGoesHomeOnce) {
    ShellWorld w;
    w.AllowInter();
    auto home = w.Count<Pelmora::BackHomeEvent>();
    InGameScreen& s = *w.ui->ShowScreen<InGameScreen>();
    w.world.Step(kDt);
    // Leaves only the calls that follow the two taps.
    w.max.journal().Clear();
    w.Tap(*s._homeButton);
    // Tapped again at once: it must add neither a second interstitial nor a second trip home.
    w.Tap(*s._homeButton);
    EXPECT_EQ(w.max.journal().CountCalls("ShowInterstitial"), 1u);
    // The event waits until the interstitial is over.
    EXPECT_EQ(*home, 0);
    ASSERT_TRUE(w.world.StepUntil([&] { return *home > 0; }, 3.0f, kDt));
    EXPECT_GT(w.AdEventsWith("INTER_OnAdDisplayedEvent_back_home"), 0u);
    // Time for a second event to arrive, if the second tap had caused one.
    w.Step(1.0f);
    EXPECT_EQ(*home, 1);
    // Shown again for the next level, the button works again.
    w.ui->HideScreen<InGameScreen>();
    w.ui->ShowScreen<InGameScreen>();
    w.world.Step(kDt);
    w.Tap(*s._homeButton);
    w.Step(1.0f);
    EXPECT_EQ(*home, 2);
}

TEST(StartLevelScreen, TheStartButtonOpensTheInGameScreenAndClosesItself) {
    ShellWorld w;
    StartLevelScreen& start = *w.ui->ShowScreen<StartLevelScreen>();
    EXPECT_TRUE(start._nativeAd->gameObject().activeSelf());
    w.world.Step(kDt);
    w.Tap(*start._startButton);
    EXPECT_FALSE(start.IsShowing());
    EXPECT_FALSE(start.gameObject().activeSelf());
    // The native advertisement has to go with its screen, or it would stay over the in-game
    // screen.
    EXPECT_FALSE(start._nativeAd->gameObject().activeSelf());
    auto* inGame = w.ui->GetScreen<InGameScreen>();
    ASSERT_NE(inGame, nullptr);
    EXPECT_TRUE(inGame->IsShowing());
    // The tap is heard once, although it closes one screen and opens another.
    EXPECT_EQ(w.StartsOf("SFX_Click").size(), 1u);
}

TEST(CanvasCameraRegister, PutsItsCanvasInTheMainCamerasSpaceAndRemovesItself) {
    // The second round has no camera tagged as the main one: the canvas mode must be set all the
    // same, with an empty camera reference.
    for (bool withCamera : {true, false}) {
        SCOPED_TRACE(withCamera ? "main camera" : "no main camera");
        engine::World world;
        engine::Camera* main = nullptr;
        if (withCamera) {
            engine::GameObject* cam = engine::GameObject::Create(world, "Main Camera");
            cam->set_tag("MainCamera");
            main = cam->AddComponent<engine::Camera>();
        }
        engine::GameObject* go = engine::CreateUIObject(world, "Canvas");
        // Kept inactive while the components are added, so the register first runs when the canvas
        // is already beside it.
        go->SetActive(false);
        auto* canvas = go->AddComponent<engine::Canvas>();
        go->AddComponent<Pelmora::CanvasCameraRegister>();
        go->SetActive(true);
        EXPECT_EQ(canvas->renderMode, engine::RenderMode::ScreenSpaceCamera);
        EXPECT_EQ(canvas->worldCamera.get(), main);
        world.Step(kDt);
        // The register does its work once and then goes, while the canvas keeps its settings.
        EXPECT_EQ(go->GetComponent<Pelmora::CanvasCameraRegister>(), nullptr);
    }
}

}  // namespace
