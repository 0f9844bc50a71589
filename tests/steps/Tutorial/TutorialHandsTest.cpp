// The tutorial hands: each hint's endless loop at its numbers, and a hint switched off and on
// again starting over with no second copy running.
#include <cmath>
#include <functional>

#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "src/steps/Tutorial/CircleTutorial.h"
#include "src/steps/Tutorial/DragPathTutorialHand.h"
#include "src/steps/Tutorial/DragTutorialHand.h"
#include "src/steps/Tutorial/FlashingTutorial.h"
#include "src/steps/Tutorial/TouchTutorialHand.h"
#include "tests/steps/StepsTestWorld.h"

namespace steps_test {

using namespace engine;
using Pelmora::Common::Tutorial::CircleTutorial;

// Shared ground for the hint tests: it builds hints that are still switched off, so a test picks
// the frame on which a loop begins, then steps the world with Frames and compares what is seen
// with worked-out values. The frame counts run at 60 to the second, so 30 frames stand for 0.5 s.
class TutorialHandsTest : public StepsTestWorld {
protected:
    Transform* Point(Vector3 at) {
        GameObject* go = GameObject::Create(world, "Point");
        go->transform().set_position(at);
        return &go->transform();
    }
    // A hint object, switched off, with the component T whose fields `setup` sets.
    template <class T>
    T* Hint(const std::function<void(T&)>& setup = nullptr) {
        // The object is switched off before the component is added, so the fields are filled in by
        // `setup` before the hint is first active. Swapping these steps could start a loop on
        // unset fields.
        GameObject* go = GameObject::Create(world, "Hint");
        go->SetActive(false);
        T* hint = go->AddComponent<T>();
        // An empty std::function throws when called, so hints that need no fields, such as the
        // circle, skip this.
        if (setup) setup(*hint);
        return hint;
    }
    // Compares x and y only; a wrong z would go unnoticed here.
    static void ExpectAt(const Transform& t, Vector3 p) {
        EXPECT_NEAR(t.position().x, p.x, 1e-3f);
        EXPECT_NEAR(t.position().y, p.y, 1e-3f);
    }
};

TEST_F(TutorialHandsTest, APathHandPressesFollowsItsWaypointsAtTenUnitsASecondLiftsAndStartsOver) {
    std::vector<Ref<Transform>> path{Point({0, 0, 0}), Point({2, 0, 0}), Point({2, 2, 0})};
    auto* hand = Hint<Pelmora::DragPathTutorialHand>([&](auto& h) { h._waypoints = path; });
    Transform& t = hand->transform();
    // Parked away from the path, so the next position check shows that switching on moves the hand
    // to the first waypoint at once.
    t.set_position({5, 5, 0});
    hand->gameObject().SetActive(true);
    ExpectAt(t, {0, 0, 0});
    EXPECT_FLOAT_EQ(t.localScale().x, 1);

    Frames(30);  // 0.2 s wait, 0.3 s press
    EXPECT_NEAR(t.localScale().x, 0.8f, 1e-4f);
    Frames(12);  // 0.2 s more, still in place
    ExpectAt(t, {0, 0, 0});
    // The speed is 10 units a second, so each 2-unit leg takes 0.2 s, or 12 frames, and the corner
    // at (2, 0) is reached exactly on a frame.
    Frames(12);  // 2 units in 0.2 s
    ExpectAt(t, {2, 0, 0});
    Frames(12);
    ExpectAt(t, {2, 2, 0});
    EXPECT_NEAR(t.localScale().x, 0.8f, 1e-4f);
    // The lift takes 0.3 s, or 18 frames. After 17 the scale must still be on its way from 0.8 to
    // 1.
    Frames(17);  // lifting
    EXPECT_GT(t.localScale().x, 0.8f);
    Frames(1);  // 1.4 s: lifted, and back at the first waypoint for the next round
    EXPECT_NEAR(t.localScale().x, 1, 1e-4f);
    ExpectAt(t, {0, 0, 0});
    // The second round has the same 0.2 s wait and 0.3 s press as the first, so the scale is back
    // at 0.8 after 30 frames.
    Frames(30);
    EXPECT_NEAR(t.localScale().x, 0.8f, 1e-4f);
}

TEST_F(TutorialHandsTest, APathHandWithOneWaypointPressesAndLiftsInPlace) {
    std::vector<Ref<Transform>> path{Point({2, 1, 0})};
    auto* hand = Hint<Pelmora::DragPathTutorialHand>([&](auto& h) { h._waypoints = path; });
    hand->gameObject().SetActive(true);
    // One waypoint gives a path of no length. The position is checked after each frame, and a NaN
    // from dividing by that length would fail the near checks too.
    for (int f = 0; f < 145; ++f) {
        Frames(1);
        ExpectAt(hand->transform(), {2, 1, 0});
    }
    EXPECT_LT(hand->transform().localScale().x, 1);  // pressing again in its second round
}

TEST_F(TutorialHandsTest, ADragHandGoesFromItsStartToItsEndAtTenUnitsASecond) {
    Transform* from = Point({-1, 0, 0});
    Transform* to = Point({2, 4, 0});  // 5 units: 0.5 s
    auto* hand = Hint<Pelmora::DragTutorialHand>([&](auto& h) {
        h._fromTransform = from;
        h._toTransform = to;
    });
    hand->gameObject().SetActive(true);
    ExpectAt(hand->transform(), {-1, 0, 0});
    // 42 frames (0.7 s) cover the wait, the press and the hold. 15 more are half of the 30-frame
    // move, so the hand is midway between (-1, 0) and (2, 4), at (0.5, 2).
    Frames(42 + 15);
    ExpectAt(hand->transform(), {0.5f, 2, 0});
    Frames(15);
    ExpectAt(hand->transform(), {2, 4, 0});
    Frames(18);  // lifted: the next round starts at the start
    ExpectAt(hand->transform(), {-1, 0, 0});
}

TEST_F(TutorialHandsTest, ATouchHandTapsDiagonallyFromItsOffsetsBackToItsPlace) {
    GameObject* graphic = GameObject::Create(world, "Graphic");
    auto* hand = Hint<Pelmora::TouchTutorialHand>([&](auto& h) { h._tfHand = &graphic->transform(); });
    graphic->transform().SetParent(&hand->transform(), false);
    hand->gameObject().SetActive(true);
    // Compared exactly and before any frame runs: the offset has to be set as the hint is switched
    // on, not by the first tween step.
    EXPECT_EQ(graphic->transform().localPosition(), Vector3(0.5f, -0.5f, 0));
    // One way takes 0.6 s, or 36 frames, and ends at local zero.
    Frames(36);
    EXPECT_NEAR(graphic->transform().localPosition().x, 0, 1e-4f);
    EXPECT_NEAR(graphic->transform().localPosition().y, 0, 1e-4f);
    Frames(36);  // and back
    EXPECT_NEAR(graphic->transform().localPosition().x, 0.5f, 1e-4f);
    EXPECT_NEAR(graphic->transform().localPosition().y, -0.5f, 1e-4f);
}

TEST_F(TutorialHandsTest, AFlashingHintFadesFromNothingToEightTenthsAndBackEverySecond) {
    GameObject* spriteGo = GameObject::Create(world, "Sprite");
    auto* sprite = spriteGo->AddComponent<SpriteRenderer>();
    auto* hint = Hint<Pelmora::FlashingTutorial>([&](auto& h) { h._renderer = sprite; });
    hint->gameObject().SetActive(true);
    EXPECT_EQ(sprite->color().a, 0);
    // Half of the 60-frame rise gives half of 0.8, so the fade is linear.
    Frames(30);
    EXPECT_NEAR(sprite->color().a, 0.4f, 1e-4f);
    Frames(30);
    EXPECT_NEAR(sprite->color().a, 0.8f, 1e-4f);
    Frames(60);
    EXPECT_NEAR(sprite->color().a, 0, 1e-4f);
    hint->gameObject().SetActive(false);
    // The tween is looked up by the sprite's object, not the hint's, and must be gone once the
    // hint is off.
    EXPECT_FALSE(Tween::IsTweening(*spriteGo));
}

TEST_F(TutorialHandsTest, ACircleTurnsClockwiseOnceEveryDurationUntilStopped) {
    auto* ring = Hint<CircleTutorial>();
    ring->gameObject().SetActive(true);
    // Clockwise lowers the z angle: 45 of the 180 frames in a turn make -90 degrees, which reads
    // as 270.
    Frames(45);  // a quarter of 3 s
    EXPECT_NEAR(ring->transform().eulerAngles().z, 270, 0.01f);
    Frames(180);  // a whole turn later, still turning
    EXPECT_NEAR(ring->transform().eulerAngles().z, 270, 0.01f);
    Frames(45);
    EXPECT_NEAR(ring->transform().eulerAngles().z, 180, 0.01f);
    ring->StopRotation();
    // After the stop the angle stays where it was, at 180, and does not go back to the start.
    Frames(30);
    EXPECT_NEAR(ring->transform().eulerAngles().z, 180, 0.01f);
}

// Every hint, twice: one switched on, off during its loop and on again; one switched on once, at
// the moment the first comes back. They must run alike, with as many tweens each.
struct RestartCase {
    // Used as the test's name suffix as well, so it must be unique and hold only letters, digits
    // and underscores, as GoogleTest requires.
    const char* name;
    // Makes a hint (switched off) and gives what a player sees of it.
    std::function<std::function<std::vector<float>()>(TutorialHandsTest&, GameObject*&)> make;
    // GoogleTest finds this by argument lookup and prints the name in failures instead of the raw
    // bytes of the struct.
    friend void PrintTo(const RestartCase& c, std::ostream* os) { *os << c.name; }
};

// The case lambdas are not members, so they can't reach the protected Hint and Point; the public
// wrappers here open them up. The lambdas cast their fixture down to this class, which holds
// because the test body passes its own `*this`.
class HintRestartTest : public TutorialHandsTest, public ::testing::WithParamInterface<RestartCase> {
public:
    template <class T>
    T* MakeHint(const std::function<void(T&)>& setup) { return Hint<T>(setup); }
    Transform* MakePoint(Vector3 at) { return Point(at); }
};

std::vector<float> Placement(const Transform& t) {
    return {t.position().x, t.position().y, t.localScale().x, t.eulerAngles().z};
}

TEST_P(HintRestartTest, AHintSwitchedOffAndOnStartsOverWithoutASecondCopy) {
    GameObject* first = nullptr;
    GameObject* second = nullptr;
    // Each call builds its own hint and its own points or sprite, so the two hints share nothing
    // that could hide a difference.
    auto seeFirst = GetParam().make(*this, first);
    auto seeSecond = GetParam().make(*this, second);
    first->SetActive(true);
    Frames(27);  // mid-press, mid-swing or mid-fade
    first->SetActive(false);
    Frames(5);
    first->SetActive(true);
    second->SetActive(true);
    // The first comparison comes before any frame has run, so the starting state is covered too,
    // and 150 frames then follow 2.5 s of looping.
    for (int f = 0; f < 150; ++f) {
        std::vector<float> a = seeFirst(), b = seeSecond();
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) ASSERT_NEAR(a[i], b[i], 1e-4f) << "frame " << f << ", value " << i;
        Frames(1);
    }
    EXPECT_EQ(Tween::Kill(*first), Tween::Kill(*second));
}

