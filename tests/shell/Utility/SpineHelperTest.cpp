// SpineHelper on a world skeleton and on a UI thumbnail, stepped at 60 frames a second.
#include "src/shell/Utility/SpineHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Plays short animations through SpineHelper on two components that share one skeleton, a world
// animation and a UI graphic, and checks entries, listeners, skins and track times. The fixture
// builds the skeleton first and then hands it to both components. Tests start an animation, attach
// actions to the returned entry, advance the world with Frames and read back what was heard or
// where the track stands. Time moves only through those fixed steps, so frame counts convert
// directly to seconds: 30 frames are half a second.
constexpr float kDt = 1.0f / 60.0f;

class SpineHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        data->AddBone("root", {0, 0});
        data->AddSlot("body", "root", "body");
        data->AddSkin("gold").SetAttachment("body", "body_gold");
        data->AddAnimation("idle", 1.0f);
        // The one-second length and the event times 0.3, 0.6 and 0.8 fix the order expected later:
        // sound, end, sound, then completion.
        data->AddAnimation("step_1", 1.0f).AddEvent(0.3f, "sound").AddEvent(0.6f, "end").AddEvent(0.8f, "sound");
        monster = engine::GameObject::Create(world, "Monster")->AddComponent<spine::SkeletonAnimation>();
        monster->skeletonDataAsset = data;
        thumb = engine::GameObject::Create(world, "Thumbnail")->AddComponent<spine::SkeletonGraphic>();
        thumb->skeletonDataAsset = data;
        // Initialised by hand, and only after the data asset is set, since the skeleton is built
        // from that asset.
        thumb->Initialize(false);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kDt);
    }

    engine::LogCapture log;
    engine::World world;
    std::shared_ptr<spine::SkeletonData> data = std::make_shared<spine::SkeletonData>("monster");
    spine::SkeletonAnimation* monster = nullptr;
    spine::SkeletonGraphic* thumb = nullptr;
};

TEST_F(SpineHelperTest, ChainedActionsHearEventsThenEveryCompletionInOrder) {
    std::vector<std::string> calls;
    auto entry = SpineHelper::SetAnimation(monster, "step_1");
    // Each helper returns the entry it was given, which is what lets the calls nest. The innermost
    // runs first, so the event action is attached before "done 1", and that before "done 2".
    auto same = SpineHelper::OnComplete(
        SpineHelper::OnComplete(SpineHelper::OnEvent(entry, [&](const std::string& e) { calls.push_back(e); }),
                                [&] { calls.push_back("done 1"); }),
        [&] { calls.push_back("done 2"); });
    // Attached after the general event action, so it is heard second at each "sound" and stays
    // silent at "end".
    SpineHelper::OnSoundEvent(entry, [&] { calls.push_back("sound only"); });
    EXPECT_EQ(same, entry);
    EXPECT_FALSE(entry->Loop());

    Frames(60);

    EXPECT_THAT(calls, ElementsAre("sound", "sound only", "end", "sound", "sound only", "done 1", "done 2"));
}

TEST_F(SpineHelperTest, LoopingEntryRunsItsCompletionActionEveryLoop) {
    int loops = 0;
    SpineHelper::OnComplete(SpineHelper::SetAnimation(monster, "idle", true), [&] { ++loops; });
    // 150 frames are 2.5 seconds, so a one-second loop completes at 1 and 2 and is halfway through
    // its third pass.
    Frames(150);
    EXPECT_EQ(loops, 2);
}

TEST_F(SpineHelperTest, AddAnimationQueuesBehindTheCurrentOne) {
    auto once = SpineHelper::SetAnimation(monster, "step_1");
    auto next = SpineHelper::AddAnimation(monster, "idle", true);
    // One second is exactly the length of step_1, so the queued animation has already taken over
    // on the last of these frames.
    Frames(60);
    EXPECT_EQ(monster->AnimationState().GetCurrent(0), next);
    EXPECT_TRUE(next->Loop());
    EXPECT_TRUE(once->IsEnded());
}

TEST_F(SpineHelperTest, MissingAnimationOrSkeletonGivesNoEntryAndChainingOnNothingDoesNothing) {
    auto entry = SpineHelper::SetAnimation(monster, "step_9");
    EXPECT_EQ(entry, nullptr);
    // The null entry passes through both helpers, so a chain needs no check after a failed start.
    EXPECT_EQ(SpineHelper::OnEvent(SpineHelper::OnComplete(entry, [] {}), [](const std::string&) {}), nullptr);
    EXPECT_EQ(SpineHelper::OnSoundEvent(nullptr, [] {}), nullptr);
    EXPECT_EQ(SpineHelper::AddAnimation(thumb, "step_9"), nullptr);
    // The cast picks the overload, as a bare nullptr would fit both component types. A missing
    // skeleton logs nothing: the two errors below come from the two step_9 calls.
    EXPECT_EQ(SpineHelper::SetAnimation(static_cast<spine::SkeletonAnimation*>(nullptr), "idle"), nullptr);
    EXPECT_THAT(log.Errors(), ElementsAre("Animation not found: step_9", "Animation not found: step_9"));
}

TEST_F(SpineHelperTest, DurationsAndSkins) {
    EXPECT_FLOAT_EQ(SpineHelper::GetAnimationDuration(monster, "step_1"), 1.0f);
    // Asking the length of an unknown animation gives 0 and, unlike starting one, logs no error.
    EXPECT_FLOAT_EQ(SpineHelper::GetAnimationDuration(thumb, "nope"), 0.0f);
    EXPECT_THAT(log.Errors(), IsEmpty());

    SpineHelper::SetSkin(monster, "gold");
    SpineHelper::SetSkin(thumb, "gold");
    EXPECT_EQ(monster->Skeleton().FindSlot("body")->Attachment(), "body_gold");
    EXPECT_EQ(thumb->Skeleton().FindSlot("body")->Attachment(), "body_gold");
}

TEST_F(SpineHelperTest, ThumbnailPlaysPausesAndResumes) {
    EXPECT_FALSE(SpineHelper::IsPlayingAnimation(thumb, "idle")) << "no tracks yet";
    EXPECT_FLOAT_EQ(SpineHelper::Pause(thumb), 0.0f) << "nothing on track 0";

    SpineHelper::SetAnimation(thumb, "idle", true);
    EXPECT_TRUE(SpineHelper::IsPlayingAnimation(thumb, "idle"));
    // Names are compared with case.
    EXPECT_FALSE(SpineHelper::IsPlayingAnimation(thumb, "Idle"));
    Frames(30);

    float pausedAt = SpineHelper::Pause(thumb);
    // Thirty float additions of 1/60 gather rounding error, hence the tolerance.
    EXPECT_NEAR(pausedAt, 0.5f, 1e-4f);
    Frames(30);
    EXPECT_FLOAT_EQ(thumb->AnimationState().GetCurrent(0)->TrackTime(), pausedAt);

    // A time passed to Resume replaces the paused one: the track goes from 0.5 back to 0.1, and
    // six frames later stands at 0.2.
    EXPECT_FLOAT_EQ(SpineHelper::Resume(thumb, 0.1f), 0.1f);
    Frames(6);
    EXPECT_NEAR(SpineHelper::Pause(thumb), 0.2f, 1e-4f);
    // Without a time, Resume carries on from where Pause left the track, so six more frames reach
    // 0.3.
    EXPECT_NEAR(SpineHelper::Resume(thumb), 0.2f, 1e-4f);
    Frames(6);
    EXPECT_NEAR(thumb->AnimationState().GetCurrent(0)->TrackTime(), 0.3f, 1e-4f);
}

}  // namespace
