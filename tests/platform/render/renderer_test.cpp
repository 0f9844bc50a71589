/*
 * Covers the visible components: renderers with their materials, bounds and sorting, named layers,
 * particle systems and animators. Bounds and sorting are read straight after the setup, while
 * particles and animators are advanced by stepping the world for a chosen game time. Wrong use,
 * such as a bad index or an unknown state, is expected to be logged and otherwise ignored, so
 * those tests hold a LogCapture and compare its messages.
 */
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/render/animator.h"
#include "platform/render/layers.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sorting_group.h"
#include "platform/render/sprite_renderer.h"

using namespace engine;

namespace {

TEST(Renderer, MaterialAccessCopiesTheSharedMaterialOnceAndCopiesOfTheRendererMakeTheirOwn) {
    World world;
    auto shared = std::make_shared<Material>("Sprites/Default");
    GameObject* go = GameObject::Create(world, "Tool");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->set_sharedMaterial(shared);

    // The first call makes a private copy of the shared material and later calls return that same
    // copy, so colouring it leaves the shared one white.
    auto mine = sr->material();
    ASSERT_NE(mine, shared);
    EXPECT_EQ(sr->material(), mine);
    mine->set_color(Color::red());
    EXPECT_EQ(shared->color(), Color::white());

    GameObject* copy = Instantiate(*go);
    auto* csr = copy->GetComponent<SpriteRenderer>();
    EXPECT_EQ(csr->sharedMaterial(), mine);  // shares the original's instance until asked
    // Asking the cloned renderer makes a further copy, taken from the original's instance, which
    // is why it is already red.
    EXPECT_NE(csr->material(), mine);
    EXPECT_EQ(csr->material()->color(), Color::red());
}

TEST(Renderer, SpriteBoundsFollowPivotScaleAndPosition) {
    World world;
    auto* sr = GameObject::Create(world, "S")->AddComponent<SpriteRenderer>();
    EXPECT_EQ(sr->bounds().size(), Vector3::zero());  // no sprite: a point
    Sprite s("box", {2, 1});
    // A pivot at the corner puts the object's position at the lower left of the sprite. Scaled,
    // the 2x1 sprite is 4x3, so it runs from (1, 1) to (5, 4).
    s.pivot = {0, 0};
    sr->sprite = s;
    sr->transform().set_position({1, 1, 0});
    sr->transform().set_localScale({2, 3, 1});
    Bounds b = sr->bounds();
    EXPECT_EQ(b.min(), Vector3(1, 1, 0));
    EXPECT_EQ(b.max(), Vector3(5, 4, 0));
}

TEST(Renderer, SortingGroupOverridesTheRenderersBelowIt) {
    World world;
    // The layer list is shared by the whole process, so it is reset before use and again at the
    // end to keep "Front" out of later tests.
    SortingLayers::Reset();
    SortingLayers::Define("Front");
    GameObject* root = GameObject::Create(world, "Root");
    GameObject* child = GameObject::Create(world, "Child", &root->transform());
    auto* sr = child->AddComponent<SpriteRenderer>();
    sr->sortingLayerName = "Front";
    sr->sortingOrder = 7;
    // The key holds the layer's place in the list, then the order within it; "Front" comes after
    // the default layer, which is 0.
    EXPECT_EQ(EffectiveSorting(*child), (SortingKey{1, 7}));
    auto* group = root->AddComponent<SortingGroup>();
    group->sortingOrder = 50;
    // The group replaces both parts of the key, not just the order: its own default layer 0 wins
    // over the child's "Front". Disabling the group gives the child its own values back.
    EXPECT_EQ(EffectiveSorting(*child), (SortingKey{0, 50}));
    group->set_enabled(false);
    EXPECT_EQ(EffectiveSorting(*child), (SortingKey{1, 7}));
    SortingLayers::Reset();
}

TEST(Renderer, LinePointsAreSetByCodeAndOutOfRangeIsAnError) {
    World world;
    LogCapture log;
    auto* line = GameObject::Create(world, "Wire")->AddComponent<LineRenderer>();
    line->startWidth = line->endWidth = 0.2f;
    line->set_positionCount(3);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(2, {4, 2, 0});
    // With three points the valid indices are 0 to 2, so this call logs an error and does not
    // throw.
    line->SetPosition(3, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(2), Vector3(4, 2, 0));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"LineRenderer.SetPosition: index 3 out of bounds"});
    Bounds b = line->bounds();
    // Bounds are widened by half the line's width: 4 + 0.1 on the right and 0 - 0.1 at the bottom.
    EXPECT_NEAR(b.max().x, 4.1f, 1e-5f);
    EXPECT_NEAR(b.min().y, -0.1f, 1e-5f);
}