INSTANTIATE_TEST_SUITE_P(
    Hints, HintRestartTest,
    ::testing::Values(
        RestartCase{"path_hand",
                    [](TutorialHandsTest& t, GameObject*& go) -> std::function<std::vector<float>()> {
                        auto& self = static_cast<HintRestartTest&>(t);
                        std::vector<Ref<Transform>> path{self.MakePoint({0, 0, 0}), self.MakePoint({3, 0, 0})};
                        auto* h = self.MakeHint<Pelmora::DragPathTutorialHand>([&](auto& x) { x._waypoints = path; });
                        go = &h->gameObject();
                        // The reader outlives this lambda's locals, so it captures the pointer by
                        // value. The setup lambda above may capture by reference because it runs
                        // inside MakeHint.
                        return [h] { return Placement(h->transform()); };
                    }},
        RestartCase{"drag_hand",
                    [](TutorialHandsTest& t, GameObject*& go) -> std::function<std::vector<float>()> {
                        auto& self = static_cast<HintRestartTest&>(t);
                        Transform* from = self.MakePoint({0, 0, 0});
                        Transform* to = self.MakePoint({0, 3, 0});
                        auto* h = self.MakeHint<Pelmora::DragTutorialHand>([&](auto& x) {
                            x._fromTransform = from;
                            x._toTransform = to;
                        });
                        go = &h->gameObject();
                        return [h] { return Placement(h->transform()); };
                    }},
        RestartCase{"touch_hand",
                    [](TutorialHandsTest& t, GameObject*& go) -> std::function<std::vector<float>()> {
                        auto& self = static_cast<HintRestartTest&>(t);
                        Transform* graphic = self.MakePoint({0, 0, 0});
                        auto* h = self.MakeHint<Pelmora::TouchTutorialHand>([&](auto& x) { x._tfHand = graphic; });
                        graphic->SetParent(&h->transform(), false);
                        go = &h->gameObject();
                        return [graphic] { return Placement(*graphic); };
                    }},
        RestartCase{"flashing",
                    [](TutorialHandsTest& t, GameObject*& go) -> std::function<std::vector<float>()> {
                        auto& self = static_cast<HintRestartTest&>(t);
                        Transform* spriteAt = self.MakePoint({0, 0, 0});
                        auto* sprite = spriteAt->gameObject().AddComponent<SpriteRenderer>();
                        auto* h = self.MakeHint<Pelmora::FlashingTutorial>([&](auto& x) { x._renderer = sprite; });
                        spriteAt->SetParent(&h->transform(), false);
                        go = &h->gameObject();
                        return [sprite] { return std::vector<float>{sprite->color().a}; };
                    }},
        RestartCase{"circle",
                    [](TutorialHandsTest& t, GameObject*& go) -> std::function<std::vector<float>()> {
                        auto& self = static_cast<HintRestartTest&>(t);
                        auto* h = self.MakeHint<CircleTutorial>(nullptr);
                        go = &h->gameObject();
                        // The ring turns on from where it stood: compare how fast it turns.
                        auto last = std::make_shared<float>(NAN);
                        // The previous angle sits behind a shared pointer so that it lasts between
                        // calls and can be changed from a const lambda. Each call measures the
                        // turn since the last one, so the reader must be called once a frame.
                        return [h, last] {
                            float z = h->transform().eulerAngles().z;
                            // The first call has no earlier angle and gives 0. Adding 360 before
                            // fmod handles the wrap: from 1 to 359 degrees gives 1 - 359 + 360 =
                            // 2, the turn of one frame.
                            float turned = std::isnan(*last) ? 0 : std::fmod(*last - z + 360.0f, 360.0f);
                            *last = z;
                            return std::vector<float>{turned};
                        };
                    }}),
    [](const ::testing::TestParamInfo<RestartCase>& i) { return std::string(i.param.name); });

}  // namespace steps_test
