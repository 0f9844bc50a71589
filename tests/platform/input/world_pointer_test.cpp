// Presses routed to 2D colliders through the main camera, and the gesture driver's frame counting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/input/gestures.h"
#include "platform/input/world_pointer.h"
#include "platform/physics2d/physics2d.h"
#include "platform/render/camera.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"

using namespace engine;

namespace input_test {

// Lets the recorders reach the log of the running test. The fixture sets it in SetUp and clears it
// in TearDown, and Note does not test for null, so presses must fall between the two.
std::vector<std::string>* g_log = nullptr;

// Writes "<object> down|up" and whether the UI reported the pointer over it at that moment.
class PressRecorder : public Component {
public:
    void OnPointerDown() override { Note("down"); }
    void OnPointerUp() override { Note("up"); }

private:
    // The UI is asked at the moment of the event, so an event system must exist before the first
    // press is delivered.
    void Note(const char* what) {
        std::string text = gameObject().name() + " " + what;
        if (EventSystem::current()->IsPointerOverGameObject()) text += " (over UI)";
        g_log->push_back(text);
    }
};

// Records, every Update, the pointer's state as a component sees it.
class PointerProbe : public Component {
public:
    struct Sample {
        bool down, held, up;
        Vector3 world;
    };
    std::vector<Sample> samples;
    void Update() override {
        Vector3 world = Camera::main()->ScreenToWorldPoint(Input::mousePosition());
        samples.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0), world});
    }
};

class WorldPointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log = &log;
        GameObject* camGo = GameObject::Create(world, "Main Camera");
        camGo->set_tag("MainCamera");
        // The camera stands at z = -10 looking towards higher z, so of two targets the one with
        // the smaller z is nearer.
        camGo->transform().set_position({0, 0, -10});
        camera = camGo->AddComponent<Camera>();
        // Half the height of the view, so it shows world y from -5 to 5.
        camera->orthographicSize = 5;
    }
    void TearDown() override { g_log = nullptr; }

    // Makes an object with a box centred on pos and a recorder beside it. The default size covers
    // one unit to each side.
    BoxCollider2D* Target(const std::string& name, Vector3 pos, Vector2 size = {2, 2}) {
        GameObject* g = GameObject::Create(world, name);
        g->transform().set_position(pos);
        g->AddComponent<BoxCollider2D>()->size = size;
        g->AddComponent<PressRecorder>();
        return g->GetComponent<BoxCollider2D>();
    }

    // Members are built in the order they are declared, so the world must stay above the gestures
    // that are given it.
    World world;
    Camera* camera = nullptr;
    Gestures gestures{world};
    std::vector<std::string> log;
};

// Each step takes the current winner out of the running, so that the next rule has to decide.
TEST_F(WorldPointerTest, APressGoesToTheNearestThenTopmostThenLastCollider) {
    BoxCollider2D* far = Target("far", {0, 0, 1});
    BoxCollider2D* nearLow = Target("near low", {0, 0, 0});
    BoxCollider2D* nearHigh = Target("near high", {0, 0, 0});
    // A sorting group and a sprite renderer both supply an order. The two with order 5 tie, and
    // the place in the hierarchy decides between them.
    nearHigh->gameObject().AddComponent<SortingGroup>()->sortingOrder = 5;
    BoxCollider2D* nearHighLater = Target("near high later", {0, 0, 0});
    nearHighLater->gameObject().AddComponent<SpriteRenderer>()->sortingOrder = 5;
    WorldPointer& wp = WorldPointer::Install(world);

    EXPECT_EQ(wp.PickAtWorld({0, 0}), nearHighLater);  // same depth and order: the last in hierarchy
    nearHighLater->gameObject().SetActive(false);
    EXPECT_EQ(wp.PickAtWorld({0, 0}), nearHigh);  // the higher sorting order
    // Here just the collider is disabled and its object stays active. That is enough to take it
    // out of the pick.
    nearHigh->set_enabled(false);
    EXPECT_EQ(wp.PickAtWorld({0, 0}), nearLow);  // the nearer of the two left
    nearLow->gameObject().set_layer(2);          // "Ignore Raycast"
    EXPECT_EQ(wp.PickAtWorld({0, 0}), far);
    // ~1 clears bit 0, the Default layer, which is where the one remaining target lies.
    camera->cullingMask = ~1;  // the camera does not see the Default layer
    EXPECT_EQ(wp.PickAtWorld({0, 0}), nullptr);
}

TEST_F(WorldPointerTest, TheReleaseGoesToThePressedObjectWherever) {
    Target("tool", {1, 1});
    Target("monster", {-2, -2});
    gestures.Press({1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"tool down"}));
    // The boxes do not overlap: the tool covers 0 to 2 on both axes and the monster -3 to -1. The
    // release falls on the monster, yet the tool gets it.
    gestures.MoveTo({-2, -2}, 3).Release();
    EXPECT_EQ(log, (std::vector<std::string>{"tool down", "tool up"}));

    // A press on empty space reaches nobody, nor does its release.
    log.clear();
    // (4, 4) lies outside both boxes.
    gestures.Tap({4, 4});
    EXPECT_TRUE(log.empty());
}

