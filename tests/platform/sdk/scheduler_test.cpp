/*
 * Steps a fresh engine world frame by frame and checks when, in what order and on which thread the
 * callbacks given to its scheduler run. Each test takes the scheduler by reference out of its own
 * world, so the reference is good only while that world lives. The callbacks write into locals
 * captured by reference, and the checks read those locals once Step has returned.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/sdk/sdk.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

TEST(CallbackScheduler, DelayZeroRunsNextFrameAndOneSecondIsSixtyFrames) {
    engine::World world;
    auto& s = sdk::SdkSystem::Of(world).scheduler;
    std::vector<int64_t> ranAt;
    s.After(0, [&] { ranAt.push_back(world.frameCount()); });
    s.After(1.0, [&] { ranAt.push_back(world.frameCount()); });
    const int64_t start = world.frameCount();
    for (int i = 0; i < 70; ++i) world.Step(kDt);
    ASSERT_EQ(ranAt.size(), 2u);
    EXPECT_EQ(ranAt[0] - start, 1);
    // 60 steps of 1/60 s make up the 1 s delay. The loop's ten further frames would show a second
    // run in the size check.
    EXPECT_EQ(ranAt[1] - start, 60);
}

TEST(CallbackScheduler, CallbacksScheduledWhileDeliveringWaitForTheNextFrame) {
    engine::World world;
    auto& s = sdk::SdkSystem::Of(world).scheduler;
    std::vector<std::string> order;
    s.After(0.5, [&] { order.push_back("late"); });
    s.After(0, [&] {
        order.push_back("first");
        s.After(0, [&] { order.push_back("chained"); });
    });
    s.After(0, [&] { order.push_back("second"); });
    world.Step(kDt);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    world.Step(kDt);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "chained"}));
    // Two frames have passed since "late" was scheduled, so another half second is sure to reach
    // its 0.5 s.
    world.StepSeconds(0.5f, kDt);
    EXPECT_EQ(order.back(), "late");
}

TEST(CallbackScheduler, BackgroundDeliveryRunsOffTheMainThreadBeforeTheFrameGoesOn) {
    engine::World world;
    auto& s = sdk::SdkSystem::Of(world).scheduler;
    // onMain starts true so that only the callback can make it false. Both flags are plain bools
    // written on another thread, so reading them relies on Step having waited.
    bool onMain = true, ran = false;
    s.After(0, [&] {
        onMain = world.IsMainThread();
        ran = true;
    }, sdk::Delivery::BackgroundThread);
    world.Step(kDt);
    EXPECT_TRUE(ran);  // the frame waited for it
    EXPECT_FALSE(onMain);
}

TEST(CallbackScheduler, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    // Declared before the world, so the capture is destroyed after it.
    engine::LogCapture log;
    engine::World world;
    auto& s = sdk::SdkSystem::Of(world).scheduler;
    bool after = false;
    s.After(0, [] { throw std::runtime_error("boom"); });
    s.After(0, [] { throw std::runtime_error("boom off main"); }, sdk::Delivery::BackgroundThread);
    s.After(0, [&] { after = true; });
    world.Step(kDt);
    EXPECT_TRUE(after);
    // The log keeps the order of scheduling even though the second exception is thrown on another
    // thread.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"[Exception] boom", "[Exception] boom off main"}));
}

}  // namespace
