/*
 * Runs delayed calls, two components built on callbacks and the scene coroutines against a
 * simulated world whose clock moves only when a test steps it. The fixture owns that world, a host
 * component on which the coroutines run, and a counter raised by the closures it hands out. A test
 * schedules work on the host, steps frames or seconds, then compares the counter before and after
 * the moment at which the call is due. With sixty steps to the second, a frame count gives an
 * exact deadline.
 */
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/render/particle_system.h"
#include "src/framework/DelayedCall/AutoInvokeWithDelay.h"
#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/framework/DelayedCall/ParticleSystemCallback.h"
#include "src/framework/Helper/SceneUtils.h"

namespace {

using Framework::DelayedCallExtension;

struct Host : engine::Component {};

class DelayedCallTest : public ::testing::Test {
protected:
    // Must stay above host: members are initialised in order of declaration, and host's
    // initialiser already creates an object in this world.
    engine::World world;
    Host* host = engine::GameObject::Create(world, "Host")->AddComponent<Host>();
    int calls = 0;
    // The closure keeps a pointer to the fixture, so every copy raises the same counter, and two
    // pending calls made from it add two.
    std::function<void()> Count() {
        return [this] { ++calls; };
    }
    static constexpr float dt = 1.0f / 60.0f;
};

TEST_F(DelayedCallTest, AZeroDelayRunsOnALaterFrameNeverInsideTheCall) {
    DelayedCallExtension::InvokeDelay(*host, 0, Count());
    // A negative delay behaves like zero: both calls wait for the next step, which takes the
    // counter from 0 to 2 at once.
    DelayedCallExtension::InvokeDelay(*host, -1, Count());
    EXPECT_EQ(calls, 0);
    world.Step(dt);
    EXPECT_EQ(calls, 2);
}

TEST_F(DelayedCallTest, GameTimeStopsAtTimeScaleZeroButRealTimeGoesOn) {
    int realtime = 0;
    world.set_timeScale(0);
    DelayedCallExtension::InvokeDelay(*host, 1, Count());
    DelayedCallExtension::InvokeDelayRealtime(*host, 1, [&] { ++realtime; });
    // 59 frames are about 0.983 s, just short of the one second asked for; the sixtieth frame
    // completes it.
    world.StepFrames(59, dt);
    EXPECT_EQ(realtime, 0);
    world.Step(dt);
    EXPECT_EQ(realtime, 1);
    // Five more seconds at scale zero add nothing to the game-time delay, so its full second is
    // still ahead when the scale returns to 1.
    world.StepSeconds(5, dt);
    EXPECT_EQ(calls, 0);
    world.set_timeScale(1);
    // Slightly more than one second, so the check does not depend on the exact frame in which the
    // delay ends.
    world.StepSeconds(1.05f, dt);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, OneSecondIsSixtyFramesAtSixtyHertz) {
    DelayedCallExtension::InvokeDelay(*host, 1, Count());
    world.StepFrames(59, dt);
    EXPECT_EQ(calls, 0);
    // Here the exact frame does matter: sixty float steps of 1/60 must count as one full second,
    // and a rounding loss would move the call to frame 61.
    world.Step(dt);
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayedCallTest, DestroyingTheHostsObjectMidWayDropsTheCall) {
    DelayedCallExtension::InvokeDelay(*host, 0.5f, Count());
    world.StepSeconds(0.2f, dt);
    // About 0.3 s of the delay is left at this point, and the second stepped afterwards would be
    // ample for the call if it had survived its host.
    engine::Destroy(&host->gameObject());
    world.StepSeconds(1, dt);
    EXPECT_EQ(calls, 0);
}

TEST_F(DelayedCallTest, DeactivatingDropsTheCallButDisablingTheHostDoesNot) {
    auto* other = engine::GameObject::Create(world, "Other")->AddComponent<Host>();
    int disabledHostCalls = 0;
    DelayedCallExtension::InvokeDelay(*host, 0.5f, Count());
    DelayedCallExtension::InvokeDelay(*other, 0.5f, [&] { ++disabledHostCalls; });
    world.Step(dt);
    host->gameObject().SetActive(false);
    other->set_enabled(false);
    world.StepSeconds(0.1f, dt);
    // Reactivating before the deadline tells a dropped call from a paused one: a paused call would
    // resume and run within the next second.
    host->gameObject().SetActive(true);
    world.StepSeconds(1, dt);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(disabledHostCalls, 1);
}

TEST_F(DelayedCallTest, AnInactiveHostCannotStartACall) {
    host->gameObject().SetActive(false);
    // The capture has to exist before the failing start, which reports through the log and a false
    // result instead of throwing.
    engine::LogCapture log;
    EXPECT_FALSE(DelayedCallExtension::InvokeDelay(*host, 0.1f, Count()));
    world.StepSeconds(1, dt);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Coroutine couldn't be started because the game object 'Host' is inactive!"});
}

TEST_F(DelayedCallTest, FrameAndConditionVariants) {
    // Zero frames means no wait at all, unlike a zero delay in InvokeDelay, which leaves the call
    // to a later frame.
    DelayedCallExtension::InvokeDelayFrame(*host, 0, Count());
    EXPECT_EQ(calls, 1);  // inside the call
    DelayedCallExtension::InvokeDelayFrame(*host, 2, Count());
    // With a wait of two frames the first step must leave the counter at 1, and the second brings
    // it to 2.
    world.Step(dt);
    EXPECT_EQ(calls, 1);
    world.Step(dt);
    EXPECT_EQ(calls, 2);

    bool ready = false;
    DelayedCallExtension::InvokeDelayUntil(*host, [&] { return ready; }, Count());
    world.StepFrames(3, dt);
    EXPECT_EQ(calls, 2);
    // Setting the flag runs nothing by itself; the condition is seen to be true during the next
    // step, and the action follows in that same step.
    ready = true;
    world.Step(dt);
    EXPECT_EQ(calls, 3);
    DelayedCallExtension::InvokeDelay(*host, 0, nullptr);  // no action: nothing to call
    world.Step(dt);
}

TEST_F(DelayedCallTest, AFailingActionIsLoggedAndOthersGoOn) {
    engine::LogCapture log;
    // The throwing action is scheduled first, so the counter reaching 1 shows that its exception
    // did not stop the call behind it.
    DelayedCallExtension::InvokeDelay(*host, 0, [] { throw std::runtime_error("bad action"); });
    DelayedCallExtension::InvokeDelay(*host, 0, Count());
    world.Step(dt);
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("bad action"), std::string::npos);
}

