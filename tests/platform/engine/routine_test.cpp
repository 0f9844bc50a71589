// Timed routines on a host component.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/log.h"
#include "platform/engine/routine.h"
#include "platform/engine/world.h"

using namespace engine;

namespace Pelmora {
// An empty component to hang routines on. Its qualified name appears in the expected error line of
// the exception test.
struct Host : Component {};
}  // namespace Pelmora
using Pelmora::Host;

namespace {
// The order of members matters: host's initializer uses world, so world has to be declared before
// it.
struct Fixture {
    World world;
    Host* host = GameObject::Create(world, "H")->AddComponent<Host>();
    std::vector<std::string> trace;
};

Routine WaitSeconds(float s, int* fired) {
    co_await WaitForSeconds{s};
    ++*fired;
}
Routine WaitRealtime(float s, int* fired) {
    co_await WaitForSecondsRealtime{s};
    ++*fired;
}
// It counts before it waits, so the count is 1 as soon as the routine is started and grows by one
// per frame. It never ends by itself; something has to stop it.
Routine Ticker(int* count) {
    while (true) {
        ++*count;
        co_await NextFrame{};
    }
}
}  // namespace

TEST(Routines, FirstSegmentRunsInsideStartAndANextFrameWaitIsTestedNextFrame) {
    Fixture f;
    int count = 0;
    RoutineHandle h = StartCoroutine(*f.host, Ticker(&count));
    EXPECT_TRUE(h);
    EXPECT_EQ(count, 1);
    f.world.Step();
    EXPECT_EQ(count, 2);
    StopCoroutine(*f.host, h);
    f.world.StepFrames(3);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(IsCoroutineRunning(f.world, h));
}

TEST(Routines, OneSecondAtSixtyFramesPerSecondIsExactlySixtyFrames) {
    Fixture f;
    int fired = 0;
    StartCoroutine(*f.host, WaitSeconds(1.0f, &fired));
    // Sixty frames of 1/60 s make the second. Rounding must neither fire the wait in frame 59 nor
    // push it to frame 61.
    f.world.StepFrames(59);
    EXPECT_EQ(fired, 0);
    f.world.Step();
    EXPECT_EQ(fired, 1);
}

TEST(Routines, ZeroSecondWaitNeverFiresInTheStartingFrame) {
    Fixture f;
    int fired = 0;
    struct Starter : Component {
        int* fired;
        explicit Starter(int* p) : fired(p) {}
        void Update() override {
            // fired is still 0 when Update runs in the second frame, because the routine pass
            // comes later, so without begun a second routine would be started.
            if (*fired == 0 && !begun) {
                begun = true;
                StartCoroutine(*this, WaitSeconds(0, fired));
            }
        }
        bool begun = false;
    };
    GameObject::Create(f.world, "S")->AddComponent<Starter>(&fired);
    f.world.Step();  // Update starts it; the routine pass of the same frame must not fire it
    EXPECT_EQ(fired, 0);
    f.world.Step();
    EXPECT_EQ(fired, 1);
}

TEST(Routines, GameTimeStopsAtTimeScaleZeroButRealTimeDoesNot) {
    Fixture f;
    int game = 0, real = 0;
    f.world.set_timeScale(0);
    StartCoroutine(*f.host, WaitSeconds(1.0f, &game));
    StartCoroutine(*f.host, WaitRealtime(1.0f, &real));
    // Twice the frames that one second needs: the game-time wait stays at zero, and the real-time
    // one fires once.
    f.world.StepFrames(120);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
}

TEST(Routines, DeactivationStopsForGoodButDisablingTheHostDoesNot) {
    Fixture f;
    int count = 0;
    StartCoroutine(*f.host, Ticker(&count));
    f.host->set_enabled(false);
    f.world.Step();
    // One count from the start and one from the frame with the host disabled: the enabled flag
    // does not hold routines back.
    EXPECT_EQ(count, 2);
    f.host->gameObject().SetActive(false);
    f.world.Step();
    f.host->gameObject().SetActive(true);
    // Reactivation must not revive the routine, so the count stays at 2 through three more frames.
    f.world.StepFrames(3);
    EXPECT_EQ(count, 2);
}

TEST(Routines, DeactivatingAParentStopsTheRoutinesOfTheSubtree) {
    Fixture f;
    auto* child = GameObject::Create(f.world, "C", &f.host->transform());
    int count = 0;
    StartCoroutine(*child->AddComponent<Host>(), Ticker(&count));
    f.host->gameObject().SetActive(false);
    // No frame passes between off and on, so the deactivation itself has to stop the routine; a
    // check made once per frame would miss it.
    f.host->gameObject().SetActive(true);
    f.world.StepFrames(2);
    EXPECT_EQ(count, 1);
}

