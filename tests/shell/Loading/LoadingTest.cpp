// The loading screen's bar and label, its self-destroying Hide, the texture scroll and the scene
// loader.
#include <gtest/gtest.h>

#include "content/ui/LoadingScreenTemplate.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/ui/canvas.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/shell/Loading/LoadingScreen.h"
#include "src/shell/Loading/ScrollUVImage.h"
#include "src/shell/Manager/SceneLoader.h"
#include "src/shell/UI/Core/UIManager.h"

namespace {

using namespace engine;
// One frame at 60 per second. The 2 s bar animation therefore spans 120 steps, and the 130-step
// loop below runs past its end.
constexpr float kDt = 1.0f / 60.0f;

struct LabelCase {
    float fill;
    const char* text;
};
class LoadingLabel : public ::testing::TestWithParam<LabelCase> {};
TEST_P(LoadingLabel, IsTheFillAsAWholePerCent) { EXPECT_EQ(LoadingScreen::LoadingText(GetParam().fill), GetParam().text); }
// The cases pin rounding to the nearest per cent: 0.425 is 42.5 and reads 43, where cutting off
// the fraction would give 42, and 0.004 is 0.4 and still reads 0. The price is that 0.999 already
// reads 100 although the bar is not quite full.
INSTANTIATE_TEST_SUITE_P(Loading, LoadingLabel,
                         ::testing::Values(LabelCase{0, "Loading 0%"}, LabelCase{0.004f, "Loading 0%"},
                                           LabelCase{0.425f, "Loading 43%"}, LabelCase{0.999f, "Loading 100%"},
                                           LabelCase{1, "Loading 100%"}));

// A world with one UI manager whose only template is the loading screen. The manager's fields are
// filled by hand before anything is shown, because no scene is loaded to do it. The log is
// declared before the world, so it is destroyed after it.
class LoadingScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* canvas = CreateUIObject(world, "Canvas");
        canvas->AddComponent<Canvas>();
        GameObject* screens = CreateUIObject(world, "Screens", &canvas->transform());
        ui = GameObject::Create(world, "UIManager")->AddComponent<UIManager>();
        ui->_screenContainer = &screens->transform();
        ui->_screenTemplates = {Ref<ScreenBase>(content::BuildLoadingScreenTemplate(world))};
        ServiceLocator::Register<IUIManager>(ui);
    }
    // Runs before the fixture's members are destroyed, so the registration is gone before the
    // world takes the manager with it.
    void TearDown() override { ServiceLocator::Clear(); }

    LogCapture log;
    World world;
    UIManager* ui = nullptr;
};

TEST_F(LoadingScreenTest, TheLabelCountsUpWhileTheBarFills) {
    LoadingScreen* screen = ui->ShowScreen<LoadingScreen>();
    ASSERT_NE(screen, nullptr);
    screen->PlayLoadingAnimation(2.0f);
    EXPECT_EQ(screen->_loadingFillImage->fillAmount(), 0.0f);
    std::vector<int> seen;
    // Ten frames more than the animation needs, so the label is also checked against the bar once
    // the fill has ended.
    for (int i = 0; i < 130; ++i) {
        world.Step(kDt);
        const std::string& t = screen->_loadingLabel->text;
        // "Loading " is 8 characters long, so "Loading 43%" leaves "43%", and stoi stops at the
        // per cent sign.
        seen.push_back(std::stoi(t.substr(8)));
        EXPECT_EQ(t, LoadingScreen::LoadingText(screen->_loadingFillImage->fillAmount()));
    }
    // Equal neighbours count as sorted. They must occur, since 130 samples share at most 101 whole
    // per cents.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // Index 118 is the sample after the 119th step, one frame before the 2 s are over.
    EXPECT_EQ(seen[118], 100);  // full after 120 frames; 99.x rounds up a little earlier
    EXPECT_LT(seen[30], 100);
}

TEST_F(LoadingScreenTest, HideDestroysItsObjectAndTheManagerMakesAFreshOneNextTime) {
    LoadingScreen* first = ui->ShowScreen<LoadingScreen>();
    ASSERT_NE(first, nullptr);
    // Taken while the screen is alive: the raw pointer cannot tell later that its object was
    // destroyed, the Ref can.
    Ref<LoadingScreen> firstRef(first);
    first->Hide();
    // Compared with the old screen and not with null, because asking the manager for a screen may
    // create a new one.
    EXPECT_EQ(ui->GetScreen<LoadingScreen>() == first, false);  // forgotten at once
    // The object itself goes only with the next step, while the manager has dropped it already.
    world.Step(kDt);
    EXPECT_FALSE(firstRef);
    LoadingScreen* second = ui->ShowScreen<LoadingScreen>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsShowing());
    ui->ReleaseScreen<LoadingScreen>();
    world.Step(kDt);
    EXPECT_TRUE(log.Errors().empty());
}

