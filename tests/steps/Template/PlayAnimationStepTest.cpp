// PlayAnimationStep and AnimationStepWithAds: when the animation plays, its cues, the idle after
// it and the completion; the bonus and no-bonus names chosen by an earlier offer's answer.
#include "src/steps/Template/AnimationStepWithAds.h"
#include "src/steps/Template/AskForAdsStep.h"
#include "src/steps/Template/PlayAnimationStep.h"
#include "tests/steps/Template/TemplateWorld.h"

namespace template_test {

using Pelmora::AnimationStepWithAds;
using Pelmora::PlayAnimationStep;

// Builds a cue timed from the start of the animation. At 60 frames a second, 0.25 is heard on
// frame 15.
Pelmora::PlaySoundData Cue(const char* sound, float after) {
    Pelmora::PlaySoundData c;
    c.PlayAfter = after;
    c.SoundPlayConfig.SoundName = sound;
    return c;
}
// The 0 passed as the time plays no part once IsPlayByEvent is set: the test below hears nothing
// from this cue in the first 15 frames, only after "hello" at 0.5 s.
Pelmora::PlaySoundData EventCue(const char* sound, const char* event) {
    Pelmora::PlaySoundData c = Cue(sound, 0);
    c.IsPlayByEvent = true;
    c.EventName = event;
    return c;
}

class PlayAnimationStepTest : public TemplateWorld {
protected:
    // The event sits halfway through the 1 s animation, so the timed cue, the event cue and the
    // end fall on frames 15, 30 and 60.
    void SetUp() override {
        TemplateWorld::SetUp();
        data->AddAnimation("wave", 1.0f).AddEvent(0.5f, "hello");
        data->AddAnimation("happy_idle", 2.0f);
    }
    // Sets up the template's step, not a live one, so a test may still change the returned step
    // until Play() copies the level. Without the bar the item index is -1, as no button starts the
    // step.
    PlayAnimationStep* Wave(bool withBar) {
        auto* step = kit().Step<PlayAnimationStep>("Wave");
        step->_isPlayIntro = withBar;
        step->_isShowItemBarWhenStart = withBar;
        step->_itemIndex = withBar ? 0 : -1;
        step->_animationName = "wave";
        step->_mixDuration = 0.1f;
        step->_idleAnimationName = "happy_idle";
        step->_idleMixDuration = 0.3f;
        step->_soundDatas = {Cue("SFX_Bee", 0.25f), EventCue("SFX_Minion", "hello")};
        kit().Step<road_test::ProbeStep>("Next");
        return step;
    }
};

TEST_F(PlayAnimationStepTest, WithoutTheBarItPlaysAtOnceWithItsCuesThenLoopsTheIdleAndCompletes) {
    Wave(false);
    Play();
    EXPECT_EQ(Track0(), "wave");
    spine::TrackEntryPtr wave = monster()->AnimationState().GetCurrent(0);
    EXPECT_FLOAT_EQ(wave->MixDuration(), 0.1f);
    EXPECT_FALSE(wave->Loop());

    Frames(15);
    EXPECT_EQ(audio.PlayedNames(), std::vector<std::string>{"SFX_Bee"});
    Frames(15);
    EXPECT_EQ(audio.PlayedNames(), (std::vector<std::string>{"SFX_Bee", "SFX_Minion"}));
    // Half of the animation is still to come, so the step must not have completed yet.
    EXPECT_EQ(stepEvents, 0);
    Frames(30);
    EXPECT_EQ(stepEvents, 1);
    EXPECT_EQ(Track0(), "happy_idle");
    spine::TrackEntryPtr idle = monster()->AnimationState().GetCurrent(0);
    EXPECT_TRUE(idle->Loop());
    EXPECT_FLOAT_EQ(idle->MixDuration(), 0.3f);

    // Destroying the step stops the sounds its cues name.
    engine::DestroyImmediate(Live("Steps/Wave"));
    // The list is compared whole, so it also proves that nothing was stopped before the step was
    // destroyed.
    EXPECT_EQ(audio.stops, (std::vector<ESound>{ESound::SFX_Bee, ESound::SFX_Minion}));
}

TEST_F(PlayAnimationStepTest, WithTheBarItWaitsForTheTap) {
    Wave(true);
    Play();
    Frames(60);
    EXPECT_EQ(Track0(), "idle");
    TapItem(0);
    EXPECT_EQ(Track0(), "wave");
    // One frame more than the animation's 60.
    Frames(61);
    EXPECT_EQ(stepEvents, 1);
}

// With no idle to replace it, the finished entry stays on track 0. It does not loop, so its
// animation time holds at the 1 s end.
TEST_F(PlayAnimationStepTest, WithoutAnIdleTheMonsterStaysOnTheLastFrame) {
    Wave(false)->_idleAnimationName.clear();
    Play();
    Frames(61);
    EXPECT_EQ(stepEvents, 1);
    spine::TrackEntryPtr last = monster()->AnimationState().GetCurrent(0);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->Animation().Name(), "wave");
    EXPECT_FLOAT_EQ(last->AnimationTime(), 1.0f);
}