TEST(Routines, DestroyingTheHostObjectStopsThem) {
    Fixture f;
    int fired = 0;
    StartCoroutine(*f.host, WaitSeconds(0.5f, &fired));
    f.world.StepFrames(12);  // 0.2 s
    Destroy(&f.host->gameObject());
    // Far beyond the 0.3 s that were left of the wait, so a routine that survived its host would
    // have fired.
    f.world.StepFrames(60);
    EXPECT_EQ(fired, 0);
}

TEST(Routines, StartingOnAnInactiveObjectLogsAndNeverRuns) {
    Fixture f;
    LogCapture log;
    f.host->gameObject().SetActive(false);
    int count = 0;
    RoutineHandle h = StartCoroutine(*f.host, Ticker(&count));
    EXPECT_FALSE(h);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"Coroutine couldn't be started because the game object 'H' is inactive!"}));
}

namespace {
Routine Failing() {
    co_await NextFrame{};
    throw std::runtime_error("bad step");
}
Routine Child(std::vector<std::string>* trace) {
    trace->push_back("child start");
    co_await NextFrame{};
    trace->push_back("child end");
}
Routine Parent(std::vector<std::string>* trace) {
    trace->push_back("parent start");
    co_await Child(trace);
    trace->push_back("parent after child");
    try {
        // Failing throws only after its own one-frame wait, so the exception has to travel from a
        // later frame back to this await.
        co_await Failing();
    } catch (const std::exception& e) {
        trace->push_back(std::string("caught ") + e.what());
    }
}
}  // namespace

TEST(Routines, AnExceptionEndsTheRoutineWithOneErrorLine) {
    Fixture f;
    LogCapture log;
    StartCoroutine(*f.host, Failing());
    f.world.StepFrames(3);
    // The report names the type of the host, with "Coroutine" in the place of a handler. The two
    // further frames must not add a second line.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Exception in Pelmora.Host.Coroutine on 'H': bad step"}));
}

TEST(Routines, NestedRoutinesRunToTheirEndAndTheirExceptionsReachTheAwait) {
    Fixture f;
    LogCapture log;
    StartCoroutine(*f.host, Parent(&f.trace));
    EXPECT_EQ(f.trace, (std::vector<std::string>{"parent start", "child start"}));
    f.world.Step();
    // In one frame the child ends, the parent goes on and Failing runs up to its first wait. The
    // throw therefore comes in the next Step.
    EXPECT_EQ(f.trace.back(), "parent after child");
    f.world.Step();
    EXPECT_EQ(f.trace.back(), "caught bad step");
    // The parent caught the exception, so nothing may be logged.
    EXPECT_TRUE(log.Errors().empty());
}

namespace {
Routine Conditions(bool* flag, std::vector<std::string>* trace) {
    co_await WaitUntil([flag] { return *flag; });
    trace->push_back("until");
    co_await WaitWhile([flag] { return *flag; });
    trace->push_back("while");
    co_await WaitForEndOfFrame{};
    trace->push_back("eof");
}
struct LateMarker : Component {
    std::vector<std::string>* trace;
    explicit LateMarker(std::vector<std::string>* t) : trace(t) {}
    void LateUpdate() override { trace->push_back("late"); }
};
}  // namespace

TEST(Routines, ConditionsAreTestedOncePerFrameAndEndOfFrameComesAfterLateUpdate) {
    Fixture f;
    bool flag = false;
    StartCoroutine(*f.host, Conditions(&flag, &f.trace));
    f.world.StepFrames(2);
    EXPECT_TRUE(f.trace.empty());
    flag = true;
    f.world.Step();
    // The flag is still true, so the while-wait that follows in the routine keeps holding.
    EXPECT_EQ(f.trace, (std::vector<std::string>{"until"}));
    GameObject::Create(f.world, "L")->AddComponent<LateMarker>(&f.trace);
    f.trace.clear();
    flag = false;
    f.world.Step();  // start pass of the marker; while-wait ends; end-of-frame wait begun in the routine pass
    // "while" before "late" shows that the routine pass runs ahead of LateUpdate.
    EXPECT_EQ(f.trace, (std::vector<std::string>{"while", "late", "eof"}));
}

namespace {
// The delayed-call helpers hand a std::function over: moved into the wait inside the co_await.
Routine UntilMoved(std::function<bool()> pred, int* fired) {
    co_await WaitUntil{std::move(pred)};
    ++*fired;
}
}  // namespace

TEST(Routines, APredicateMovedIntoTheWaitIsKeptAliveUntilItHolds) {
    Fixture f;
    int fired = 0;
    auto flag = std::make_shared<bool>(false);
    // The lambda holds its own share of the flag, so the wait has to keep the moved predicate
    // intact over several frames to see the change.
    StartCoroutine(*f.host, UntilMoved([flag] { return *flag; }, &fired));
    f.world.StepFrames(3);
    EXPECT_EQ(fired, 0);
    *flag = true;
    f.world.Step();
    EXPECT_EQ(fired, 1);
}