TEST(ScrollUVImage, ARawImageMovesItsUvRectEveryPhysicsStep) {
    World world;
    GameObject* go = CreateUIObject(world, "Pattern");
    go->SetActive(false);  // set up as the editor would, then created
    auto* raw = go->AddComponent<RawImage>();
    raw->uvRect = {0, 0, 2, 3};
    auto* scroll = go->AddComponent<ScrollUVImage>();
    scroll->_isRawImage = true;
    scroll->_x = 0.5f;
    scroll->_y = -1.0f;
    go->SetActive(true);
    // At 0.5 and -1 per second each 0.02 s step adds 0.01 and -0.02, which makes 0.5 and -1 after
    // one second. The offset is not wrapped into 0..1, or y would be back at 0. The size must stay
    // as set, since it holds the tiling.
    world.StepSeconds(1.0f, 0.02f);  // 50 physics steps
    EXPECT_NEAR(raw->uvRect.x, 0.5f, 1e-4f);
    EXPECT_NEAR(raw->uvRect.y, -1.0f, 1e-4f);
    EXPECT_EQ(raw->uvRect.width, 2.0f);
    EXPECT_EQ(raw->uvRect.height, 3.0f);
}

TEST(ScrollUVImage, AnImageScrollsAPrivateCopyOfItsMaterial) {
    World world;
    auto shared = std::make_shared<Material>();
    GameObject* a = CreateUIObject(world, "A");
    auto* image = a->AddComponent<Image>();
    image->set_material(shared);
    GameObject* b = CreateUIObject(world, "B");
    b->AddComponent<Image>()->set_material(shared);
    auto* scroll = a->AddComponent<ScrollUVImage>();  // created at once: takes its copy now
    scroll->_x = 1.0f;
    // 25 physics steps of 0.02 s at 1 per second give the offset of 0.5 expected below.
    world.StepSeconds(0.5f, 0.02f);
    EXPECT_NE(image->material(), shared);
    EXPECT_EQ(image->material(), scroll->material());
    EXPECT_NEAR(scroll->material()->mainTextureOffset().x, 0.5f, 1e-4f);
    // The shared material must not move, or the other image that uses it would scroll too.
    EXPECT_EQ(shared->mainTextureOffset().x, 0.0f);
}

TEST(SceneLoader, LoadsAdditivelyWithItsActivationHeldThenCallsBack) {
    World world;
    world.RegisterScene("Boot", [](World& w, Scene&) { GameObject::Create(w, "BootThing"); });
    world.RegisterScene("Game", [](World& w, Scene&) { GameObject::Create(w, "GameThing"); });
    world.LoadScene("Boot");
    bool called = false;
    double calledAt = -1;
    auto task = SceneLoader::LoadScene("Game", 0.5f, LoadSceneMode::Additive, [&] {
        // The callback writes to locals by reference, so they have to outlive the task.
        called = true;
        calledAt = world.time();
    });
    // Stops in the first frame that has the scene. No step follows, so the callback and the end of
    // the task must come no later than that frame.
    world.StepUntil([&] { return world.GetSceneByName("Game") != nullptr; }, 5, kDt);
    EXPECT_TRUE(called);
    // The start value of -1 makes this fail as well when the callback never ran.
    EXPECT_GT(calledAt, 0.5);
    EXPECT_NE(world.GetSceneByName("Boot"), nullptr);
    EXPECT_NE(GameObject::Find("GameThing"), nullptr);
    EXPECT_TRUE(task.IsCompleted());
}

TEST(SceneLoader, AnUnknownSceneEndsTheTaskAfterTheEnginesError) {
    World world;
    LogCapture log;
    auto task = SceneLoader::LoadScene("Nowhere");
    world.StepFrames(3, kDt);
    EXPECT_TRUE(task.IsCompleted());
    // The failure is reported through the log alone. Code that awaits the task gets no exception
    // and cannot tell from it that the scene is absent.
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_TRUE(log.Contains("Scene 'Nowhere' couldn't be loaded because it has not been registered."));
    auto unload = SceneLoader::UnloadScene("Nowhere");
    // Checked without a step: unloading a scene that is not loaded has nothing to wait for.
    EXPECT_TRUE(unload.IsCompleted());
}

}  // namespace