TEST_F(PlayAnimationStepTest, AnEmptyAnimationNameAsksTheSkeletonForNothingAndCompletes) {
    Wave(false)->_animationName.clear();
    Play();
    // No frame has run since Play(), so the step completed inside its own start.
    EXPECT_EQ(stepEvents, 1);
    EXPECT_FALSE(log.Contains("Animation not found"));
    EXPECT_EQ(Track0(), "happy_idle");
}

// The bonus names by the earlier offer's answer, and the final step's loop of the chosen one.
struct WithAdsCase {
    const char* name;
    bool watch;
    bool isFinal;
    const char* played;
    const char* afterwards;  // looping
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of its
// raw bytes.
void PrintTo(const WithAdsCase& c, std::ostream* os) { *os << c.name; }

class AnimationStepWithAdsTest : public TemplateWorld, public ::testing::WithParamInterface<WithAdsCase> {};

TEST_P(AnimationStepWithAdsTest, PlaysTheNameOfTheAnswer) {
    const WithAdsCase& c = GetParam();
    data->AddAnimation("final_2", 1.0f);
    data->AddAnimation("final_1", 1.0f);
    data->AddAnimation("rest", 1.0f);
    auto* offer = kit().Step<Pelmora::AskForAdsStep>("Offer");
    offer->_adsPanel = kit().AdPanel();
    auto* final = kit().Step<AnimationStepWithAds>("Final");
    final->_isShowItemBarWhenStart = false;
    final->_adsStep = offer;
    final->_animationNameWithAds = "final_2";
    final->_animationNameNoAds = "final_1";
    final->_idleAnimationName = "rest";
    // The idle name is set in all four cases, yet a final step ignores it and loops the animation
    // it chose.
    final->_isFinalStep = c.isFinal;
    kit().Step<road_test::ProbeStep>("After");
    Play();
    Frames(31 + 121);
    TapUI(c.watch ? "Canvas/AdPanel/Watch" : "Canvas/AdPanel/Decline");

    EXPECT_EQ(Track0(), c.played);
    Frames(61);
    // One completion from the offer and one from the animation step; the probe step after them
    // adds none.
    EXPECT_EQ(stepEvents, 2);
    EXPECT_EQ(Track0(), c.afterwards);
    // In the final cases the name is the same before and after, so only the loop flag tells a
    // restarted animation from one held on its last frame.
    EXPECT_TRUE(monster()->AnimationState().GetCurrent(0)->Loop());
    Frames(61);
    EXPECT_EQ(stepEvents, 2);  // the loop's ends complete nothing more
}

// Both answers are crossed with both kinds of step. DeclinedFinal, for example, taps Decline,
// plays final_1 once, then expects final_1 looping and not "rest".
INSTANTIATE_TEST_SUITE_P(
    Template, AnimationStepWithAdsTest,
    ::testing::Values(WithAdsCase{"Watched", true, false, "final_2", "rest"},
                      WithAdsCase{"Declined", false, false, "final_1", "rest"},
                      WithAdsCase{"WatchedFinal", true, true, "final_2", "final_2"},
                      WithAdsCase{"DeclinedFinal", false, true, "final_1", "final_1"}),
    [](const ::testing::TestParamInfo<WithAdsCase>& info) { return std::string(info.param.name); });

}  // namespace template_test