TEST_F(WorldPointerTest, APressOnAColliderOfABodyGoesToTheBodysObject) {
    BoxCollider2D* tool = Target("tool", {0, 0}, {1, 1});
    // The tip below has a collider but no body of its own, so its collider belongs to this body.
    tool->gameObject().AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    GameObject* tip = GameObject::Create(world, "tip", &tool->transform());
    tip->transform().set_localPosition({0, 1});
    // The circle covers y from 0.7 to 1.3 and the tool's box ends at 0.5, so a tap at (0, 1) can
    // hit only the tip.
    tip->AddComponent<CircleCollider2D>()->radius = 0.3f;
    // This recorder would write "tip down" if the press went to the collider's own object instead
    // of the body's.
    tip->AddComponent<PressRecorder>();
    gestures.Tap({0, 1});  // only the tip is under the pointer
    EXPECT_EQ(log, (std::vector<std::string>{"tool down", "tool up"}));
}

TEST_F(WorldPointerTest, AReleaseAfterThePressedObjectWasSwitchedOffReachesNobody) {
    BoxCollider2D* tool = Target("tool", {0, 0});
    gestures.Press({0, 0});
    // Switched off between press and release: the release is dropped, and is not made up for when
    // the object is switched on again.
    tool->gameObject().SetActive(false);
    gestures.Release();
    EXPECT_EQ(log, (std::vector<std::string>{"tool down"}));
    tool->gameObject().SetActive(true);
    Destroy(&tool->gameObject());
    // Destroy takes effect at the end of a frame, so without this one the next press could still
    // find the tool.
    gestures.Frames(1);  // destroyed at the end of this frame
    gestures.Press({0, 0}).Release();
    EXPECT_EQ(log, (std::vector<std::string>{"tool down"}));
}

TEST_F(WorldPointerTest, APressOverTheUIStillReachesTheColliderWhichCanTellItIsOverTheUI) {
    Target("tool", {0, 0});
    GameObject* canvasGo = CreateUIObject(world, "Canvas");
    canvasGo->AddComponent<Canvas>();
    canvasGo->AddComponent<GraphicRaycaster>();
    GameObject* button = CreateUIObject(world, "Button", &canvasGo->transform());
    button->AddComponent<Image>();
    // The button covers 100 units to each side of the centre, which is where world point (0, 0)
    // appears.
    button->GetComponent<RectTransform>()->set_sizeDelta({200, 200});  // the centre of the screen

    gestures.Tap({0, 0});
    // The UI does not block the press. A component that should ignore presses over the UI has to
    // ask the event system itself, as Note does.
    EXPECT_EQ(log, (std::vector<std::string>{"tool down (over UI)", "tool up (over UI)"}));
}

TEST_F(WorldPointerTest, WithoutAMainCameraNothingIsPressedAndGesturesSaySo) {
    LogCapture capture;
    Target("tool", {0, 0});
    Vector2 centre{540, 960};
    // The camera still exists, but without its tag it is no longer found as the main one.
    camera->gameObject().set_tag("Untagged");
    // A tap in screen coordinates needs no camera, so it logs no error. It just finds no collider.
    gestures.TapScreen(centre);
    EXPECT_TRUE(log.empty());
    gestures.Tap({0, 0});
    // The tap at a world point must be converted through the camera. It reports the failure once,
    // not once for the press and again for the release.
    EXPECT_EQ(capture.Errors(),
              (std::vector<std::string>{"[Gestures] No main camera: cannot reach world point (0.00, 0.00)"}));
}

TEST_F(WorldPointerTest, GesturesTakeTheFramesTheySay) {
    auto* probe = GameObject::Create(world, "probe")->AddComponent<PointerProbe>();
    world.Step(1.0f / 60);  // the probe's first Update
    probe->samples.clear();

    // Each move adds (1, 1): the samples stand at (-1, 0), (0, 1), (1, 2) and (2, 3), and the
    // fifth is the release.
    gestures.Drag({-1, 0}, {2, 3}, 3);  // press, 3 moves, release
    ASSERT_EQ(probe->samples.size(), 5u);
    auto at = [&](size_t i) { return probe->samples[i].world.xy(); };
    EXPECT_TRUE(probe->samples[0].down && probe->samples[0].held);
    EXPECT_NEAR(at(0).x, -1, 1e-3f);
    EXPECT_NEAR(at(1).x, 0, 1e-3f);
    EXPECT_NEAR(at(2).y, 2, 1e-3f);
    EXPECT_NEAR(at(3).x, 2, 1e-3f);
    EXPECT_NEAR(at(3).y, 3, 1e-3f);
    EXPECT_FALSE(probe->samples[3].down || probe->samples[3].up);
    EXPECT_TRUE(probe->samples[4].up && !probe->samples[4].held);

    probe->samples.clear();
    gestures.Hold({0, 0}, 0.5f);  // the press frame, 30 held frames, the release frame
    // 0.5 s is 30 frames, so 1 + 30 + 1 = 32. Index 30 is the last held frame and index 31 the
    // release.
    ASSERT_EQ(probe->samples.size(), 32u);
    EXPECT_TRUE(probe->samples[0].down);
    EXPECT_TRUE(probe->samples[30].held && !probe->samples[30].up);
    EXPECT_TRUE(probe->samples[31].up);

    int frames = 0;
    EXPECT_TRUE(gestures.WaitUntil([&] { return ++frames == 5; }, 1));
    // A condition that stays false ends at the time limit and gives false, so the wait cannot hang
    // the test.
    EXPECT_FALSE(gestures.WaitUntil([] { return false; }, 0.1f));
}

}  // namespace input_test
