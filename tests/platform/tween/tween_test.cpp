/*
 * Steps a real World by a fixed time and checks values, callbacks and handles after an exact
 * number of frames. A tween is set up by chained calls, first advances in the step after it was
 * made, and its handle turns inactive once it completes, is killed or loses its target. Within a
 * step, components update before the tween pass. Expected values follow from the frame counts, 30
 * frames being half a second, so another step length would shift nearly all of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_system.h"

namespace engine {
namespace {

// Sixty rounded steps need not add up to exactly 1, yet a one-second tween has to end on frame 60
// and not on frame 61, so its timing must allow for rounding.
constexpr float kDt = 1.0f / 60.0f;

class TweenTest : public ::testing::Test {
protected:
    // Declared first because box is created in this world and tr refers to the transform of box.
    // After a test destroys box, neither may be used.
    World world;
    GameObject* box = GameObject::Create(world, "Box");
    Transform& tr = box->transform();

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kDt);
    }
};

TEST_F(TweenTest, OneSecondTakesExactlySixtyFramesAndStartsTheFrameAfterItIsMade) {
    bool done = false;
    Tween t = Tween::MoveX(tr, 6, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    EXPECT_FLOAT_EQ(tr.position().x, 0);
    Frames(1);
    // One step of sixty over a distance of 6 gives 6 / 60 = 0.1.
    EXPECT_NEAR(tr.position().x, 0.1f, 1e-4);
    Frames(58);
    // 59 frames have run. The tween must still be playing here and end on the very next frame.
    EXPECT_FALSE(done);
    EXPECT_TRUE(t.IsPlaying());
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(tr.position().x, 6);
    EXPECT_FALSE(t.IsActive());
}

// A tween made by gameplay code during a frame (here in Update, before the tween pass) waits for
// the next frame like every other wait.
struct StartsTweenInUpdate : Component {
    // Update runs every frame; without this flag each frame would add another tween to the same
    // position.
    bool started = false;
    void Update() override {
        if (started) return;
        started = true;
        Tween::MoveX(transform(), 6, 1.0f).SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, ATweenMadeDuringAFrameFirstMovesInTheNextFrame) {
    box->AddComponent<StartsTweenInUpdate>();
    Frames(1);  // Start pass, then Update makes the tween
    EXPECT_FLOAT_EQ(tr.position().x, 0);
    Frames(1);
    EXPECT_NEAR(tr.position().x, 0.1f, 1e-4);
    // Together with the frame before, the tween has now had its 60 advances. The frame that made
    // it does not count.
    Frames(59);
    EXPECT_FLOAT_EQ(tr.position().x, 6);
}

TEST_F(TweenTest, OutBackOvershootsAtTheMidpointAndLandsOnTheEnd) {
    Tween::Move(tr, {10, 4, 0}, 1.0f).SetEase(Ease::OutBack);
    Frames(30);
    // OutBack(0.5) = 1 + 2.70158 * (-0.125) + 1.70158 * 0.25 = 1.0876975
    EXPECT_NEAR(tr.position().x, 10.876975f, 1e-3);
    // The same factor applies to every axis: 4 * 1.0876975 = 4.35079.
    EXPECT_NEAR(tr.position().y, 4.35079f, 1e-3);
    Frames(30);
    EXPECT_EQ(tr.position(), (Vector3{10, 4, 0}));
}

TEST_F(TweenTest, EasesAtTheirMidpoint) {
    struct Case { Ease ease; float mid; };
    // Each midpoint comes from the curve's formula at 0.5. InQuart is 0.5^4 = 0.0625 and OutQuint
    // is 1 - 0.5^5. InBack gives 0.3376975 - 0.425395 = -0.0876975, so it first moves backwards,
    // as the mirror image of OutBack.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.5f},   {Ease::InQuad, 0.25f},      {Ease::OutQuad, 0.75f},
        {Ease::InSine, 1 - std::cos(kPi / 4)}, {Ease::OutSine, std::sin(kPi / 4)}, {Ease::InOutSine, 0.5f},
        {Ease::InQuart, 0.0625f}, {Ease::OutQuint, 1 - 0.03125f}, {Ease::InCirc, 1 - std::sqrt(0.75f)},
        {Ease::OutCirc, std::sqrt(0.75f)}, {Ease::InBack, 2.70158f * 0.125f - 1.70158f * 0.25f},
        {Ease::OutBack, 1.0876975f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EaseEvaluate(c.ease, 0.5f), c.mid, 1e-5) << int(c.ease);
        // Whatever a curve does in between, it has to begin at 0 and end at 1, or a tween would
        // jump at its start or miss its end.
        EXPECT_NEAR(EaseEvaluate(c.ease, 0.0f), 0, 1e-6) << int(c.ease);
        EXPECT_NEAR(EaseEvaluate(c.ease, 1.0f), 1, 1e-6) << int(c.ease);
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Tween::MoveX(tr, 8, 1.0f);
    Frames(30);
    // OutQuad at half time is 0.75, so 8 * 0.75 = 6; a linear tween would be at 4.
    EXPECT_NEAR(tr.position().x, 6.0f, 1e-3);
}

TEST_F(TweenTest, RelativeEndIsTakenFromTheStartWhenTheTweenBegins) {
    tr.set_position({1, 1, 0});
    Tween::Move(tr, {2, -1, 0}, 0.5f).SetRelative().SetDelay(0.5f);
    // Moved before the tween begins: the start is read after the delay.
    tr.set_position({5, 5, 0});
    Frames(60);
    // The start read after the delay is (5, 5), and adding (2, -1) gives (7, 4). Had the start
    // been read when the tween was made, the result would be (3, 0). The 60 frames are 30 of delay
    // and 30 of movement.
    EXPECT_EQ(tr.position(), (Vector3{7, 4, 0}));
}

TEST_F(TweenTest, FromStartsAtTheAbsoluteCoordinateAtOnceEvenWhenMarkedRelative) {
    tr.set_position({3, 2, 0});
    std::vector<float> seen;
    // From without an argument swaps the ends: the tween runs from 10 back to the current 3. The
    // relative mark must not turn the 10 into 13.
    Tween::MoveX(tr, 10, 0.5f).From().SetRelative().SetEase(Ease::Linear).OnUpdate([&] { seen.push_back(tr.position().x); });
    EXPECT_FLOAT_EQ(tr.position().x, 10);  // applied when built, before any frame
    Frames(30);
    EXPECT_FLOAT_EQ(tr.position().x, 3);
    ASSERT_FALSE(seen.empty());
    EXPECT_LT(seen.front(), 10);
    // The first update is one step of 30 along a distance of 7, so it sees 10 - 7 / 30, about
    // 9.77.
    EXPECT_GT(seen.front(), 9.5f);

    // From(v): from v to the given end.
    tr.set_localPosition({0, 0, 0});
    // Here too the relative mark has no effect: adding the end to the start would finish at (-3,
    // 1, 0) instead of (1, 1, 0).
    Tween::LocalMove(tr, {1, 1, 0}, 0.5f).From(Vector3{-4, 0, 0}).SetRelative();
    EXPECT_EQ(tr.localPosition(), (Vector3{-4, 0, 0}));
    Frames(30);
    EXPECT_EQ(tr.localPosition(), (Vector3{1, 1, 0}));
}

TEST_F(TweenTest, YoyoLoopsAlternateDirectionAndReportEachLoop) {
    std::vector<int> steps;
    float previous = 0;
    std::vector<int> direction;  // per frame: +1 up, -1 down
    Tween t = Tween::MoveY(tr, 1, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Yoyo);
    // Added in a separate statement because the callback reads t. The loop that has just ended is
    // already counted when it runs, so the first call sees 1.
    t.OnStepComplete([&] { steps.push_back(t.CompletedLoops()); });
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        float y = tr.position().y;
        direction.push_back(y > previous ? 1 : y < previous ? -1 : 0);
        previous = y;
    }
    // Loop 1 (frames 1-30) goes up, loop 2 (31-60) comes down, loop 3 (61-90) goes up again.
    EXPECT_EQ(direction[10], 1);
    // Index 40 is frame 41, which lies in the second loop.
    EXPECT_EQ(direction[40], -1);
    EXPECT_EQ(direction[70], 1);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
    // An odd number of yoyo loops finishes at the end value; two loops would finish back at 0.
    EXPECT_FLOAT_EQ(tr.position().y, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, RestartAndIncrementalLoops) {
    Tween::MoveX(tr, 2, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Restart);
    Frames(31);
    // Frame 31 is the first step of the second loop, so the value is one step of 2 / 30 from the
    // start.
    EXPECT_NEAR(tr.position().x, 2.0f / 30, 1e-3);  // jumped back to the start
    Frames(29);
    EXPECT_FLOAT_EQ(tr.position().x, 2);

    GameObject* other = GameObject::Create(world, "Other");
    Tween::MoveX(other->transform(), 1, 0.5f).SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    Frames(90);
    // Each incremental loop continues where the last one ended, so three loops of 1 add up to 3.
    EXPECT_NEAR(other->transform().position().x, 3, 1e-4);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    int loops = 0;
    Tween t = Tween::ScaleX(tr, 2, 0.25f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++loops; });
    Frames(600);
    // A loop of 0.25 s takes 15 frames, and 600 / 15 = 40. Both directions of the yoyo count as
    // loops.
    EXPECT_EQ(loops, 40);
    EXPECT_TRUE(t.IsPlaying());
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillByTargetWithAndWithoutCompleting) {
    std::vector<std::string> calls;
    // A plain component that no tween refers to. Killing through it must still find the tweens on
    // the transform, because they belong to the same object.
    auto* sprite = box->AddComponent<Component>();
    Tween::MoveX(tr, 5, 1).OnComplete([&] { calls.push_back("move complete"); }).OnKill([&] { calls.push_back("move kill"); });
    Tween::Scale(tr, 3, 1).OnComplete([&] { calls.push_back("scale complete"); });
    Frames(10);
    // By a component of the object: every tween acting on the object ends, without completing.
    EXPECT_EQ(Tween::Kill(*sprite, false), 2);
    // Only the move has a kill callback, and neither completion callback may run when a tween is
    // killed without completing.
    EXPECT_EQ(calls, (std::vector<std::string>{"move kill"}));
    EXPECT_LT(tr.position().x, 5);
    EXPECT_FALSE(Tween::IsTweening(*box));

    calls.clear();
    Tween::MoveX(tr, -5, 1).OnComplete([&] { calls.push_back("move complete"); }).OnKill([&] { calls.push_back("move kill"); });
    Frames(10);
    EXPECT_EQ(Tween::Kill(*box, true), 1);
    // Killing with completion first puts the value at its end, then reports completion, and
    // reports the kill last.
    EXPECT_EQ(calls, (std::vector<std::string>{"move complete", "move kill"}));
    EXPECT_FLOAT_EQ(tr.position().x, -5);
    Frames(5);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TweenTest, TweenOfADestroyedTargetEndsWithoutAnyCallback) {
    int calls = 0;
    // All three callbacks raise one counter, so a late call of any kind shows up.
    Tween t = Tween::Move(tr, {1, 1, 0}, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
    Frames(5);
    int before = calls;
    Destroy(box);
    Frames(1);  // destroyed at the end of this frame; the tween still ran during it
    int during = calls;
    // 120 frames go well past the tween's one second, so a completion callback that was still
    // pending would have fired by now.
    Frames(120);
    EXPECT_EQ(calls, during);
    EXPECT_GE(during, before);
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);  // safe on a dead handle
    t.SetEase(Ease::Linear).Pause();
    EXPECT_EQ(calls, during);
}

TEST_F(TweenTest, TweenKeepsRunningWhileItsTargetIsInactive) {
    box->SetActive(false);
    Tween::MoveX(tr, 3, 0.5f);
    Frames(30);
    // Deactivating an object does not stop its tweens. Code that hides an object and wants it to
    // stand still has to pause or kill them itself.
    EXPECT_FLOAT_EQ(tr.position().x, 3);
}

TEST_F(TweenTest, RealTimeTweenRunsAtTimeScaleZeroWhileAGameTimeOneStandsStill) {
    GameObject* other = GameObject::Create(world, "Other");
    world.set_timeScale(0);
    // The argument true makes this tween run on real time, which goes on while the time scale is
    // 0.
    Tween::MoveX(tr, 1, 0.5f).SetUpdate(true);
    Tween::MoveX(other->transform(), 1, 0.5f);
    bool called = false;
    Tween::DelayedCall(0.5f, [&] { called = true; });  // real time by default
    bool gameCall = false;
    Tween::DelayedCall(0.5f, [&] { gameCall = true; }, false);
    Frames(30);
    EXPECT_FLOAT_EQ(tr.position().x, 1);
    EXPECT_FLOAT_EQ(other->transform().position().x, 0);
    EXPECT_TRUE(called);
    EXPECT_FALSE(gameCall);
    // The two waiting on game time have gained nothing during the pause, so from here they need
    // their full 30 frames.
    world.set_timeScale(1);
    Frames(30);
    EXPECT_FLOAT_EQ(other->transform().position().x, 1);
    EXPECT_TRUE(gameCall);
}

TEST_F(TweenTest, StartFiresOnceOnTheFirstAdvanceAfterTheDelay) {
    int starts = 0;
    int startFrame = -1;
    int frame = 0;
    Tween::MoveX(tr, 1, 0.5f).SetDelay(0.25f).OnStart([&] { ++starts; startFrame = frame; });
    // Steps by hand because the callback records this loop's counter as the current frame.
    for (frame = 1; frame <= 60; ++frame) world.Step(kDt);
    EXPECT_EQ(starts, 1);
    // The delay of 0.25 s is 15 frames. The start is reported on the frame that uses up the delay,
    // not on the one after it.
    EXPECT_EQ(startFrame, 15);
}

TEST_F(TweenTest, PauseAndPlay) {
    Tween t = Tween::MoveX(tr, 1, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    t.Pause();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    Frames(100);
    // Stopped halfway at frame 15, the value stays there for 100 frames. Paused time does not
    // count, so another 15 frames finish the tween.
    EXPECT_NEAR(tr.position().x, 0.5f, 1e-4);
    t.Play();
    Frames(15);
    EXPECT_FLOAT_EQ(tr.position().x, 1);
}

TEST_F(TweenTest, SpeedBasedDurationComesFromTheDistance) {
    // With a speed base the last number means units per second: a distance of 4 at speed 2 takes 2
    // s, or 120 frames.
    Tween t = Tween::MoveX(tr, 4, 2.0f).SetSpeedBased().SetEase(Ease::Linear);
    Frames(60);
    EXPECT_NEAR(tr.position().x, 2, 1e-3);
    EXPECT_FLOAT_EQ(t.Duration(), 2);
    Frames(60);
    EXPECT_FLOAT_EQ(tr.position().x, 4);
}

TEST_F(TweenTest, RotateTakesTheShortWayUnlessToldToGoBeyond360) {
    tr.set_eulerAngles({0, 0, 350});
    Tween::Rotate(tr, {0, 0, 10}, 0.5f).SetEase(Ease::Linear);
    Frames(15);
    // The short way from 350 to 10 is 20 degrees through 360, so halfway reads 0. The long way
    // would be at 180 here.
    EXPECT_NEAR(tr.eulerAngles().z, 0, 1e-2);
    Frames(15);
    EXPECT_NEAR(tr.eulerAngles().z, 10, 1e-2);

    std::vector<float> zs;
    tr.set_eulerAngles({0, 0, 0});
    // Two full turns in 60 frames are 12 degrees a frame. The angle read back drops at frame 30,
    // when the turn reaches 360, and again at frame 60 with 720, so two drops prove two turns.
    // Taking the short way would not move at all.
    Tween::Rotate(tr, {0, 0, 720}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear).OnUpdate([&] {
        zs.push_back(tr.eulerAngles().z);
    });
    Frames(60);
    int wraps = 0;
    for (size_t i = 1; i < zs.size(); ++i)
        if (zs[i] < zs[i - 1]) ++wraps;
    EXPECT_EQ(wraps, 2);
}

TEST_F(TweenTest, PathFollowsTheWaypointsAtConstantSpeed) {
    // The path begins at the current position, the origin, so its two legs of 2 make a length of
    // 4. Frame 30 is at length 2, the corner, and frame 45 at length 3, halfway up the second leg.
    Tween::Path(tr, {{2, 0, 0}, {2, 2, 0}}, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_EQ(tr.position(), (Vector3{2, 0, 0}));
    Frames(15);
    EXPECT_EQ(tr.position(), (Vector3{2, 1, 0}));
    Frames(15);
    EXPECT_EQ(tr.position(), (Vector3{2, 2, 0}));

    tr.set_position({0, 0, 0});
    std::vector<Vector3> points;
    Tween::Path(tr, {{1, 1, 0}, {2, 0, 0}}, 1.0f, PathType::CatmullRom, 8).OnUpdate([&] { points.push_back(tr.position()); });
    Frames(60);
    EXPECT_EQ(tr.position(), (Vector3{2, 0, 0}));
    // The curve has to pass through its middle waypoint and not cut the corner. No frame need land
    // exactly on it, so one frame within 0.1 on both axes is enough.
    bool passedNearPeak = false;
    for (Vector3 p : points) passedNearPeak |= std::fabs(p.x - 1) < 0.1f && std::fabs(p.y - 1) < 0.1f;
    EXPECT_TRUE(passedNearPeak);
}

TEST_F(TweenTest, PunchAndShakeReturnToWhereTheyStarted) {
    tr.set_localScale({1, 1, 1});
    // A start other than zero tells a return to the start from a reset to zero.
    tr.set_localPosition({0.5f, 0.5f, 0});
    float maxScale = 0;
    Tween::PunchScale(tr, {0.5f, 0.5f, 0}, 0.5f, 6, 0.5f).OnUpdate([&] { maxScale = std::max(maxScale, tr.localScale().x); });
    float maxOffset = 0;
    Tween::ShakePosition(tr, 0.5f, 0.3f, 20).OnUpdate([&] {
        // Measures how far the shake strays from its start. The checks below want real movement,
        // but no more than the strength of 0.3 plus a little rounding.
        maxOffset = std::max(maxOffset, Vector3::Distance(tr.localPosition(), {0.5f, 0.5f, 0}));
    });
    Frames(30);
    EXPECT_GT(maxScale, 1.3f);
    EXPECT_EQ(tr.localScale(), (Vector3{1, 1, 1}));
    EXPECT_GT(maxOffset, 0.05f);
    EXPECT_LE(maxOffset, 0.3f + 1e-4f);
    EXPECT_EQ(tr.localPosition(), (Vector3{0.5f, 0.5f, 0}));
}

TEST_F(TweenTest, ValueTweensThroughAGetterAndASetter) {
    float f = 2;
    Color c{1, 1, 1, 1};
    // The getter supplies the start value, 2 here, so the middle is 3. The setters write to locals
    // captured by reference, which therefore have to outlive the tweens.
    Tween::Value([&] { return f; }, [&](float v) { f = v; }, 4.0f, 0.5f).SetEase(Ease::Linear);
    Tween::Value([&] { return c; }, [&](Color v) { c = v; }, Color{1, 0, 0, 0}, 0.5f).SetEase(Ease::Linear);
    std::vector<float> seen;
    Tween::Value(10, 20, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(f, 3, 1e-4);
    EXPECT_NEAR(c.a, 0.5f, 1e-4);
    Frames(15);
    EXPECT_FLOAT_EQ(f, 4);
    EXPECT_EQ(c, (Color{1, 0, 0, 0}));
    EXPECT_FLOAT_EQ(seen.back(), 20);
    // No getter here, as the start is given. The first call comes with the first frame and already
    // carries one step, 10 + 10 / 30; the plain start value is not reported.
    EXPECT_NEAR(seen.front(), 10 + 10.0f / 30, 1e-3);
}

TEST_F(TweenTest, SequenceRunsAppendJoinInsertIntervalsAndCallbacksInOrder) {
    std::vector<std::string> log;
    GameObject* other = GameObject::Create(world, "Other");
    // The timeline is a and b from 0 to 0.5 s, a gap until 0.75 s, the callback there, and c from
    // 0.75 to 1.25 s. The insert at 0.1 s lies inside and does not lengthen it.
    Sequence s = Tween::Sequence();
    s.Append(Tween::MoveX(tr, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] { log.push_back("a"); }))
        .Join(Tween::MoveY(other->transform(), 1, 0.5f).OnComplete([&] { log.push_back("b"); }))
        .AppendInterval(0.25f)
        .AppendCallback([&] { log.push_back("cb"); })
        .Append(Tween::MoveX(tr, 3, 0.5f).SetEase(Ease::Linear).OnStart([&] { log.push_back("c start"); }))
        .Insert(0.1f, Tween::DelayedCall(0.0f, [&] { log.push_back("inserted"); }));
    s.OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    Frames(30);
    EXPECT_FLOAT_EQ(tr.position().x, 1);
    EXPECT_FLOAT_EQ(other->transform().position().y, 1);
    Frames(30);
    // The second move starts where the first ended.
    EXPECT_NEAR(tr.position().x, 1 + 2 * 0.5f, 1e-3);
    Frames(15);
    EXPECT_FLOAT_EQ(tr.position().x, 3);
    // Calls follow the time on the timeline, so the entry added last fires first. Where times are
    // equal, the order of adding decides: a before b, and cb before c start.
    EXPECT_EQ(log, (std::vector<std::string>{"inserted", "a", "b", "cb", "c start", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceLoopsAndDiesWhenKilledByAChildsTarget) {
    int loops = 0;
    Sequence s = Tween::Sequence();
    s.Append(Tween::MoveX(tr, 1, 0.25f).SetEase(Ease::Linear)).Append(Tween::MoveX(tr, 0, 0.25f).SetEase(Ease::Linear));
    s.SetLoops(-1).OnStepComplete([&] { ++loops; });
    // One loop of two moves takes 30 frames. Frame 45 is the turning point of the second loop, at
    // 1, and frame 60 is its end, back at 0.
    Frames(45);
    EXPECT_EQ(loops, 1);
    EXPECT_NEAR(tr.position().x, 1, 1e-3);
    Frames(15);
    EXPECT_EQ(loops, 2);
    EXPECT_NEAR(tr.position().x, 0, 1e-3);
    // The children are not counted one by one: killing by the target of a child ends the whole
    // sequence, which counts as one.
    EXPECT_EQ(Tween::Kill(tr, false), 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweens) {
    std::vector<std::string> log;
    Tween a;
    a = Tween::MoveX(tr, 1, 0.1f).OnComplete([&] {
        log.push_back("a");
        Tween::MoveY(tr, 1, 0.1f).OnComplete([&] { log.push_back("b"); });
        Tween::Kill(tr);  // kills b again, at once
    });
    // a ends on frame 6. Had b lived, it would have run from frame 7 to frame 12 and added its
    // entry by now.
    Frames(12);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    // Killed and finished tweens must also leave the system's list, or it would grow with each
    // tween made.
    EXPECT_EQ(world.System<TweenSystem>().Size(), 0u);
}

TEST_F(TweenTest, ACallbackThatThrowsIsLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    bool other = false;
    Tween::MoveX(tr, 1, 0.1f).OnComplete([] { throw std::runtime_error("boom"); });
    // Both tweens end on frame 6, so this callback shows that the exception did not cut the frame
    // short for the others.
    Tween::MoveY(tr, 1, 0.1f).OnComplete([&] { other = true; });
    Frames(6);
    EXPECT_TRUE(other);
    EXPECT_EQ(capture.Errors().size(), 1u);
}

}  // namespace
}  // namespace engine

#include "platform/render/sprite_renderer.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine {
namespace {

TEST_F(TweenTest, UiAndSpriteShortcutsTweenTheirProperty) {
    auto* rt = box->AddComponent<RectTransform>();
    auto* image = box->AddComponent<Image>();
    auto* group = box->AddComponent<CanvasGroup>();
    GameObject* spriteObject = GameObject::Create(world, "Sprite");
    auto* sprite = spriteObject->AddComponent<SpriteRenderer>();
    rt->set_anchoredPosition({0, 0});
    // Starts at 0 so that the fill tween below has a way to go.
    image->set_fillAmount(0);
    Tween::AnchorPos(*rt, {100, 50}, 0.5f).From(Vector2{-300, 50});
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{-300, 50}));
    Tween::Size(*rt, {20, 40}, 0.5f);
    Tween::Fade(*image, 0, 0.5f);
    Tween::Fade(*group, 0.25f, 0.5f);
    // This fade and the color tween below both write the sprite's alpha. Both end at 0.5, so the
    // final color does not depend on which of them writes last.
    Tween::Fade(*sprite, 0.5f, 0.5f);
    Tween::Fill(*image, 1, 0.5f);
    Tween::ColorTo(*sprite, Color{0, 0, 1, 0.5f}, 0.5f);
    Frames(30);
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{100, 50}));
    EXPECT_EQ(rt->sizeDelta(), (Vector2{20, 40}));
    EXPECT_FLOAT_EQ(image->color().a, 0);
    EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1);
    EXPECT_EQ(sprite->color(), (Color{0, 0, 1, 0.5f}));
    // Killing by any component of the object ends the UI tweens too.
    Tween::Fade(*image, 1, 0.5f);
    // The earlier tweens have all finished by now, so the new fade on the image is the one
    // counted, although it is the RectTransform that is named.
    EXPECT_EQ(Tween::Kill(*rt), 1);
}

}  // namespace
}  // namespace engine
