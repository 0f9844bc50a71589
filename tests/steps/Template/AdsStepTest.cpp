// The ad panel and the ad-gated steps: the panel's slides, its close button after 2 s of real
// time, the answer (watched, closed, no reward), one answer per show reaching only the step that
// showed the panel, and the recorded answer later steps read.
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "src/steps/Common/LevelAdsPanel.h"
#include "src/steps/Template/AskForAdsStep.h"
#include "tests/steps/Template/TemplateWorld.h"

namespace template_test {

using engine::Vector2;
using engine::Vector3;
using Pelmora::AskForAdsStep;
using Pelmora::LevelAdsPanel;

class AdsStepTest : public TemplateWorld {
protected:
    // Two offers on the one panel, with a probe between them: Offer, Between, Second.
    void BuildTwoOffers() {
        LevelAdsPanel* panel = kit().AdPanel();
        auto* first = kit().Step<AskForAdsStep>("Offer");
        first->_adsPanel = panel;
        AddProbeTo("Between");
        kit().Step<AskForAdsStep>("Second")->_adsPanel = panel;
        AddProbeTo("Last");
    }
    road_test::ProbeStep* AddProbeTo(const std::string& label) {
        auto* probe = kit().Step<road_test::ProbeStep>(label);
        probe->label = label;
        return probe;
    }
    void Link(const std::string& label) {
        Live<road_test::ProbeStep>("Steps/" + label)->journal = &journal;
    }