TEST(Renderer, MeshBoundsComeFromTheMeshFilter) {
    World world;
    GameObject* go = GameObject::Create(world, "Monster");
    auto* mr = go->AddComponent<MeshRenderer>();
    // Without a mesh the bounds fall back to a unit cube.
    EXPECT_EQ(mr->bounds().size(), Vector3(1, 1, 1));
    auto mesh = std::make_shared<Mesh>();
    // The arguments are centre and size, so moving the object to x 10 puts the world centre at
    // (10, 1, 0).
    mesh->bounds = Bounds({0, 1, 0}, {4, 2, 0});
    go->AddComponent<MeshFilter>()->sharedMesh = mesh;
    go->transform().set_position({10, 0, 0});
    EXPECT_EQ(mr->bounds().center, Vector3(10, 1, 0));
}

TEST(Layers, NamedLayersAndMasks) {
    EXPECT_EQ(Layers::NameToLayer("UI"), 5);
    ASSERT_TRUE(Layers::Define(8, "Monster"));
    EXPECT_EQ(Layers::NameToLayer("Monster"), 8);
    EXPECT_EQ(Layers::LayerToName(8), "Monster");
    EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
    // An unknown name adds no bit instead of failing the whole mask.
    EXPECT_EQ(Layers::GetMask({"Default", "Monster", "Nope"}), 1 | (1 << 8));
    // Each layer needs a bit in a 32-bit mask, so 31 is the highest number that can be defined.
    EXPECT_FALSE(Layers::Define(32, "Out"));
}

struct StoppedCounter : Component {
    int stopped = 0;
    void OnParticleSystemStopped() override { ++stopped; }
};

TEST(ParticleSystem, ANonLoopingSystemStopsAfterItsDurationAndParticlesLifetime) {
    World world;
    GameObject* go = GameObject::Create(world, "Fx");
    // Kept inactive while it is being set up, so that waking does not start playback before
    // playOnAwake is turned off.
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main.playOnAwake = false;
    ps->main.loop = false;
    ps->main.duration = 1;
    ps->main.startLifetime = 0.5f;
    ps->main.stopAction = ParticleSystemStopAction::Callback;
    auto* counter = go->AddComponent<StoppedCounter>();
    go->SetActive(true);
    EXPECT_FALSE(ps->isPlaying());

    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    world.StepSeconds(1.0f);
    // Emission ends at 1 second, but particles born just before that live 0.5 seconds longer, so
    // the system counts as playing until 1.5.
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // the last particles still live
    world.StepSeconds(0.5f);
    EXPECT_TRUE(ps->isStopped());
    world.Step();
    // The extra step leaves room for the callback to be delivered, and the count shows that it
    // comes once.
    EXPECT_EQ(counter->stopped, 1);
}

TEST(ParticleSystem, StopAndClearStopsAtOnceAndChildrenFollow) {
    World world;
    GameObject* go = GameObject::Create(world, "Fx");
    auto* ps = go->AddComponent<ParticleSystem>();  // plays on awake
    auto* child = GameObject::Create(world, "Sparks", &go->transform())->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    // The first argument extends the call to child systems. Clearing removes the live particles as
    // well, so both systems are stopped without waiting for lifetimes to run out.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_TRUE(child->isStopped());
    ps->Play(false);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    // One start came from waking and one from the explicit Play.
    EXPECT_EQ(ps->playCount(), 2);
}

