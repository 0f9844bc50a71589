// Asynchronous tasks on the frame loop: waits, cancellation, failure reports, lifetime.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/log.h"
#include "platform/engine/task.h"
#include "platform/engine/world.h"

using namespace engine;

namespace {
// The coroutine keeps the pointer and the reference, not copies of what they refer to, so both
// must outlive the task. The frame count is read after the wait, which makes it the count of the
// frame that resumed the task.
Task<> YieldThenMark(int* frameSeen, World& w) {
    co_await Tasks::Yield();
    *frameSeen = static_cast<int>(w.frameCount());
}
// The counter is raised, not set, so a task resumed twice would show as 2.
Task<int> Seconds(float s, bool real, int* done) {
    co_await Tasks::Delay(s, real);
    ++*done;
    co_return 42;
}
Task<> Frames(int n, int* done) {
    co_await Tasks::DelayFrame(n);
    ++*done;
}
}  // namespace

TEST(Tasks, StartEagerlyAndAYieldBegunInFrameNResumesInFrameNPlusOne) {
    World world;
    world.StepFrames(4);
    int seen = -1;
    // The call runs the body up to its Yield while the count is 4, so the Step below resumes it
    // and 5 is recorded.
    Task<> t = YieldThenMark(&seen, world);
    EXPECT_FALSE(t.IsCompleted());
    world.Step();
    EXPECT_EQ(seen, 5);
    EXPECT_TRUE(t.IsCompleted());
}

TEST(Tasks, DelaysCountFramesAndSecondsExactly) {
    World world;
    int sec = 0, frames = 0;
    Task<int> a = Seconds(1.0f, false, &sec);
    Task<> b = Frames(3, &frames);
    world.StepFrames(2);
    EXPECT_EQ(frames, 0);
    world.Step();
    EXPECT_EQ(frames, 1);
    // 2 + 1 + 56 makes 59 frames, one short of a second at the default step of 1/60 s.
    world.StepFrames(56);
    EXPECT_EQ(sec, 0);
    world.Step();  // frame 60
    EXPECT_EQ(sec, 1);
    EXPECT_EQ(a.Result(), 42);
}

TEST(Tasks, GameTimeDelayWaitsAtTimeScaleZeroRealTimeDoesNot) {
    World world;
    world.set_timeScale(0);
    int game = 0, real = 0;
    Task<int> a = Seconds(0.5f, false, &game);
    Task<int> b = Seconds(0.5f, true, &real);
    // Half a second is 30 frames, so 60 frames would be ample for the game-time wait too if its
    // clock moved.
    world.StepFrames(60);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
}

namespace {
// The predicate stays false, so the wait can end only by cancellation, which leaves through an
// exception. "never" in the trace would mean the wait returned normally.
Task<> WaitForever(CancellationToken ct, std::vector<std::string>* trace) {
    trace->push_back("begin");
    co_await Tasks::WaitUntil([] { return false; }, ct);
    trace->push_back("never");
}
// The Yield puts the throw in a later frame, after the caller already holds the task.
Task<> Fails() {
    co_await Tasks::Yield();
    throw std::runtime_error("network down");
}
}  // namespace

TEST(Tasks, OwnerDestructionCancelsSilentlyAtTheNextTaskPassButDeactivationDoesNot) {
    World world;
    LogCapture log;
    std::vector<std::string> trace;
    auto* owner = GameObject::Create(world, "Owner");
    // Forget gives up the handle, so from here the owner's token is what can end the wait.
    WaitForever(GetCancellationTokenOnDestroy(*owner), &trace).Forget();
    owner->SetActive(false);
    world.StepFrames(3);
    EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
    Destroy(owner);
    world.StepFrames(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
    // Cancellation also ends the coroutine with an exception, but a forgotten task must not report
    // it as it does an ordinary failure.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Tasks, CancellationMakesTheAwaitThrowOperationCanceled) {
    World world;
    std::vector<std::string> trace;
    CancellationTokenSource cts;
    // The task is kept, not forgotten, so that its state and its exception can be asked for
    // afterwards.
    Task<> t = WaitForever(cts.Token(), &trace);
    cts.Cancel();
    EXPECT_FALSE(t.IsCompleted());  // only at the next task pass
    world.Step();
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_THROW(t.Result(), OperationCanceled);
}

TEST(Tasks, AForgottenTaskThatFailsLogsOneErrorLine) {
    World world;
    LogCapture log;
    Fails().Forget();
    world.StepFrames(3);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"[Task] network down"}));
}