    LevelAdsPanel* panel() const { return Live<LevelAdsPanel>("Canvas/AdPanel"); }
    AskForAdsStep* offer(const std::string& name = "Offer") const { return Live<AskForAdsStep>("Steps/" + name); }
    engine::GameObject* close() const { return Live("Canvas/AdPanel/Decline"); }
    float panelY() const { return Live<engine::RectTransform>("Canvas/AdPanel")->anchoredPosition().y; }
    bool interactable() const { return Live<engine::CanvasGroup>("Canvas/AdPanel")->interactable; }
    // Lets the panel arrive and its close button come on.
    void UntilOffered() { Frames(31 + 121); }
};

TEST_F(AdsStepTest, ThePanelSlidesUpFiveHundredAndOffersTheCloseButtonTwoSecondsAfterArriving) {
    BuildTwoOffers();
    Play();

    EXPECT_TRUE(panel()->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(panelY(), -500);  // home (0, 0) minus 500
    EXPECT_FALSE(interactable());
    EXPECT_FALSE(close()->activeSelf());
    Frames(29);
    EXPECT_FALSE(interactable());
    Frames(1);  // 0.5 s: arrived
    EXPECT_FLOAT_EQ(panelY(), 0);
    EXPECT_TRUE(interactable());
    Frames(15);  // the watch button pulses up by 0.1 in 0.5 s
    const float pulse = Live("Canvas/AdPanel/Watch")->transform().localScale().x;
    EXPECT_GT(pulse, 1.0f);
    EXPECT_LT(pulse, 1.1f);

    Frames(104);  // 2 s after the arrival, less a frame
    EXPECT_FALSE(close()->activeSelf());
    Frames(1);
    EXPECT_TRUE(close()->activeSelf());
    EXPECT_FLOAT_EQ(close()->transform().localPosition().y, -500);  // slides up to its place
    Frames(48);
    EXPECT_NEAR(close()->transform().localPosition().y, 220, 1e-3);
}

TEST_F(AdsStepTest, TheCloseButtonComesAfterTwoSecondsOfRealTimeEvenWhenTheGameIsPaused) {
    BuildTwoOffers();
    Play();
    Frames(30);
    world.set_timeScale(0);
    Frames(119);
    EXPECT_FALSE(close()->activeSelf());
    Frames(1);
    EXPECT_TRUE(close()->activeSelf());
}

TEST_F(AdsStepTest, ClosingAnswersFalseAndTheNextStepsStart) {
    BuildTwoOffers();
    Play();
    Link("Between");
    UntilOffered();
    audio.plays.clear();
    gestures.TapUI(*close());

    EXPECT_EQ(audio.PlayedNames(), std::vector<std::string>{"SFX_Click"});
    EXPECT_EQ(device.Vibrations(), std::vector<int64_t>{100});
    EXPECT_FALSE(offer()->IsWatchedAds());
    EXPECT_EQ(offer()->completeCount(), 1);
    EXPECT_EQ(journal, road_test::Journal{"Between start"});
    EXPECT_FALSE(interactable());  // leaving: no second answer
    Frames(29);
    EXPECT_TRUE(panel()->gameObject().activeSelf());
    Frames(1);
    EXPECT_FLOAT_EQ(panelY(), -500);
    EXPECT_FALSE(panel()->gameObject().activeSelf());
}

TEST_F(AdsStepTest, WatchingToTheRewardAnswersTrue) {
    BuildTwoOffers();
    Play();
    UntilOffered();
    TapUI("Canvas/AdPanel/Watch");
    EXPECT_TRUE(offer()->IsWatchedAds());
    EXPECT_EQ(stepEvents, 1);
    EXPECT_EQ(device.Vibrations(), std::vector<int64_t>{100});
    EXPECT_EQ(Live("Canvas/AdPanel/Watch")->transform().localScale(), Vector3::one());  // the pulse stopped
}

TEST_F(AdsStepTest, WithoutARewardThePanelStaysUpAndThePlayerMayStillClose) {
    ads->_testMode = false;  // no network: no advertisement, no reward
    BuildTwoOffers();
    Play();
    UntilOffered();
    TapUI("Canvas/AdPanel/Watch");
    Frames(60);
    EXPECT_EQ(stepEvents, 0);
    EXPECT_FALSE(offer()->IsWatchedAds());
    EXPECT_TRUE(interactable());
    EXPECT_FLOAT_EQ(panelY(), 0);
    gestures.TapUI(*close());
    EXPECT_EQ(stepEvents, 1);
    EXPECT_FALSE(offer()->IsWatchedAds());
}

TEST_F(AdsStepTest, ALaterOfferOnTheSamePanelReachesOnlyItsOwnStep) {
    BuildTwoOffers();
    Play();
    UntilOffered();
    gestures.TapUI(*close());  // Offer: declined; Between starts
    Live<road_test::ProbeStep>("Steps/Between")->Finish();  // Second shows the panel while it leaves
    EXPECT_EQ(stepEvents, 2);
    EXPECT_FALSE(close()->activeSelf());  // the close button waits for its 2 s again
    EXPECT_FALSE(interactable());
    UntilOffered();
    TapUI("Canvas/AdPanel/Watch");

    EXPECT_EQ(stepEvents, 3);  // Second completed, and nothing else
    EXPECT_EQ(offer()->completeCount(), 1);
    EXPECT_FALSE(offer()->IsWatchedAds());
    EXPECT_TRUE(offer("Second")->IsWatchedAds());
}

TEST_F(AdsStepTest, TheHomeIsTakenOnceAndTheSlideOutEndsFiveHundredBelowIt) {
    LevelAdsPanel* tpl = kit().AdPanel();
    engine::EnsureRectTransform(tpl->gameObject()).set_anchoredPosition({0, 300});
    BuildTwoOffers();
    Play();
    EXPECT_FLOAT_EQ(panelY(), -200);
    UntilOffered();
    gestures.TapUI(*close());
    Frames(30);
    EXPECT_FLOAT_EQ(panelY(), -200);
    EXPECT_EQ(panel()->DefaultAnchorPos(), Vector3(0, 300, 0));

    Live<road_test::ProbeStep>("Steps/Between")->Finish();  // shown again from where it left
    EXPECT_FLOAT_EQ(panelY(), -200);
    Frames(30);
    EXPECT_FLOAT_EQ(panelY(), 300);
}

TEST_F(AdsStepTest, AnOfferWithoutAPanelIsTakenAsDeclined) {
    kit().Step<AskForAdsStep>("Offer");
    AddProbeTo("Between");
    Play();
    EXPECT_EQ(log.Count("Offer: no ad panel to offer the bonus on; taken as declined"), 1u);
    EXPECT_EQ(offer()->completeCount(), 1);
    EXPECT_FALSE(offer()->IsWatchedAds());
}

}  // namespace template_test