TEST_F(DelayedCallTest, AutoInvokeWithDelayInvokesOncePerEnabling) {
    auto* go = engine::GameObject::Create(world, "Auto");
    // Inactive while the component is added and set up, so the delay and the clock choice are in
    // place before the enabling that starts the wait.
    go->SetActive(false);
    auto* autoInvoke = go->AddComponent<Framework::AutoInvokeWithDelay>();
    autoInvoke->_delay = 0.5f;
    autoInvoke->_useRealtime = true;
    autoInvoke->OnInvoke.Add(Count());
    // With game time frozen, the call can come due only if the component really waits in real
    // time.
    world.set_timeScale(0);
    go->SetActive(true);
    world.StepSeconds(0.6f, dt);
    EXPECT_EQ(calls, 1);
    autoInvoke->set_enabled(false);
    autoInvoke->set_enabled(true);
    autoInvoke->set_enabled(false);
    // Disabling does not cancel a wait that has begun, so both enablings deliver and the counter
    // goes from 1 to 3.
    autoInvoke->set_enabled(true);  // two pending calls
    world.StepSeconds(0.6f, dt);
    EXPECT_EQ(calls, 3);

    engine::Ref<engine::GameObject> ref(go);
    // The component's own method is bound as a listener, so the next delayed invoke destroys the
    // object; the weak reference then tests false.
    autoInvoke->OnInvoke.Add(engine::Action<>::Bind(autoInvoke, &Framework::AutoInvokeWithDelay::DestroySelf));
    autoInvoke->set_enabled(false);
    autoInvoke->set_enabled(true);
    world.StepSeconds(0.6f, dt);
    EXPECT_FALSE(ref);
}

