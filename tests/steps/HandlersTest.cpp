// Click, hold and timer handlers, the zoom effect, the monster's eyes and the flip-book.
#include "platform/physics2d/physics2d.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Common/FrameByFrameAnimator.h"
#include "src/steps/Common/HoldObject.h"
#include "src/steps/Common/Timer.h"
#include "src/steps/Common/ZoomEffect.h"
#include "src/steps/Template/MonsterEyes.h"
#include "tests/steps/StepsTestWorld.h"

namespace steps_test {

using namespace engine;
using namespace Pelmora;

class HandlersTest : public StepsTestWorld {
protected:
    std::vector<std::string> events;
};

// ---- ClickHandler ----

TEST_F(HandlersTest, ClickHandlerReportsPressAndReleaseOnItsColliderOutsideTheUI) {
    GameObject* box = GameObject::Create(world, "box");
    box->transform().set_position({2, 2, 0});
    box->AddComponent<BoxCollider2D>();
    auto* click = box->AddComponent<ClickHandler>();
    click->OnClick += [this] { events.push_back("click"); };
    click->OnRelease += [this] { events.push_back("release"); };

    gestures.Press({2, 2}).MoveTo({-3, -3}, 3).Release();  // released away from the collider
    EXPECT_EQ(events, (std::vector<std::string>{"click", "release"}));

    events.clear();
    click->set_enabled(false);
    gestures.Tap({2, 2});
    EXPECT_TRUE(events.empty());
    click->set_enabled(true);

    // Over a UI button: neither the press nor its release.
    box->transform().set_position({0, 0, 0});
    UIButtonAtCentre();
    gestures.Tap({0, 0});
    EXPECT_TRUE(events.empty());
}

// ---- HoldObject ----

TEST_F(HandlersTest, HoldObjectHearsPressesAnywhereButOverTheUI) {
    auto* hold = GameObject::Create(world, "hold")->AddComponent<HoldObject>();
    hold->OnMouseDown += [this] { events.push_back("down"); };
    hold->OnMouseUp += [this] { events.push_back("up"); };
    UIButtonAtCentre();

    gestures.Hold({2, 3}, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));

    events.clear();
    gestures.Hold({0, 0}, 0.2f);  // on the button
    EXPECT_TRUE(events.empty());
    gestures.Press({2, 3}).MoveTo({0, 0}, 3).Release();  // lifted over the button
    EXPECT_EQ(events, (std::vector<std::string>{"down"}));
    gestures.Press({2, 3});
    EXPECT_FALSE(hold->IsPointerOverUIObject());
    gestures.MoveTo({0, 0}, 2);
    EXPECT_TRUE(hold->IsPointerOverUIObject());
    gestures.Release();
}

TEST_F(HandlersTest, HoldObjectLosesItsListenersWhenDisabled) {
    auto* hold = GameObject::Create(world, "hold")->AddComponent<HoldObject>();
    hold->OnMouseDown += [this] { events.push_back("down"); };
    hold->set_enabled(false);
    hold->set_enabled(true);
    EXPECT_TRUE(hold->OnMouseDown.Empty());
    hold->OnMouseUp += [this] { events.push_back("up"); };
    hold->gameObject().SetActive(false);
    hold->gameObject().SetActive(true);
    gestures.Tap({2, 2});
    EXPECT_TRUE(events.empty());
}

// ---- Timer ----

class TestTimer : public Pelmora::Timer {
public:
    float End() const { return timer; }
};

TEST_F(HandlersTest, APausedTimerEndsAsMuchLaterAsItWasPaused) {
    TestTimer t;
    t.SetCooldownTime(3);
    world.StepSeconds(1);
    t.StopTimer();
    EXPECT_TRUE(t.IsStoppingTime());
    for (int i = 0; i < 120; ++i) {  // 2 s paused
        world.Step(kDt);
        EXPECT_FALSE(t.CheckTimer());
    }
    EXPECT_NEAR(t.GetTimeRemain(), 0, 1e-3f);  // still counting down while paused
    t.ContinueTimer();
    EXPECT_FALSE(t.IsStoppingTime());
    EXPECT_NEAR(t.GetTimeRemain(), 2, 1e-3f);
    world.StepSeconds(1.9f);
    EXPECT_FALSE(t.CheckTimer());
    world.StepSeconds(0.15f);
    EXPECT_TRUE(t.CheckTimer());  // 5 s after the start: 3 s of cool-down and 2 s of pause

    // Pausing an ended timer does nothing.
    float end = t.End();
    t.StopTimer();
    EXPECT_FALSE(t.IsStoppingTime());
    EXPECT_EQ(t.End(), end);

    t.RefreshTimer();
    EXPECT_FALSE(t.CheckTimer());
    t.StopTimer();
    t.CancelTimer();
    EXPECT_FALSE(t.IsStoppingTime());
    EXPECT_TRUE(t.CheckTimer());
    EXPECT_EQ(t.GetCooldownTime(), 3);
}

