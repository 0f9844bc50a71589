// The world's clock, current-world stack, main-thread queue, randomness, type names, log sink
// and the raw pointer.
#include <gtest/gtest.h>

#include <thread>

#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"

using namespace engine;

namespace Framework {
// The two types are empty because the type-name test uses nothing but their names and their
// namespace.
struct Invoker {};
template <class T>
struct SceneSingleton {};
}  // namespace Framework

TEST(Time, GameTimeScalesRealTimeDoesNotAndNowFollowsRealTime) {
    WorldSettings s;
    s.startLocalTime = 1000;
    s.utcOffsetSeconds = 3600;
    World world(s);
    world.StepFrames(60);
    EXPECT_NEAR(world.time(), 1.0, 1e-5);
    world.set_timeScale(0.5f);
    // These 60 frames add 0.5 s of game time but a full second of real time, hence 1.5 and 2.0.
    world.StepFrames(60);
    EXPECT_NEAR(world.time(), 1.5, 1e-5);
    EXPECT_NEAR(world.unscaledTime(), 2.0, 1e-5);
    EXPECT_FLOAT_EQ(world.deltaTime(), 0.5f / 60.0f);
    EXPECT_EQ(world.frameCount(), 120);
    // The local clock is the start value plus real time, 1000 + 2. UTC is that less the offset of
    // 3600, and may go below zero.
    EXPECT_NEAR(world.NowLocalSeconds(), 1002.0, 1e-5);
    EXPECT_NEAR(world.NowUtcSeconds(), 1002.0 - 3600, 1e-5);
    // A negative scale is clamped to zero, so game time can stop but not run backwards.
    world.set_timeScale(-3);
    EXPECT_EQ(world.timeScale(), 0.0f);
}

TEST(Time, StepHelpers) {
    World world;
    world.StepSeconds(1.0f);
    EXPECT_EQ(world.frameCount(), 60);
    int n = 0;
    // The condition is tested before the first step as well as after each one, so five tests take
    // four frames: 60 becomes 64.
    EXPECT_TRUE(world.StepUntil([&] { return ++n == 5; }, 1.0f));
    EXPECT_EQ(world.frameCount(), 64);
    // The time limit of 0.5 s is 30 frames, after which the call gives up and returns false.
    EXPECT_FALSE(world.StepUntil([] { return false; }, 0.5f));
    EXPECT_EQ(world.frameCount(), 94);
}

TEST(WorldStack, CurrentIsTheMostRecentLiveWorld) {
    World a;
    EXPECT_EQ(&World::Current(), &a);
    {
        World b;
        EXPECT_EQ(&World::Current(), &b);
        // Create without a world uses the current one, so the object lands in the inner world's
        // scene.
        EXPECT_EQ(GameObject::Create("X")->scene(), b.activeScene());
    }
    // The inner world left the stack when its block ended, which makes the outer one current
    // again.
    EXPECT_EQ(&World::Current(), &a);
}

TEST(MainThread, PostedWorkRunsAtTheStartOfTheNextStepBeforeTheStartPass) {
    struct StartMark : Component {
        std::vector<std::string>* out;
        explicit StartMark(std::vector<std::string>* o) : out(o) {}
        void Start() override { out->push_back("start"); }
    };
    World world;
    std::vector<std::string> out;
    // Adding the component does not call Start. That waits for a start pass inside a step, which
    // is why the list is still empty before Step.
    GameObject::Create(world, "A")->AddComponent<StartMark>(&out);
    bool offMain = true;
    std::thread t([&] {
        offMain = !world.IsMainThread();
        // The other thread only queues the work. The list itself is changed inside Step on the
        // main thread, so it needs no lock.
        for (int i = 0; i < 100; ++i) world.PostToMainThread([&out] { out.push_back("posted"); });
    });
    // Joining first makes sure that all 100 items are queued before the step and that offMain can
    // be read without a race.
    t.join();
    EXPECT_TRUE(offMain);
    EXPECT_TRUE(world.IsMainThread());
    EXPECT_TRUE(out.empty());
    world.Step();
    // 100 posted entries and one "start", which has to come last.
    ASSERT_EQ(out.size(), 101u);
    EXPECT_EQ(out.front(), "posted");
    EXPECT_EQ(out.back(), "start");
}

