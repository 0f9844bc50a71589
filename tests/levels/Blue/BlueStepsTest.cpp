// The Blue level's steps: the dryer's vibrations every 0.15 of progress and its one switch to the
// idle, its finish with the ice and "water_end", the wipe's closing idle, the claw behind the offer
// and its single start, the ice pieces one at a time onto free points, and the closing animation.
#include "content/kit/ScratchLayer.h"
#include "src/levels/Blue/Step2/DryerStep.h"
#include "src/levels/Blue/Step3/WipeWaterStep.h"
#include "src/levels/Blue/Step4/ClawStep.h"
#include "src/levels/Blue/Step5/AttachIceStep.h"
#include "src/levels/Blue/Step5/ClawDecorStep.h"
#include "tests/levels/LevelStepsWorld.h"

namespace level_test {
namespace {

using road_test::kDt;
using engine::Vector2;
using engine::Vector3;
using namespace Pelmora::Blue;

// Base for the tests of this level's steps. They read `stepEvents` as the number of steps
// completed so far; an intro probe and an answered offer add one each before the step under test,
// so the expected counts start from 1 or 2 where those are used. MonsterAt() is read again after
// each wait, because several steps move the monster and hold back their completion until it has
// arrived.
class BlueStepsTest : public LevelStepsWorld {
protected:
    Vector3 MonsterAt() const { return monster()->transform().position(); }
};

// ---- DryerStep ----

class DryerTest : public BlueStepsTest {
protected:
    // Builds the level, plays it, passes the intro and taps the dryer's item, so each test starts
    // with the dryer out and the monster moved aside. The pointers kept at the end are looked up
    // after Play() and are the ones the tests act on.
    void SetUp() override {
        BlueStepsTest::SetUp();
        AddAnimations({"dry", "idle_dry", Step2::DryerStep::kWaterEnd}, 1.0f);
        auto* step = kit().Step<Step2::DryerStep>("Dryer");
        step->_isPlayIntro = true;
        step->_itemIndex = 0;
        step->_draggableItem = kit().Tool("Tools/Dryer", {3, -6, 0});
        step->_effect = kit().Object("Tools/Dryer/HotAir", {3, -5, 0}, false);
        step->_iceObj = kit().Object("Monster/Ice", {0, 0, 0});
        engine::GameObject* wet = content::BuildScratchLayer(world, kit().monster()->transform(), "Wet", {0, 0, 0}, {1, 1});
        step->_scratchHandlers = {wet->GetComponent<Pelmora::ScratchHandler>()};
        step->_scratchingAnimation = "dry";
        step->_idleAnimation = "idle_dry";
        auto* water = kit().Object("Monster/Water", {0, 1, 0})->AddComponent<engine::SpriteRenderer>();
        // Starts fully transparent. The progress test expects the alpha to follow the reading, so
        // 0.5 of progress gives an alpha of 0.5.
        water->set_color({1, 1, 1, 0});
        step->_waters = {water};
        step->_defaultCharPos = {0, 2, 0};
        step->_moveCharPos = {-1, 2, 0};
        kit().Step<road_test::ProbeStep>("Next");
        Play();
        // The ice was built active, so this shows that the step hides it at the start. It comes
        // back when the drying is done.
        EXPECT_FALSE(Live("Monster/Ice")->activeSelf());
        IntroThenTap(0);
        // Just over half a second, enough for the monster to reach x -1 before a test begins.
        Frames(31);
        dryer = Live<Pelmora::DraggableItem>("Tools/Dryer");
        layer = Live<Pelmora::ScratchHandler>("Monster/Wet");
        step_ = Live<Step2::DryerStep>("Steps/Dryer");
    }
    // The layer reports these readings, as rubbing would.
    void Report(const std::vector<float>& readings) {
        // Raises the layer's event directly, without rubbing. That lets a test choose exact
        // readings, including jumps and falls.
        for (float p : readings) layer->OnScratchProgressChanged.Invoke(p);
    }
    Pelmora::DraggableItem* dryer = nullptr;
    Pelmora::ScratchHandler* layer = nullptr;
    Step2::DryerStep* step_ = nullptr;
};

// The pick-up starts the animation, the hot air and the looped sound together; the drop ends the
// air and the sound.
TEST_F(DryerTest, TheMonsterStepsAsideAndTheHotAirBlowsOnlyWhileTheDryerIsHeld) {
    EXPECT_NEAR(MonsterAt().x, -1, 1e-4f);
    Grab(*dryer);
    EXPECT_EQ(Track0(), "dry");
    EXPECT_TRUE(Live("Tools/Dryer/HotAir")->activeSelf());
    EXPECT_TRUE(PlayedLooped(ESound::SFX_Dryer));
    gestures.Release();
    EXPECT_FALSE(Live("Tools/Dryer/HotAir")->activeSelf());
    EXPECT_EQ(Stops(ESound::SFX_Dryer), 1);
    EXPECT_EQ(Track0(), "dry");  // the drop leaves the animation as it is
}

// One run of progress readings and what it should cause. The expected vibrations are listed by
// reading and not by count, so a case also fixes which reading sets them off.
struct ProgressCase {
    const char* name;
    std::vector<float> readings;
    std::vector<float> vibratedAt;  // the readings that vibrated
    // Whether the idle has replaced the drying animation after the last reading.
    bool idle;
};

// Fifty readings from 0.02 to 1.0. Dividing by 50 rounds to the same float as the literal, for
// example 8 / 50 and 0.16f, so the expected list can be compared exactly.
std::vector<float> SmallSteps() {
    std::vector<float> steps;
    for (int i = 1; i <= 50; ++i) steps.push_back(static_cast<float>(i) / 50);
    return steps;
}

class DryerProgressTest : public DryerTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(DryerProgressTest, ProgressVibratesEveryFifteenHundredthsAboveTheLastVibrationAndSwitchesToTheIdleOnce) {
    const ProgressCase& c = GetParam();
    Grab(*dryer);
    const size_t before = device.Vibrations().size();
    std::vector<float> vibratedAt;
    for (float p : c.readings) {
        // The count is taken again before each reading, so that a vibration can be matched to the
        // reading that caused it.
        const size_t n = device.Vibrations().size();
        Report({p});
        if (device.Vibrations().size() > n) vibratedAt.push_back(p);
        EXPECT_FLOAT_EQ(Live<engine::SpriteRenderer>("Monster/Water")->color().a, p);
    }
    EXPECT_EQ(vibratedAt, c.vibratedAt);
    // `vibratedAt` holds a reading once however often it vibrated. Comparing the totals as well
    // catches two vibrations for one reading.
    EXPECT_EQ(device.Vibrations().size() - before, c.vibratedAt.size());
    EXPECT_EQ(step_->isPlayIdleAnim(), c.idle);
    EXPECT_EQ(Track0(), c.idle ? "idle_dry" : "dry");
    if (!c.idle) return;
    // Later pick-ups keep the idle.
    gestures.Release();
    Frames(40);
    // In the test above a pick-up starts "dry"; after the switch it has to leave "idle_dry" in
    // place.
    Grab(*dryer);
    EXPECT_EQ(Track0(), "idle_dry");
}

// In small steps 0.14 is too low and 0.16 vibrates; the next one then needs 0.31, so 0.30 passes
// silently and 0.32 vibrates. A jump to 0.9 vibrates once although it spans six steps of 0.15. In
// the last case the mark stays at 0.5 through the fall to 0.2, so 0.6 is only 0.1 above it and
// 0.66 is the next to count. Between them the cases put the switch to the idle above 0.66 and no
// higher than 0.9.
INSTANTIATE_TEST_SUITE_P(
    Blue, DryerProgressTest,
    ::testing::Values(ProgressCase{"FromZeroToOneInSmallSteps", SmallSteps(), {0.16f, 0.32f, 0.48f, 0.64f, 0.8f, 0.96f}, true},
                      ProgressCase{"UnderTheStep", {0.1f, 0.14f}, {}, false},
                      ProgressCase{"OneJump", {0.9f}, {0.9f}, true},
                      ProgressCase{"AFallDoesNotLowerTheMark", {0.5f, 0.2f, 0.6f, 0.66f}, {0.5f, 0.66f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DryerTest, DroppedDryTheDryerSlidesOutTheMonsterComesBackAndTheIcePrecedesWaterEnd) {
    Grab(*dryer);
    Frames(3);
    // Clears the layer in code instead of by rubbing. The assertion ends the test here if the
    // layer is not clean, as the checks below are about a drop after finished work.
    layer->EraseImmediately();
    layer->DoScratch({-1, 2, 0}, 1);
    ASSERT_TRUE(layer->IsClean());
    Frames(1);
    gestures.Release();
    EXPECT_FALSE(dryer->enabled());
    // The way back takes 30 frames, checked halfway and at the end. The ice and "water_end" are
    // expected only once the monster is at x 0.
    Frames(15);
    EXPECT_GT(MonsterAt().x, -1);  // on its way home
    Frames(15);
    EXPECT_NEAR(MonsterAt().x, 0, 1e-4f);
    EXPECT_TRUE(Live("Monster/Ice")->activeSelf());
    EXPECT_EQ(Track0(), Step2::DryerStep::kWaterEnd);
    EXPECT_EQ(stepEvents, 0);  // it completes when "water_end" ends
    // "water_end" lasts 1.0 s, so 61 frames carry it past its end.
    Frames(61);
    EXPECT_EQ(stepEvents, 1);
    EXPECT_EQ(Track0(), "idle_dry");
    EXPECT_TRUE(Looping());
}

// ---- WipeWaterStep ----

TEST_F(BlueStepsTest, TheWipeCompletesFirstThenLoopsIdleTwoAndFadesTheWater) {
    AddAnimations({"wipe"}, 1.0f);
    data->AddAnimation("next", 1.0f);
    // Twice as long as the other clips here, so the idle is easily still running when it is
    // checked.
    AddAnimations({Step3::WipeWaterStep::kIdleAnimation}, 2.0f);
    auto* step = kit().Step<Step3::WipeWaterStep>("Wipe");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_draggableItem = kit().Tool("Tools/Towel", {3, -6, 0});
    engine::GameObject* drops = content::BuildScratchLayer(world, kit().monster()->transform(), "Drops", {0, 0, 0}, {1, 1});
    step->_scratchHandlers = {drops->GetComponent<Pelmora::ScratchHandler>()};
    step->_scratchingAnimation = "wipe";
    step->_waterSr = kit().Object("Monster/Water", {0, 1, 0})->AddComponent<engine::SpriteRenderer>();
    auto* next = kit().Step<road_test::ProbeStep>("Next");
    // The probe puts its own animation on track 0 when it starts. If the wipe set its idle before
    // completing, "next" would replace it and the check of track 0 below would fail.
    next->onStart = [](road_test::ProbeStep& s) { s.monsterSpine()->AnimationState().SetAnimation(0, "next", false); };
    Play();
    IntroThenTap(0);
    Frames(31);
    auto* towel = Live<Pelmora::DraggableItem>("Tools/Towel");
    auto* layer = Live<Pelmora::ScratchHandler>("Monster/Drops");
    Grab(*towel);
    // The same shortcut as in the dryer's test: hold the tool for a moment, clear the layer in
    // code, then drop.
    Frames(3);
    layer->EraseImmediately();
    layer->DoScratch({0, 2, 0}, 1);
    ASSERT_TRUE(layer->IsClean());
    gestures.Release();
    Frames(30);
    ASSERT_EQ(stepEvents, 1);
    // The next step started inside the completion; the wipe's idle comes after it.
    EXPECT_EQ(Track0(), Step3::WipeWaterStep::kIdleAnimation);
    EXPECT_TRUE(Looping());
    // With the 30 frames before it, this makes 48 frames, or 0.8 s, from the drop to water that is
    // fully transparent.
    Frames(18);
    EXPECT_NEAR(Live<engine::SpriteRenderer>("Monster/Water")->color().a, 0, 1e-4f);
}

// ---- ClawStep ----

struct ClawCase {
    const char* name;
    bool hasAdsStep;
    // Used only when there is an offer; without one, no answer step is built.
    bool watched;
    bool runs;
};

class ClawTest : public BlueStepsTest, public ::testing::WithParamInterface<ClawCase> {};

// Runs the claw through its entrance, the wait for the button, the work and the move back, with a
// completion only after the last. In the declined case the monster just goes to its default place
// and the step completes from there.
TEST_P(ClawTest, TheClawRunsUnlessTheOfferWasDeclinedAndADoubleTapStartsItOnce) {
    const ClawCase& c = GetParam();
    AddAnimations({"claw_in", "claw_idle", "claw_work", "idle5"}, 1.0f);
    IntroProbe();
    // Stays null in the case without an offer. The step is then expected to run as if the offer
    // had been watched.
    AnsweredOffer* answer = c.hasAdsStep ? kit().Step<AnsweredOffer>("Answer") : nullptr;
    if (answer) answer->answer = c.watched;
    auto* claw = kit().Step<Step4::ClawStep>("Claw");
    claw->_adsStep = answer;
    claw->_isShowItemBarWhenStart = false;
    claw->_buttonObject = Button("Props/Claw", {2, -4, 0});
    claw->_firstAnimation = "claw_in";
    claw->_idleClawAnimation = "claw_idle";
    claw->_secondAnimation = "claw_work";
    claw->_idleAnimation = "idle5";
    claw->_moveCharPosition = {0, 1, 0};
    claw->_defaultCharPosition = {0, 3, 0};
    claw->_hasMoveBack = true;
    claw->_tutorialObject = kit().Hint("Hints/Claw", {2, -4, 0});
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    IntroThenTap(0);
    // The completions before the claw: the intro's, and the offer's where there is one.
    const int startEvents = c.hasAdsStep ? 2 : 1;
    ASSERT_EQ(stepEvents, startEvents);
    if (!c.runs) {
        Frames(30);  // back to its place, without the claw
        EXPECT_EQ(stepEvents, startEvents + 1);
        EXPECT_EQ(MonsterAt(), Vector3(0, 3, 0));
        EXPECT_EQ(Track0(), "idle");
        EXPECT_EQ(Plays(ESound::SFX_Claw_Move), 0);
        return;
    }
    Frames(30);
    EXPECT_EQ(MonsterAt(), Vector3(0, 1, 0));
    EXPECT_EQ(Track0(), "claw_in");
    // A mix of 0 means "claw_in" cuts in at once instead of blending from the idle before it.
    EXPECT_EQ(monster()->AnimationState().GetCurrent(0)->MixDuration(), 0.0f);
    EXPECT_EQ(Plays(ESound::SFX_Claw_Move), 1);
    EXPECT_FALSE(Live("Props/Claw")->activeSelf());
    // "claw_in" lasts 1.0 s. Until it ends the button stays hidden; after it the button and the
    // hint appear and the moving sound stops.
    Frames(61);
    EXPECT_EQ(Track0(), "claw_idle");
    EXPECT_EQ(Stops(ESound::SFX_Claw_Move), 1);
    EXPECT_TRUE(Live("Props/Claw")->activeSelf());
    EXPECT_TRUE(Live("Hints/Claw")->activeSelf());

    gestures.Tap(Vector2{2, -4}).Tap(Vector2{2, -4});
    // One click sound belongs to the tap on the item bar. Subtracting it leaves one for the two
    // taps on the button, so the second tap was not heard.
    EXPECT_EQ(Plays(ESound::SFX_Click) - 1, 1);  // and the bar's own
    EXPECT_EQ(Track0(), "claw_work");
    EXPECT_FALSE(Live("Hints/Claw")->activeSelf());
    Frames(61);
    EXPECT_EQ(Track0(), "idle5");
    // The end of "claw_work" does not complete the step. The monster first has to go back from y 1
    // to y 3, which the next 30 frames cover.
    EXPECT_EQ(stepEvents, startEvents);
    Frames(30);
    EXPECT_EQ(MonsterAt(), Vector3(0, 3, 0));
    EXPECT_EQ(stepEvents, startEvents + 1);
}

INSTANTIATE_TEST_SUITE_P(Blue, ClawTest,
                         ::testing::Values(ClawCase{"NoOffer", false, false, true}, ClawCase{"Watched", true, true, true},
                                           ClawCase{"Declined", true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- AttachIceStep ----

struct IceCase {
    const char* name;
    bool watched;
    // The animations expected while the bucket comes in and after that. They differ by the answer
    // to the offer.
    const char* look;
    const char* idle;
};

class AttachIceTest : public BlueStepsTest, public ::testing::WithParamInterface<IceCase> {};

// The first piece goes to the second point, the second piece is refused there and then takes the
// first. Crossing them over shows that a piece is not bound to the point with its own index.
TEST_P(AttachIceTest, PiecesComeOneAtATimeAndOneDroppedOnAFilledPointGoesHome) {
    const IceCase& c = GetParam();
    AddAnimations({"look_ice1", "look_ice2"}, 1.0f);
    AddAnimations({"idle6", "idle7"}, 2.0f);
    IntroProbe();
    auto* answer = kit().Step<AnsweredOffer>("Answer");
    answer->answer = c.watched;
    auto* step = kit().Step<Step5::AttachIceStep>("Ice");
    // Item 0 is used to get past the intro, so the ice takes item 1.
    step->_itemIndex = 1;
    step->_adsStep = answer;
    engine::GameObject* bucket = kit().Object("Props/Bucket", {3, -6, 0}, false);
    step->_bucketTransform = &bucket->transform();
    step->_defaultCharPos = {0, 2, 0};
    step->_tutorial = kit().Hint("Hints/Ice", {3, -6, 0});
    const std::vector<Vector3> spots{{-1, 3, 0}, {1, 3, 0}};
    for (int i = 0; i < 2; ++i) {
        auto* piece = kit().Tool("Props/Bucket/Ice" + std::to_string(i), {3, -6, 0});
        // Both animations are off, and the checks right after a drop expect the piece gone and the
        // next one active at once.
        piece->_isPlayAppearAnimation = false;
        piece->_isPlayDisappearAnimation = false;
        step->_draggableItems.emplace_back(piece);
        step->_iceSprites.push_back(engine::Sprite("ice_" + std::to_string(i)));
        Step5::AttachIceStep::PointConfig point;
        point.Target = kit().Target("Monster/P" + std::to_string(i), spots[static_cast<size_t>(i)], {1, 1});
        // The renderer sits on the target's own object and starts disabled. A placed piece shows
        // by enabling it and giving it that piece's sprite.
        point.IceSr = point.Target->gameObject().AddComponent<engine::SpriteRenderer>();
        point.IceSr->set_enabled(false);
        point.CircleLine = kit().Object("Monster/P" + std::to_string(i) + "/Circle", spots[static_cast<size_t>(i)], false);
        step->_points.push_back(point);
    }
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    IntroThenTap(0);
    TapItem(1);
    auto* liveBucket = Live("Props/Bucket");
    EXPECT_TRUE(liveBucket->activeSelf());
    // The bucket belongs at x 3 and starts 7 to the right of it. The pieces stay hidden until it
    // has slid in.
    EXPECT_NEAR(liveBucket->transform().position().x, 10, 1e-4f);
    EXPECT_EQ(Track0(), c.look);
    EXPECT_TRUE(Live("Monster/P0/Circle")->activeSelf());
    EXPECT_TRUE(Live("Monster/P1/Circle")->activeSelf());
    EXPECT_FALSE(Live("Props/Bucket/Ice0")->activeSelf());
    Frames(31);
    EXPECT_NEAR(liveBucket->transform().position().x, 3, 1e-4f);
    EXPECT_TRUE(Live("Props/Bucket/Ice0")->activeSelf());
    EXPECT_FALSE(Live("Props/Bucket/Ice1")->activeSelf());  // one piece at a time
    EXPECT_TRUE(Live("Hints/Ice")->activeSelf());
    // With the 31 frames above, this makes 71 since the tap, past the 1.0 s of the look, so the
    // looping idle has taken over.
    Frames(40);
    EXPECT_EQ(Track0(), c.idle);
    EXPECT_TRUE(Looping());

    // The first piece onto the second point.
    const size_t before = device.Vibrations().size();
    DropToolAt("Props/Bucket/Ice0", {1, 3});
    EXPECT_FALSE(Live("Props/Bucket/Ice0")->activeSelf());
    EXPECT_FALSE(Live("Hints/Ice")->activeSelf());
    auto* p1 = Live<engine::SpriteRenderer>("Monster/P1");
    EXPECT_TRUE(p1->enabled());
    EXPECT_EQ(p1->sprite->name, "ice_0");  // the piece's own sprite
    EXPECT_FALSE(Live("Monster/P1/Circle")->activeSelf());
    EXPECT_EQ(device.Vibrations().size(), before + 1);
    EXPECT_EQ(device.Vibrations().back(), 150);
    EXPECT_EQ(Live<Step5::AttachIceStep>("Steps/Ice")->count(), 1);
    EXPECT_TRUE(Live("Props/Bucket/Ice1")->activeSelf());  // the next one comes

    // The second piece on the filled point is not taken: home again; then on the free one.
    DropToolAt("Props/Bucket/Ice1", {1, 3});
    EXPECT_TRUE(Live("Props/Bucket/Ice1")->activeSelf());
    // A refused piece stays active and leaves the count alone, so the step still waits for it.
    EXPECT_EQ(Live<Step5::AttachIceStep>("Steps/Ice")->count(), 1);
    Frames(60);
    // Back at its home at full precision, which lets the next drop pick it up from there.
    EXPECT_EQ(Live("Props/Bucket/Ice1")->transform().position(), Vector3(3, -6, 0));
    DropToolAt("Props/Bucket/Ice1", {-1, 3});
    EXPECT_EQ(Live<engine::SpriteRenderer>("Monster/P0")->sprite->name, "ice_1");
    EXPECT_EQ(Live<Step5::AttachIceStep>("Steps/Ice")->count(), 2);
    // Still only the intro and the offer. Both points are filled, but the step completes when the
    // bucket has slid out and been hidden.
    EXPECT_EQ(stepEvents, 2);
    Frames(30);
    EXPECT_NEAR(liveBucket->transform().position().x, 10, 1e-4f);
    EXPECT_FALSE(liveBucket->activeSelf());
    EXPECT_EQ(stepEvents, 3);
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Blue, AttachIceTest,
                         ::testing::Values(IceCase{"Watched", true, "look_ice2", "idle7"},
                                           IceCase{"Declined", false, "look_ice1", "idle6"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- ClawDecorStep ----

TEST_F(BlueStepsTest, TheClosingAnimationCompletesWhenItEndsAndLoopsOnAsTheFinalStep) {
    AddAnimations({"decor_1", "decor_2"}, 1.5f);
    IntroProbe();
    auto* answer = kit().Step<AnsweredOffer>("Answer");
    answer->answer = true;
    auto* decor = kit().Step<Step5::ClawDecorStep>("Decor");
    decor->_isShowItemBarWhenStart = false;
    decor->_adsStep = answer;
    // The offer was answered with yes, so this name is the one expected on track 0.
    decor->_animationNameWithAds = "decor_2";
    decor->_animationNameNoAds = "decor_1";
    decor->_isFinalStep = true;
    decor->_mixDuration = 0.4f;  // the closing animation comes without a mix all the same
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    IntroThenTap(0);
    EXPECT_EQ(Track0(), "decor_2");
    EXPECT_EQ(monster()->AnimationState().GetCurrent(0)->MixDuration(), 0.0f);
    EXPECT_FALSE(Looping());
    // 1.5 s is 90 frames: the frame of the tap, these 88, and the one after the next check.
    Frames(88);  // 1.5 s, counting the frame of the tap
    EXPECT_EQ(stepEvents, 2);
    Frames(1);
    EXPECT_EQ(stepEvents, 3);
    EXPECT_EQ(Track0(), "decor_2");
    EXPECT_TRUE(Looping());
    // 200 frames are over two more rounds of the 1.5 s clip, to show that the loop lasts after the
    // completion.
    Frames(200);
    EXPECT_EQ(Track0(), "decor_2");
}

}  // namespace
}  // namespace level_test
