// The skeleton components in a world: when they advance, how they are built, copied, skinned and
// followed, and what happens when a handler destroys its own skeleton.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/mesh_renderer.h"
#include "platform/skeleton/bone_follower.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/skeleton/skeleton_system.h"
#include "tests/platform/skeleton/skeleton_test_support.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace skeleton_test;

// Names the suite. The monster, its data and the log capture come from the base fixture, new for
// each test.
class SkeletonComponentTest : public SkeletonWorld {};

TEST_F(SkeletonComponentTest, AdvancesOnlyWhileItsObjectIsActiveAndItIsEnabled) {
    engine::GameObject* parent = engine::GameObject::Create(world, "Level");
    // Without this parent the second case could not switch the monster off through the object
    // above it.
    monsterObject->transform().SetParent(&parent->transform());
    struct Case {
        const char* name;
        // Each case turns its own switch back on before it ends, so the next one starts with
        // everything running.
        std::function<void(bool)> run;  // false: stop it, true: let it run again
    };
    const Case cases[] = {
        {"object inactive", [&](bool on) { monsterObject->SetActive(on); }},
        {"parent inactive", [&](bool on) { parent->SetActive(on); }},
        {"component disabled", [&](bool on) { monster->set_enabled(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto entry = State().SetAnimation(0, "step_1", false);
        int completions = 0;
        entry->Complete += [&](spine::TrackEntry&) { ++completions; };
        Frames(30);
        c.run(false);
        // One more second would finish "step_1" if time went on, so the unchanged 0.5 s and the
        // zero completions show that the skeleton really stood still.
        Frames(60);
        EXPECT_NEAR(entry->TrackTime(), 0.5f, 1e-4f);
        EXPECT_EQ(completions, 0);
        c.run(true);
        // The remaining 0.5 s completes the entry. Stopping neither restarts it nor makes up for
        // the time missed.
        Frames(30);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(SkeletonComponentTest, StartingAnimationPlaysOnceDataIsGivenEvenAfterWaking) {
    // Added to an active object, the component wakes before content gives it its data.
    engine::GameObject* go = engine::GameObject::Create(world, "Claw");
    auto* claw = go->AddComponent<spine::SkeletonAnimation>();
    EXPECT_FALSE(claw->IsValid());
    claw->skeletonDataAsset = data;
    claw->startingAnimation = "idle";
    claw->startingLoop = true;

    Frames(1);

    ASSERT_TRUE(claw->IsValid());
    auto current = claw->AnimationState().GetCurrent(0);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->Animation().Name(), "idle");
    EXPECT_TRUE(current->Loop());
    // Building the skeleton, starting the animation and the first advance all fall into one frame,
    // so the track time is already one step and not 0.
    EXPECT_NEAR(current->TrackTime(), kDt, 1e-6f);
}

TEST_F(SkeletonComponentTest, WithoutDataEveryAnimationIsMissing) {
    engine::GameObject* go = engine::GameObject::Create(world, "Empty");
    auto* empty = go->AddComponent<spine::SkeletonAnimation>();
    // The state can be asked for without any data. It then knows no animations, so the caller gets
    // null and a log line.
    EXPECT_EQ(empty->AnimationState().SetAnimation(0, "idle", true), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre("Animation not found: idle"));
    Frames(2);  // updating an empty skeleton is harmless
    EXPECT_EQ(empty->Skeleton().FindBone("root"), nullptr);
}

TEST_F(SkeletonComponentTest, CopiesOfATemplateEachHaveTheirOwnStateAndFollowers) {
    engine::GameObject* tmpl = world.CreateTemplate("Tool");
    auto* skel = tmpl->AddComponent<spine::SkeletonAnimation>();
    skel->skeletonDataAsset = data;
    skel->startingAnimation = "idle";
    skel->startingLoop = true;
    skel->timeScale = 2;
    engine::GameObject* tip = engine::GameObject::Create(world, "Tip", &tmpl->transform());
    auto* follower = tip->AddComponent<spine::BoneFollower>();
    // This points at the template's own skeleton. A copy that kept the pointer as it is would
    // follow the template.
    follower->skeletonRenderer = skel;
    follower->boneName = "head";

    engine::GameObject* a = engine::Instantiate(*tmpl);
    engine::GameObject* b = engine::Instantiate(*tmpl);
    auto* skelA = a->GetComponent<spine::SkeletonAnimation>();
    auto* skelB = b->GetComponent<spine::SkeletonAnimation>();
    // Set before the copy's first frame. The starting animation "idle" must not replace it later,
    // which the check after 15 frames confirms.
    skelA->AnimationState().SetAnimation(0, "step_1", false);
    Frames(15);

    EXPECT_EQ(skelA->AnimationState().GetCurrent(0)->Animation().Name(), "step_1");
    EXPECT_EQ(skelB->AnimationState().GetCurrent(0)->Animation().Name(), "idle");
    // 15 frames at twice the speed are 15 / 60 * 2 = 0.5 s.
    EXPECT_NEAR(skelB->AnimationState().GetCurrent(0)->TrackTime(), 0.5f, 1e-4f) << "time scale 2 was copied";
    auto* followerA = a->GetComponentInChildren<spine::BoneFollower>();
    // The reference was moved over to the skeleton inside the same copy.
    EXPECT_EQ(followerA->skeletonRenderer.get(), skelA);
}

TEST_F(SkeletonComponentTest, AHandlerMayDestroyItsOwnSkeletonAtOnce) {
    // A second skeleton shows that destroying one during the update neither stops nor skips the
    // others.
    engine::GameObject* otherObject = engine::GameObject::Create(world, "Other");
    auto* other = otherObject->AddComponent<spine::SkeletonAnimation>();
    other->skeletonDataAsset = data;
    auto otherEntry = other->AnimationState().SetAnimation(0, "step_1", false);

    auto entry = State().SetAnimation(0, "step_2", false);
    bool laterEventSeen = false;
    entry->Event += [&](spine::TrackEntry&, const spine::Event& e) {
        // The object goes away while its own entry is still delivering events. monsterObject and
        // monster must not be used from here on.
        if (e.Name == "a") engine::DestroyImmediate(monsterObject);
        else laterEventSeen = true;
    };

    // "a" comes at 0.1 s. 40 frames are about 0.67 s, long enough for "b" (0.25) and "c" (0.4) to
    // show up if the state still ran.
    Frames(40);

    EXPECT_FALSE(laterEventSeen) << "a destroyed skeleton's state is gone with it";
    EXPECT_NEAR(otherEntry->TrackTime(), 40 * kDt, 1e-4f) << "other skeletons go on";
    // Only the other skeleton is still registered.
    EXPECT_EQ(world.System<spine::SkeletonSystem>().Count(), 1u);
}

TEST_F(SkeletonComponentTest, SkinsShowOnceTheSlotsAreBackInTheSetupPose) {
    spine::Skeleton& skeleton = monster->Skeleton();
    EXPECT_EQ(skeleton.FindSlot("body")->Attachment(), "body");

    EXPECT_TRUE(skeleton.SetSkin("blue"));
    // Choosing a skin does not touch what the slots show at that moment. A caller who wants to see
    // it has to reset the slots as well.
    EXPECT_EQ(skeleton.FindSlot("body")->Attachment(), "body");
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(skeleton.FindSlot("body")->Attachment(), "body_blue");
    EXPECT_EQ(skeleton.FindSlot("face")->Attachment(), "face") << "slots the skin leaves keep their own";

    EXPECT_FALSE(skeleton.SetSkin("red"));
    EXPECT_THAT(log.Errors(), ElementsAre("Skin not found: red"));
    // A failed SetSkin leaves the earlier skin in place.
    EXPECT_EQ(skeleton.Skin()->Name(), "blue");

    engine::GameObject* go = engine::GameObject::Create(world, "Blue");
    auto* blue = go->AddComponent<spine::SkeletonAnimation>();
    blue->skeletonDataAsset = data;
    // Has to be set before the skeleton is first asked for, since no frame is stepped here: the
    // call below already finds the skeleton built, with the skin showing.
    blue->initialSkinName = "blue";
    EXPECT_EQ(blue->Skeleton().FindSlot("body")->Attachment(), "body_blue");
}

TEST_F(SkeletonComponentTest, BoneFollowerStaysOnItsBone) {
    monsterObject->transform().set_position({10, 5, 0});
    engine::GameObject* go = engine::GameObject::Create(world, "Hat");
    auto* follower = go->AddComponent<spine::BoneFollower>();
    follower->skeletonRenderer = monster;
    follower->boneName = "hat";  // head (0, 2), then (1, 0) along it; turned 90 degrees

    Frames(1);
    // Object (10, 5) plus head (0, 2) plus hat (1, 0) gives (11, 7). The hat's own turn of 90
    // degrees does not move it, only the follower's rotation shows it.
    EXPECT_EQ(go->transform().position(), engine::Vector3(11, 7, 0));
    EXPECT_NEAR(go->transform().eulerAngles().z, 90, 1e-3f);

    monsterObject->transform().set_position({0, 0, 0});
    // The follower catches up when a frame is stepped, not at the moment the object is moved.
    Frames(1);
    EXPECT_EQ(go->transform().position(), engine::Vector3(1, 2, 0));

    EXPECT_FALSE(follower->SetBone("tail"));
    follower->boneName = "tail";
    Frames(3);
    // SetBone and three frames with the same wrong name give one line between them, so a bad name
    // does not fill the log.
    EXPECT_THAT(log.Errors(), ElementsAre("Bone not found: tail")) << "said once";
    // With no bone to follow, the object stays where it last was.
    EXPECT_EQ(go->transform().position(), engine::Vector3(1, 2, 0));
}

TEST_F(SkeletonComponentTest, WorldSkeletonIsAMeshRendererOfItsObject) {
    monster->sortingOrder = 5;
    // Looked up by the base type, so drawing code can find skeletons without knowing about them,
    // and the order set through the skeleton is the one it reads.
    auto renderers = monsterObject->GetComponentsInChildren<engine::MeshRenderer>();
    ASSERT_EQ(renderers.size(), 1u);
    EXPECT_EQ(renderers[0]->sortingOrder, 5);
}

TEST_F(SkeletonComponentTest, UiSkeletonKeepsABuiltSkeletonUnlessForced) {
    engine::GameObject* tile = engine::GameObject::Create(world, "Thumbnail");
    auto* thumb = tile->AddComponent<spine::SkeletonGraphic>();
    thumb->skeletonDataAsset = data;
    // Nothing is built yet, so even the unforced call builds the skeleton.
    thumb->Initialize(false);
    ASSERT_TRUE(thumb->IsValid());
    auto idle = thumb->AnimationState().SetAnimation(0, "idle", true);

    auto other = std::make_shared<spine::SkeletonData>("other");
    other->AddAnimation("wave", 1);
    thumb->skeletonDataAsset = other;
    thumb->Initialize(false);
    // The data asset has changed, but the running entry is the same one as before. Swapping the
    // asset alone has no effect.
    EXPECT_EQ(thumb->AnimationState().GetCurrent(0), idle) << "already built: kept";

    thumb->Initialize(true);
    // A forced build makes a new state, so whatever was playing is gone and has to be set again.
    EXPECT_EQ(thumb->AnimationState().GetCurrent(0), nullptr);
    // "wave" exists only in the second data, so getting an entry proves that the new asset is in
    // use.
    EXPECT_TRUE(thumb->AnimationState().SetAnimation(0, "wave", true));
    Frames(30);
    EXPECT_NEAR(thumb->AnimationState().GetCurrent(0)->TrackTime(), 0.5f, 1e-4f);
}

}  // namespace
