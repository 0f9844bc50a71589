// The merge animation steps: the merge runs only while the player holds, pauses or starts over on
// release, stops listening at "end" and when it ends, its hints, its bonus gate and its tool.
#include <memory>

#include "src/steps/Template/AdsStep.h"
#include "src/steps/Template/MergeAnimStep.h"
#include "tests/steps/Template/TemplateStepsWorld.h"

namespace template_test {

using namespace engine;
using Pelmora::MergeAnimConfig;
using Pelmora::MergeAnimStep;
using Pelmora::ResetOnReleaseMergeAnimStep;

// An ad-gated step whose answer is set in the editor (for the bonus gate's tests).
class AnsweredAdsStep : public Pelmora::AdsStep {
public:
    bool _answer = false;

protected:
    void Awake() override { SetWatchedAds(_answer); }
};

class MergeAnimStepTest : public TemplateStepsWorld {
protected:
    // A merge step (bar 0) with the tool at (3, -6), the hold detector, two hints and the
    // given configs (on target A at (-2, 2) unless they name one; B is at (2, 2)); a probe step
    // follows it. Until StartLevel the members are the template's objects, then the live ones.
    template <class T = MergeAnimStep>
    T* Build(std::vector<MergeAnimConfig> configs) {
        tool = kit().Tool("Tools/Tool", {3, -6, 0});
        hold = kit().Object("Hold", {}, false)->AddComponent<Pelmora::HoldObject>();
        targetA = kit().Target("Monster/A", {-2, 2, 0}, {1, 1});
        targetB = kit().Target("Monster/B", {2, 2, 0}, {1, 1});
        hints = {kit().Hint("Hints/0", {}), kit().Hint("Hints/1", {})};
        T* step = kit().Step<T>("Merge");  // no intro: the bar comes in at once
        step->_itemIndex = 0;
        step->_tool = tool;
        step->_holdToAction = hold;
        step->_holdAnimationSound = "SFX_Boiling";
        for (MergeAnimConfig& c : configs)
            if (!c.Target) c.Target = targetA;
        step->_mergeAnimConfigs = std::move(configs);
        for (GameObject* h : hints) step->_tutorialObjects.push_back(h);
        merge = step;
        kit().Step<road_test::ProbeStep>("Next");
        return step;
    }
    static MergeAnimConfig Config(const char* play, const char* idle = "wait", const char* final = "final") {
        MergeAnimConfig c;
        c.PlayMergeAnim = play;
        c.IdleMergeAnim = idle;
        c.IdleFinalAnim = final;
        return c;
    }
    // Instantiates and starts the level; the members become the live objects.
    void StartLevel() {
        Play();
        tool = Live<Pelmora::DraggableItem>("Tools/Tool");
        hold = Live<Pelmora::HoldObject>("Hold");
        targetA = Live<BoxCollider2D>("Monster/A");
        targetB = Live<BoxCollider2D>("Monster/B");
        hints = {Live("Hints/0"), Live("Hints/1")};
        merge = Live<MergeAnimStep>("Steps/Merge");
    }
    // Start, tap the button, drop the tool on the target (A by default).
    void StartAndDrop(const char* target = "Monster/A") {
        StartLevel();
        TapItem(0);
        Drop(*tool, *Live<BoxCollider2D>(target));
    }
    bool Completed() const { return merge->completeCount() > 0; }
    bool HintsShown() const { return hints[0]->activeSelf() && hints[1]->activeSelf(); }
    bool HintsHidden() const { return !hints[0]->activeSelf() && !hints[1]->activeSelf(); }

    Pelmora::DraggableItem* tool = nullptr;
    Pelmora::HoldObject* hold = nullptr;
    BoxCollider2D* targetA = nullptr;
    BoxCollider2D* targetB = nullptr;
    std::vector<GameObject*> hints;
    MergeAnimStep* merge = nullptr;
};

struct HoldCase {
    const char* name;
    bool resetOnRelease;
    float timeAfterSecondHold;     // track time of the merge animation
    const char* track0WhileReleased;
    friend void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }
};

class MergeHoldTest : public MergeAnimStepTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(MergeHoldTest, AMergeAdvancesOnlyWhileHeldAndContinuesOrStartsOverOnTheNextHold) {
    if (GetParam().resetOnRelease) Build<ResetOnReleaseMergeAnimStep>({Config("merge")});
    else Build<MergeAnimStep>({Config("merge")});
    StartAndDrop();
    // Dropped: the tool is gone, the merge waits at 0, paused, the idle on track 1.
    EXPECT_FALSE(tool->gameObject().activeSelf());
    EXPECT_TRUE(hold->gameObject().activeSelf());
    ASSERT_EQ(TrackName(0), "merge");
    Frames(30);
    EXPECT_FLOAT_EQ(Track(0)->TrackTime(), 0);
    EXPECT_EQ(Track(0)->TimeScale(), 0);
    EXPECT_EQ(TrackName(1), "wait");
    EXPECT_TRUE(Track(1)->Loop());