TEST_F(DelayedCallTest, ParticleSystemCallbackForwardsStoppedOncePerEnabling) {
    auto* go = engine::GameObject::Create(world, "Sparks");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 0.1f;
    // Emission of 0.1 s plus a particle life of 0.1 s ends the effect after about 0.2 s, well
    // inside the 0.5 s stepped below.
    ps->main.startLifetime = 0.1f;
    ps->main.stopAction = engine::ParticleSystemStopAction::Callback;
    auto* callback = go->AddComponent<Framework::ParticleSystemCallback>();
    EXPECT_EQ(callback->ParticleSystem(), ps);
    int stopped = 0, triggers = 0;
    callback->EventOnParticleSystemStopped.Add([&] { ++stopped; });
    callback->EventOnParticleTrigger.Add([&] { ++triggers; });
    std::vector<std::string> hits;
    callback->EventOnParticleCollision.Add([&](engine::GameObject& other) { hits.push_back(other.name()); });

    callback->OnParticleSystemStopped();
    // The second stop within one enabling is swallowed; disabling and enabling again arms the
    // forwarding once more.
    callback->OnParticleSystemStopped();
    EXPECT_EQ(stopped, 1);
    callback->set_enabled(false);
    callback->set_enabled(true);
    ps->Play();
    world.StepSeconds(0.5f, dt);  // the system stops by itself and calls back
    EXPECT_EQ(stopped, 2);

    // Without the constraint a stop is forwarded even though this enabling has already delivered
    // one, so the count moves from 2 to 3.
    callback->_constrainOnStoppedTriggerOneTime = false;
    callback->OnParticleSystemStopped();
    EXPECT_EQ(stopped, 3);
    callback->OnParticleTrigger();
    callback->OnParticleCollision(*go);
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(hits, std::vector<std::string>{"Sparks"});
}

TEST_F(DelayedCallTest, SceneUtilsLoadsAndUnloadsThenCallsBack) {
    world.RegisterScene("Game", [](engine::World& w, engine::Scene&) { engine::GameObject::Create(w, "InGame"); });
    int loaded = 0, unloaded = 0;
    engine::StartCoroutine(*host, Framework::SceneUtils::CRLoadSceneAsync("Game", true, true, [&] { ++loaded; }));
    // The number of frames a load takes is not fixed, so the test steps until the callback has
    // run, within a limit.
    EXPECT_TRUE(world.StepUntil([&] { return loaded == 1; }, 2, dt));
    ASSERT_NE(world.GetSceneByName("Game"), nullptr);
    EXPECT_EQ(world.activeScene(), world.GetSceneByName("Game"));
    EXPECT_NE(engine::GameObject::Find("Host"), nullptr);  // additive: the first scene stays

    engine::StartCoroutine(*host, Framework::SceneUtils::CRUnloadSceneAsync("Game", [&] { ++unloaded; }));
    EXPECT_TRUE(world.StepUntil([&] { return unloaded == 1; }, 2, dt));
    EXPECT_EQ(engine::GameObject::Find("InGame"), nullptr);

    engine::LogCapture log;
    engine::StartCoroutine(*host, Framework::SceneUtils::CRUnloadSceneAsync("", [&] { ++unloaded; }));
    // Checked without a step: the coroutine logs the bad name and ends while it is being started,
    // and the callback is left out.
    EXPECT_EQ(unloaded, 1);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Invalid sceneName: "});
    engine::StartCoroutine(*host, Framework::SceneUtils::CRUnloadSceneAsync("NotLoaded", [&] { ++unloaded; }));
    EXPECT_EQ(unloaded, 2);  // not loaded: calls back at once
}

}  // namespace