// ---- ZoomEffect ----

TEST_F(HandlersTest, ZoomScalesTheTargetThenCompletes) {
    auto* zoom = GameObject::Create(world, "zoom")->AddComponent<ZoomEffect>();
    int completed = 0;
    zoom->Zoom([&] { ++completed; });
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"ZoomStep: Target is not assigned."}));
    EXPECT_EQ(completed, 1);

    GameObject* target = GameObject::Create(world, "target");
    Tween::Move(target->transform(), {5, 0, 0}, 1);  // a tween the zoom kills
    zoom->_target = &target->transform();
    zoom->Zoom([&] { ++completed; });
    Frames(29);
    EXPECT_EQ(completed, 1);
    Frames(1);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(target->transform().localScale(), Vector3(2, 2, 2));
    Frames(60);
    EXPECT_EQ(target->transform().position(), Vector3(0, 0, 0));
}

// ---- MonsterEyes ----

TEST_F(HandlersTest, MonsterEyesLookTowardsTheTargetAndDriftBackAtTheCentre) {
    GameObject* face = GameObject::Create(world, "face");
    GameObject* left = GameObject::Create(world, "left", &face->transform());
    left->transform().set_localPosition({-1, 0, 0});
    GameObject* right = GameObject::Create(world, "right", &face->transform());
    right->transform().set_localPosition({1, 0, 0});
    auto* eyes = face->AddComponent<MonsterEyes>();
    eyes->_leftEye = &left->transform();
    eyes->_rightEye = &right->transform();
    GameObject* target = GameObject::Create(world, "target");
    target->transform().set_position({0, 5, 0});
    Frames(1);  // the defaults are taken

    eyes->SetTarget(&target->transform());
    Frames(1);
    // One frame moves a twentieth of the way (3 x 1/60) towards default + (0, 0.4).
    EXPECT_NEAR(left->transform().localPosition().y, 0.4f * 0.05f, 1e-4f);
    Frames(120);
    EXPECT_NEAR(left->transform().localPosition().y, 0.4f, 1e-3f);
    EXPECT_NEAR(right->transform().localPosition().x, 1, 1e-3f);

    // Closer than 0.1: each frame's look is followed by a step back home, so the eyes settle where
    // both balance, 0.4 x 0.95 / 1.95 up.
    target->transform().set_position({0, 0.05f, 0});
    Frames(240);
    EXPECT_NEAR(left->transform().localPosition().y, 0.4f * 0.95f / 1.95f, 1e-3f);
    // Right at the centre there is no direction: the eyes drift back to their defaults.
    target->transform().set_position({0, 0, 0});
    Frames(240);
    EXPECT_NEAR(left->transform().localPosition().y, 0, 1e-3f);
    EXPECT_NEAR(left->transform().localPosition().x, -1, 1e-3f);

    eyes->RemoveTarget();
    left->transform().set_localPosition({-1, 1, 0});
    Frames(5);
    EXPECT_EQ(left->transform().localPosition(), Vector3(-1, 1, 0));
}

// ---- FrameByFrameAnimator ----

TEST_F(HandlersTest, TheFlipBookAdvancesAtMostOneFramePerUpdate) {
    GameObject* go = GameObject::Create(world, "flipbook");
    go->SetActive(false);
    auto* sr = go->AddComponent<SpriteRenderer>();
    auto* book = go->AddComponent<FrameByFrameAnimator>();
    book->_spriteRenderer = sr;
    book->_frames = {Sprite("f0"), Sprite("f1"), Sprite("f2")};
    book->_isLoop = false;
    go->SetActive(true);
    auto shown = [&] { return sr->sprite ? sr->sprite->name : std::string("none"); };

    world.Step(0.5f);  // starts (frame 0), then half a second: five frames' worth, one step
    EXPECT_TRUE(book->IsPlaying());
    EXPECT_EQ(shown(), "f1");
    world.Step(0.05f);  // the banked time still advances only one frame
    EXPECT_EQ(shown(), "f2");
    world.Step(0.5f);
    EXPECT_EQ(shown(), "f2");  // past the last without looping: stays there, still playing
    EXPECT_TRUE(book->IsPlaying());

    book->_isLoop = true;
    world.Step(0.1f);
    EXPECT_EQ(shown(), "f0");

    book->StopAnimation(7);
    EXPECT_FALSE(book->IsPlaying());
    EXPECT_EQ(shown(), "f2");
    EXPECT_EQ(book->CurrentFrame(), 2);
    world.Step(0.5f);
    EXPECT_EQ(shown(), "f2");
    book->StopAnimation(-3);
    EXPECT_EQ(shown(), "f0");
    book->StartAnimation();
    EXPECT_TRUE(book->IsPlaying());
    EXPECT_EQ(book->CurrentFrame(), 0);
}

}  // namespace steps_test