namespace {
// The stage shows how far the body has come: 1 as soon as it is called, 2 once the two-frame wait
// is over.
Task<int> Inner(int* stage) {
    *stage = 1;
    co_await Tasks::DelayFrame(2);
    *stage = 2;
    co_return 5;
}
// Calling this also starts Inner and runs it to its wait, so stage is 1 before the first Step.
Task<int> Outer(int* stage) {
    int v = co_await Inner(stage);
    co_return v * 2;
}
}  // namespace

TEST(Tasks, AwaitingATaskGivesItsResultAndItsFailure) {
    World world;
    int stage = 0;
    Task<int> t = Outer(&stage);
    EXPECT_EQ(stage, 1);
    // Two steps finish both coroutines: Inner returns 5 and Outer goes on in the same pass, with
    // no extra frame for the hand-over, giving 10.
    world.StepFrames(2);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 10);

    // The lambda captures nothing, so its coroutine does not depend on the closure object staying
    // alive.
    auto rethrows = []() -> Task<std::string> {
        try {
            co_await Fails();
        } catch (const std::runtime_error& e) {
            co_return std::string("caught ") + e.what();
        }
        // Reached only if Fails ended without throwing, and then the comparison below fails.
        co_return "no";
    };
    Task<std::string> r = rethrows();
    world.Step();
    ASSERT_TRUE(r.IsCompleted());
    EXPECT_EQ(r.Result(), "caught network down");
}

TEST(Tasks, DestroyingASuspendedTaskFreesItsFramesAndNothingResumes) {
    World world;
    std::vector<std::string> trace;
    {
        // The token is a default one that nobody cancels, so the task is still suspended when the
        // block ends and its destructor has to free the coroutine.
        Task<> t = WaitForever({}, &trace);
        world.Step();
    }
    world.StepFrames(2);  // the scheduler must not touch the freed frame (ASan checks this)
    EXPECT_EQ(trace, (std::vector<std::string>{"begin"}));
    // A forgotten task still waiting when its world goes away is freed with it.
    {
        World other;
        WaitForever({}, &trace).Forget();
    }
    // One "begin" from each of the two tasks. A resumed wait would have added a third entry.
    EXPECT_EQ(trace.size(), 2u);
}

TEST(Tasks, WaitForOperationAndWhenAll) {
    World world;
    world.RegisterScene("S", [](World&, Scene&) {});
    AsyncOperation* op = world.LoadSceneAsync("S", LoadSceneMode::Additive);
    bool loaded = false;
    // The captures live in the closure, not in the coroutine, so waitLoad must outlive the task it
    // returns. It is declared before l and is therefore destroyed after it.
    auto waitLoad = [&]() -> Task<> {
        co_await Tasks::WaitForOperation(op);
        loaded = true;
    };
    int a = 0, b = 0;
    std::vector<Task<>> tasks;
    tasks.push_back(Frames(1, &a));
    tasks.push_back(Frames(3, &b));
    Task<> all = Tasks::WhenAll(std::move(tasks));
    Task<> l = waitLoad();
    world.StepFrames(2);
    EXPECT_TRUE(loaded);  // the load completes in the task pass, before the waiting task is tested
    // After two frames the one-frame task is done and the three-frame task is not, so WhenAll is
    // still waiting for the slower one.
    EXPECT_FALSE(all.IsCompleted());
    world.Step();
    EXPECT_TRUE(all.IsCompleted());
    EXPECT_EQ(a + b, 2);
}

TEST(Tasks, ThrowingBeforeTheFirstWaitIsReportedOnForget) {
    World world;
    LogCapture log;
    // The unreachable co_return is what makes this lambda a coroutine. Without it the exception
    // would leave the call itself instead of being held in the task.
    auto t = []() -> Task<> {
        throw std::runtime_error("early");
        co_return;
    };
    t().Forget();
    // No Step has run: the failure is already in the task when Forget is called, and is logged
    // there.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"[Task] early"}));
}