    HoldFrames(18);  // 0.3 s
    ASSERT_EQ(TrackName(0), GetParam().track0WhileReleased);
    if (TrackName(0) == "merge") {
        EXPECT_NEAR(Track(0)->TrackTime(), 0.3f, 1e-4f);
        EXPECT_EQ(Track(0)->TimeScale(), 0);
    }
    EXPECT_EQ(Plays(ESound::SFX_Boiling), 1);
    EXPECT_EQ(Stops(ESound::SFX_Boiling), 1);
    Frames(30);  // released: nothing moves

    gestures.Press(kHoldPoint);
    EXPECT_EQ(TrackName(0), "merge");
    EXPECT_EQ(TrackName(1), "");  // the idle goes while the player holds
    Frames(17);
    EXPECT_NEAR(Track(0)->TrackTime(), GetParam().timeAfterSecondHold, 1e-4f);
    gestures.Release();
    EXPECT_FALSE(Completed());
}

INSTANTIATE_TEST_SUITE_P(
    Variants, MergeHoldTest,
    ::testing::Values(
        HoldCase{"the_template_continues_where_it_stopped", false, 0.6f, "merge"},
        HoldCase{"the_reset_variant_starts_over", true, 0.3f, "wait"}),
    [](const ::testing::TestParamInfo<HoldCase>& i) { return std::string(i.param.name); });

TEST_F(MergeAnimStepTest, TheResetVariantNeverFinishesOnBrokenHoldsAndFinishesOnAWholeOne) {
    Build<ResetOnReleaseMergeAnimStep>({Config("merge")});
    StartAndDrop();
    for (int i = 0; i < 3; ++i) {
        HoldFrames(54);  // 0.9 s of a 1 s merge
        Frames(20);
        EXPECT_EQ(TrackName(0), "wait");
        EXPECT_FALSE(Completed());
    }
    gestures.Press(kHoldPoint);
    Frames(61);
    EXPECT_TRUE(Completed());
    EXPECT_EQ(TrackName(0), "final");
    EXPECT_TRUE(Track(0)->Loop());
    EXPECT_FALSE(hold->gameObject().activeSelf());
    gestures.Release();
    Frames(10);
    EXPECT_EQ(TrackName(0), "final");  // the release after the end changes nothing
}

TEST_F(MergeAnimStepTest, TheEndEventSwitchesHoldingOffAndTheMergePlaysOutByItself) {
    // No idle on track 1 and no final idle: nothing is asked of the skeleton for them.
    Build({Config("merge_end", "", "")});
    StartAndDrop();
    EXPECT_EQ(TrackName(1), "");
    gestures.Press(kHoldPoint);
    Frames(35);  // past "end" at 0.5 s
    EXPECT_FALSE(hold->gameObject().activeSelf());
    EXPECT_EQ(Stops(ESound::SFX_Boiling), 1);  // the hold sound stops at "end"
    gestures.Release();
    EXPECT_EQ(Track(0)->TimeScale(), 1);  // the release is no longer heard
    EXPECT_FALSE(Completed());
    Frames(30);  // the rest of the second
    EXPECT_TRUE(Completed());
    EXPECT_EQ(TrackName(0), "merge_end");
    for (const std::string& e : log.Errors()) EXPECT_EQ(e.find("Animation not found"), std::string::npos) << e;
}