TEST(Animator, ParametersAndStatesComeFromTheController) {
    World world;
    LogCapture log;
    auto controller = std::make_shared<RuntimeAnimatorController>();
    controller->animationClips = {std::make_shared<AnimationClip>(AnimationClip{"Idle", 1, true}),
                                  std::make_shared<AnimationClip>(AnimationClip{"Scrub", 2, false})};
    // The values after the type are the float, integer and boolean defaults; only the one matching
    // the type matters.
    controller->parameters = {{"isOn", AnimatorControllerParameterType::Bool, 0, 0, true},
                              {"speed", AnimatorControllerParameterType::Float, 1.5f, 0, false}};
    auto* anim = GameObject::Create(world, "Scrubber")->AddComponent<Animator>();
    anim->set_runtimeAnimatorController(controller);
    // The first clip in the list is the starting state.
    EXPECT_EQ(anim->currentStateName(), "Idle");
    EXPECT_TRUE(anim->GetBool("isOn"));
    EXPECT_FLOAT_EQ(anim->GetFloat("speed"), 1.5f);
    anim->SetBool("isOn", false);
    EXPECT_FALSE(anim->GetBool("isOn"));
    anim->SetInteger("isOn", 3);  // wrong type
    anim->Play("Scrub");
    world.StepSeconds(1.0f);
    // One second into the two-second clip is half way.
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-4f);
    anim->Play("Missing");
    // A failed Play leaves the current state as it was and only logs a warning.
    EXPECT_EQ(anim->currentStateName(), "Scrub");
    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{"Parameter 'isOn' does not exist.", "Animator.Play: state 'Missing' not found."}));
}

// Receives the clip events of its object's Animator and writes them down.
class ClipEventLog : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> calls;
    void ReceiveAnimationEvent(const std::string& functionName) override {
        calls.push_back(functionName);
    }
};

TEST(Animator, ClipEventsCallTheirFunctionOnTheObjectOncePerPassInTimeOrder) {
    World world;
    // The events are listed out of time order on purpose for the check: they must still fire as
    // Begin, Mid, End.
    auto once = std::make_shared<AnimationClip>(AnimationClip{"Pour", 1, false, {{1.0f, "End"}, {0, "Begin"}, {0.5f, "Mid"}}});
    auto loop = std::make_shared<AnimationClip>(AnimationClip{"Spin", 0.5f, true, {{0.25f, "Tick"}}});
    auto controller = std::make_shared<RuntimeAnimatorController>();
    controller->animationClips = {once, loop};
    GameObject* go = GameObject::Create(world, "Pot");
    auto* events = go->AddComponent<ClipEventLog>();
    auto* anim = go->AddComponent<Animator>();
    anim->set_runtimeAnimatorController(controller);

    world.Step(0.1f);
    // An event at time 0 fires in the first step and is not skipped as already passed.
    EXPECT_EQ(events->calls, std::vector<std::string>{"Begin"});
    world.StepSeconds(1.5f);  // past the end: each event of a clip that plays once fires once
    EXPECT_EQ(events->calls, (std::vector<std::string>{"Begin", "Mid", "End"}));

    events->calls.clear();
    anim->Play("Spin");
    // The clip lasts 0.5 seconds, so its event at 0.25 falls at 0.25 and 0.75 of this second.
    world.StepSeconds(1.0f);  // two loops
    EXPECT_EQ(events->calls, (std::vector<std::string>{"Tick", "Tick"}));

    events->calls.clear();
    events->set_enabled(false);  // a disabled receiver hears nothing
    world.StepSeconds(1.0f);
    EXPECT_TRUE(events->calls.empty());
}

}  // namespace
