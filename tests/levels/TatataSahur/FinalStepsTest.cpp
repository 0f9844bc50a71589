// The closing steps of TatataSahur (the lid, the final step) and of Capuchino (the final dance,
// built on TatataSahur's final step): their animations by the bonus answer and their times.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/ui_particle.h"
#include "src/levels/Capuchino/Step7/DanceStep.h"
#include "src/levels/TatataSahur/Step_6/AddLidStep.h"
#include "src/levels/TatataSahur/Step_7/LastStep.h"
#include "tests/levels/LevelStepsWorld.h"

namespace {

using namespace Pelmora::TatataSahur;

using ClosingSteps = level_test::LevelStepsWorld;

class Lid : public ClosingSteps, public ::testing::WithParamInterface<bool> {};

TEST_P(Lid, TheClawPlaysTheLidByTheAnswerAndTheLidLandsSevenTenthsOfASecondIn) {
    const bool watched = GetParam();
    // The two clips differ in length, so the time measured at the end also shows which one the
    // step waited for: 2.0 s when watched, 1.5 s when declined.
    data->AddAnimation(Step6::AddLidStep::ADS_ANIMATION, 2.0f);
    data->AddAnimation(Step6::AddLidStep::NO_ADS_ANIMATION, 1.5f);
    kit().Step<Step6::AddLidStep>("Lid")->_adsStep = Offer(watched);
    kit().Step<road_test::ProbeStep>("After");
    Play();
    EXPECT_EQ(Track0(), watched ? "step_12_1" : "step_12_2");
    EXPECT_EQ(Plays(ESound::SFX_Claw_Move), 1);
    // Counted after Play, so vibrations from the start of the level do not matter. At 60 frames a
    // second, 41 frames make 0.683 s and the 42nd reaches 0.7 s, which pins the vibration to a
    // single frame.
    const size_t vibrations = device.Vibrations().size();
    Frames(41);
    EXPECT_EQ(device.Vibrations().size(), vibrations);
    Frames(1);  // 0.7 s
    EXPECT_EQ(device.Vibrations().size(), vibrations + 1);
    ASSERT_TRUE(world.StepUntil([&] { return stepEvents == 2; }, 3));
    // The claw's sound marks the start, because the step plays it together with the animation.
    EXPECT_NEAR(engine::Time::time() - TimeOfPlay(ESound::SFX_Claw_Move), watched ? 2.0f : 1.5f, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Answers, Lid, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Watched" : "Declined"; });

// A level's final step, by the answer: the animation it loops, the sound it loops, when it ends.
struct FinalCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits,
    // as gtest demands.
    const char* name;
    // Adds the level's own final step to the kit and hands it the offer. It must run before Play.
    std::function<Pelmora::StepController*(content::LevelKit&, Pelmora::AdsStep*)> make;
    bool watched;
    const char* animation;
    ESound sound;
    float seconds;
};
// gtest finds this by argument lookup and prints the case's name on a failure instead of the bytes
// of the struct.
void PrintTo(const FinalCase& c, std::ostream* os) { *os << c.name; }

Pelmora::StepController* MakeLastStep(content::LevelKit& kit, Pelmora::AdsStep* offer) {
    auto* last = kit.Step<Step7::LastStep>("Final");
    last->_adsStep = offer;
    last->_confetti = kit.Object("Canvas/Confetti")->AddComponent<engine::UIParticle>();
    return last;
}

// Uses the same confetti path as MakeLastStep, so one test body can look the particle up for
// either level.
Pelmora::StepController* MakeDanceStep(content::LevelKit& kit, Pelmora::AdsStep* offer) {
    auto* dance = kit.Step<Pelmora::Capuchino::Step7::DanceStep>("Final");
    dance->_adsStep = offer;
    dance->_confetti = kit.Object("Canvas/Confetti")->AddComponent<engine::UIParticle>();
    return dance;
}

class FinalStep : public ClosingSteps, public ::testing::WithParamInterface<FinalCase> {};

TEST_P(FinalStep, LoopsTheAnimationOfTheAnswerWithItsSoundAndEndsTheLevelOnTime) {
    const FinalCase& c = GetParam();
    // Both levels' clips are present in each case, so a step that picks the wrong one shows up as
    // a wrong name on track 0.
    for (const char* name : {"final_1", "final_2", "final1", "final2"}) data->AddAnimation(name, 1.5f);
    c.make(kit(), Offer(c.watched));
    Play();
    EXPECT_TRUE(Live<engine::UIParticle>("Canvas/Confetti")->isPlaying());
    EXPECT_EQ(Plays(ESound::SFX_Confetti), 1);
    ASSERT_EQ(Plays(c.sound), 1);
    EXPECT_TRUE(audio.plays.back().loop);
    EXPECT_EQ(Track0(), c.animation);
    EXPECT_TRUE(monster()->AnimationState().GetCurrent(0)->Loop());

    // Adding 0.5 rounds to the nearest frame before the cast truncates: 9.5 s gives 570.5 and so
    // 570. The level must still be running after 569 frames and complete on the next.
    const int frames = static_cast<int>(c.seconds * 60 + 0.5f);
    Frames(frames - 1);
    EXPECT_FALSE(LevelComplete());
    EXPECT_EQ(Stops(c.sound), 0);
    Frames(1);
    EXPECT_TRUE(LevelComplete());
    EXPECT_EQ(Stops(c.sound), 1);
    // Two more seconds outlast a whole 1.5 s clip, so an animation that did not loop would have
    // run out.
    Frames(120);
    EXPECT_EQ(Track0(), c.animation);  // it keeps looping
}

// The sound and the time depend on the level, the animation on the answer too. The names differ by
// an underscore: "final_2" in TatataSahur, "final2" in Capuchino.
INSTANTIATE_TEST_SUITE_P(
    Levels, FinalStep,
    ::testing::Values(FinalCase{"TatataSahurWatched", MakeLastStep, true, "final_2", ESound::SFX_Tatata_Final, 5},
                      FinalCase{"TatataSahurDeclined", MakeLastStep, false, "final_1", ESound::SFX_Tatata_Final, 5},
                      FinalCase{"CapuchinoWatched", MakeDanceStep, true, "final2", ESound::SFX_Capuchino, 9.5f},
                      FinalCase{"CapuchinoDeclined", MakeDanceStep, false, "final1", ESound::SFX_Capuchino, 9.5f}),
    [](const ::testing::TestParamInfo<FinalCase>& info) { return std::string(info.param.name); });

}  // namespace