TEST_F(MergeAnimStepTest, AMergeWithoutEndStopsHoldingWhenItEndsAndTheToolComesBackHomeForTheNextTarget) {
    MergeAnimStep* step = Build({Config("merge"), Config("merge")});
    step->_mergeAnimConfigs[1].Target = targetB;
    StartAndDrop("Monster/A");

    gestures.Press(kHoldPoint);
    Frames(61);
    // The first merge ended while the player still holds: holding is over for it.
    EXPECT_FALSE(hold->gameObject().activeSelf());
    EXPECT_EQ(TrackName(0), "final");
    EXPECT_EQ(Stops(ESound::SFX_Boiling), 1);
    gestures.Release();
    // The tool slides in again to the home it had, not where its slide-out would have left it.
    WaitForTool(*tool);
    EXPECT_EQ(tool->transform().position(), Vector3(3, -6, 0));
    EXPECT_TRUE(HintsHidden());  // hints only for the first target
    EXPECT_FALSE(Completed());

    Drop(*tool, *targetB);
    EXPECT_EQ(merge->currentIndex(), 1);
    gestures.Press(kHoldPoint);
    EXPECT_EQ(Plays(ESound::SFX_Boiling), 2);  // one press, one sound: subscribed once
    Frames(61);
    gestures.Release();
    ASSERT_TRUE(Completed());

    // A later step that brings the shared hold detector and tool back is not heard by the
    // finished merge: its final idle keeps playing and no hold sound starts.
    hold->gameObject().SetActive(true);
    tool->gameObject().SetActive(true);
    HoldFrames(10);
    Frames(10);
    EXPECT_EQ(TrackName(0), "final");
    EXPECT_EQ(Track(0)->TimeScale(), 1);
    EXPECT_EQ(TrackName(1), "");
    EXPECT_EQ(Plays(ESound::SFX_Boiling), 2);
    Drop(*tool, *targetA);
    EXPECT_TRUE(tool->gameObject().activeSelf());  // the drop is no longer the merge step's
}

TEST_F(MergeAnimStepTest, HintsAppearSixTenthsOfASecondAfterTheToolIsArmedAndNeverOnceItIsPickedUp) {
    Build({Config("merge")});
    StartLevel();
    TapItem(0);
    Frames(34);
    EXPECT_TRUE(HintsHidden());
    Frames(3);  // 0.6 s after the tap
    EXPECT_TRUE(HintsShown());
    gestures.Press(Gestures::PointOf(tool->gameObject()));
    EXPECT_TRUE(HintsHidden());
    gestures.Release();
}

TEST_F(MergeAnimStepTest, APickUpBeforeTheHintsAreDueKeepsThemHidden) {
    Build({Config("merge")});
    StartLevel();
    TapItem(0);
    WaitForTool(*tool);  // the slide-in takes 0.5 s, the hints are due at 0.6 s
    gestures.Press(Gestures::PointOf(tool->gameObject()));
    Frames(30);
    EXPECT_TRUE(HintsHidden());
    gestures.Release();
    Frames(60);
    EXPECT_TRUE(HintsHidden());
}

struct BonusCase {
    const char* name;
    int answer;  // 1 watched, 0 declined, -1 no ad step at all
    bool runs;
    friend void PrintTo(const BonusCase& c, std::ostream* os) { *os << c.name; }
};

class MergeBonusTest : public MergeAnimStepTest, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(MergeBonusTest, ABonusMergeRunsOnlyWhenItsAdvertisementWasWatched) {
    MergeAnimStep* step = Build({Config("merge")});
    step->_isUsingAds = true;
    step->_itemIndex = -1;
    step->_isShowItemBarWhenStart = false;
    if (GetParam().answer >= 0) {
        auto* ads = kit().Object("Offer")->AddComponent<AnsweredAdsStep>();
        ads->_answer = GetParam().answer == 1;
        step->_adsStep = ads;
    }
    StartLevel();
    EXPECT_EQ(Completed(), !GetParam().runs);  // a skipped bonus completes inside its start
    EXPECT_EQ(tool->gameObject().activeSelf(), GetParam().runs);
    Frames(40);
    EXPECT_EQ(HintsShown(), GetParam().runs);
    EXPECT_EQ(log.Count("MergeAnimStep 'Merge' has no _adsStep: the bonus is skipped"), GetParam().answer < 0 ? 1u : 0u);
    if (GetParam().runs) {
        Drop(*tool, *targetA);
        EXPECT_EQ(TrackName(0), "merge");
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, MergeBonusTest,
                         ::testing::Values(BonusCase{"watched", 1, true}, BonusCase{"declined", 0, false},
                                           BonusCase{"no_ad_step", -1, false}),
                         [](const ::testing::TestParamInfo<BonusCase>& i) { return std::string(i.param.name); });

TEST_F(MergeAnimStepTest, AMisspeltHoldSoundHoldsSilentlyAndADropOffTheTargetSendsTheToolHome) {
    Build({Config("merge")})->_holdAnimationSound = "SFX_NoSuchSound";
    StartLevel();
    TapItem(0);
    Drop(*tool, Vector2{0, -2});
    EXPECT_TRUE(tool->gameObject().activeSelf());
    EXPECT_FALSE(hold->gameObject().activeSelf());
    Drop(*tool, *targetA);
    HoldFrames(30);
    EXPECT_NEAR(Track(0)->TrackTime(), 0.5f, 1e-4f);
    EXPECT_EQ(Plays(ESound::SFX_Boiling), 0);
}

}  // namespace template_test