TEST(Random, TheWorldSeedMakesRunsRepeatable) {
    // Each call makes a fresh world with the given seed and mixes float and integer draws, so both
    // kinds must repeat for the lists to match.
    auto draw = [](uint64_t seed) {
        WorldSettings s;
        s.randomSeed = seed;
        World w(s);
        std::vector<float> v;
        for (int i = 0; i < 5; ++i) v.push_back(Random::Range(0.0f, 10.0f) + static_cast<float>(Random::Range(0, 3)));
        return v;
    };
    EXPECT_EQ(draw(7), draw(7));
    EXPECT_NE(draw(7), draw(8));
    World w;
    for (int i = 0; i < 100; ++i) {
        int r = Random::Range(2, 5);
        // The integer range leaves out its upper bound: 2, 3 or 4, but not 5.
        EXPECT_TRUE(r >= 2 && r < 5);
        float v = Random::value();
        EXPECT_TRUE(v >= 0 && v <= 1);
    }
    // An empty range gives back its lower bound.
    EXPECT_EQ(Random::Range(3, 3), 3);
}

TEST(TypeNames, NamespacesBecomeDotsTemplateArgumentsKeepTheirText) {
    EXPECT_EQ(TypeFullName<Framework::Invoker>(), "Framework.Invoker");
    EXPECT_EQ(TypeShortName<Framework::Invoker>(), "Invoker");
    EXPECT_EQ(TypeFullName<Framework::SceneSingleton<Framework::Invoker>>(),
              "Framework.SceneSingleton<Framework::Invoker>");
    // The short name must be cut at the last separator before the "<". Cutting at the last one of
    // all would leave "Invoker>".
    EXPECT_EQ(TypeShortName<Framework::SceneSingleton<Framework::Invoker>>(), "SceneSingleton<Framework::Invoker>");
    EXPECT_EQ(TypeFullName<int>(), "int");
}

TEST(LogSinkTest, CapturesLevelsListenersAndManyThreads) {
    LogCapture log;
    std::vector<LogLine> heard;
    int id = LogSink::AddListener([&](const LogLine& l) { heard.push_back(l); });
    Debug::Log("a");
    Debug::LogWarning("b");
    Debug::LogError("c");
    Debug::LogException(std::runtime_error("d"));
    LogSink::RemoveListener(id);
    Debug::Log("after");
    // "after" was logged once the listener was gone, so it heard four lines, while the capture
    // goes on recording.
    EXPECT_EQ(heard.size(), 4u);
    // An exception counts as an error and carries its own prefix.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"c", "[Exception] d"}));
    EXPECT_EQ(log.Warnings(), (std::vector<std::string>{"b"}));
    EXPECT_TRUE(log.Contains("after"));
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 250; ++i) Debug::Log("x");
        });
    for (auto& t : threads) t.join();
    // Four threads of 250 lines each. The exact total shows that no line was lost to a race.
    EXPECT_EQ(log.Count("x"), 1000u);
}

TEST(InputTest, APressIsDownForExactlyOneFrameAndATapGivesDownThenUp) {
    World world;
    PointerDriver::Press({100, 200});
    PointerDriver::Release();
    // The driver already stands at released, while Input keeps its old state until a step takes
    // the events over.
    EXPECT_TRUE(PointerDriver::IsDown() == false);
    EXPECT_FALSE(Input::GetMouseButton(0));
    world.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, Touch::Began);
    // The release was made in the same frame as the press but is held back to this one, otherwise
    // a quick tap would never be seen as down.
    world.Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, Touch::Ended);
    // An ended touch stays listed for the frame in which it ends, and is gone in the next.
    world.Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
}

TEST(InputTest, MovesAndTheSecondFingerFollowMultiTouch) {
    World world;
    PointerDriver::Press({0, 0});
    world.Step();
    PointerDriver::Move({5, 5});
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, Touch::Moved);
    // No move was made since the last step, so the finger is reported as stationary.
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, Touch::Stationary);
    PointerDriver::PressSecond({50, 50});
    world.Step();
    EXPECT_EQ(Input::touchCount(), 2);
    // The switch acts at once, without a step: the second finger is hidden and finger 0 stays.
    Input::set_multiTouchEnabled(false);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
}

TEST(InputTest, InputSystemsRunRightAfterThePointerUpdates) {
    struct Watcher : WorldSystem {
        explicit Watcher(World&) {}
        int downs = 0;
        void OnPhase(FramePhase p) override {
            // OnPhase is called for other phases of the frame too. Without the phase test one
            // press could be counted several times.
            if (p == FramePhase::Input && Input::GetMouseButtonDown(0)) ++downs;
        }
    };
    World world;
    auto& w = world.System<Watcher>();
    PointerDriver::Press({1, 1});
    world.StepFrames(3);
    // The pointer stays pressed for all three frames, but the down flag holds in the first alone.
    EXPECT_EQ(w.downs, 1);
}
