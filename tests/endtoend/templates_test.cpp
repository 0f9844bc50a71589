// The step templates played from boot: one small kit-built level per group of templates, each
// finished by its playthrough through the simulated pointer, with the bonus watched and declined;
// the monster's animations show which branch the level took.
#include <gtest/gtest.h>

#include <algorithm>

#include "src/steps/Template/AskForAdsStep.h"
#include "tests/endtoend/EndToEndWorld.h"
#include "tests/endtoend/TemplateLevels.h"

namespace {

using namespace e2e;

struct TemplateLevelCase {
    const char* id;
    engine::GameObject* (*build)(engine::World&);
    content::Playthrough (*play)(bool);
    bool offers;  // whether the level offers a bonus (the case says which answer it gives)
    bool watch;
    std::vector<std::string> animations;  // the monster's, in order (others may come between)
    std::vector<std::string> absent;      // animations the branch never plays
};

std::string CaseName(const TemplateLevelCase& c) {
    return std::string(c.id) + (!c.offers ? "" : c.watch ? "Watched" : "Declined");
}
void PrintTo(const TemplateLevelCase& c, std::ostream* os) { *os << CaseName(c); }

class TemplateLevels : public EndToEnd, public ::testing::WithParamInterface<TemplateLevelCase> {
protected:
    // The monster's animations in the transcript, in order.
    std::vector<std::string> MonsterAnimations() const {
        std::vector<std::string> out;
        for (const std::string& l : Lines("] anim Monster ")) out.push_back(l.substr(l.find("anim Monster ") + 13));
        return out;
    }
};

TEST_P(TemplateLevels, ThePlaythroughFinishesTheLevelFromBoot) {
    const TemplateLevelCase& c = GetParam();
    Boot({tpl::Entry(c.id, c.build, c.play)});
    for (const std::string& e : log.Errors()) EXPECT_EQ(e.find("Level '"), std::string::npos) << e;  // the kit's checks
    ASSERT_TRUE(run.WaitForHome());
    ASSERT_TRUE(run.TapLevelTile(c.id));
    auto r = run.PlayLevel(c.id, c.play(c.watch));
    ASSERT_TRUE(r) << r.error;

    const std::vector<std::string> played = MonsterAnimations();
    auto at = played.begin();
    for (const std::string& a : c.animations) {
        at = std::find(at, played.end(), a);
        ASSERT_NE(at, played.end()) << "no \"" << a << "\" where expected";
    }
    for (const std::string& a : c.absent) EXPECT_EQ(std::count(played.begin(), played.end(), a), 0) << a;
    EXPECT_EQ(Lines("popup WinPopup shown").size(), 1u);
}

using namespace tpl::names;
INSTANTIATE_TEST_SUITE_P(
    EndToEnd, TemplateLevels,
    ::testing::Values(
        TemplateLevelCase{"TplPlay", tpl::BuildPlay, tpl::PlayPlay, false, true, {kWave, kIdle}, {}},
        TemplateLevelCase{"TplDrag", tpl::BuildDrag, tpl::PlayDrag, false, true, {kBrushAnim, kIdle, kCombAnim, kIdle}, {}},
        TemplateLevelCase{"TplOffer", tpl::BuildOffer, tpl::PlayOffer, true, true, {kWave, kFinalAds, kFinalAds}, {kFinalNoAds}},
        TemplateLevelCase{"TplOffer", tpl::BuildOffer, tpl::PlayOffer, true, false, {kWave, kFinalNoAds, kFinalNoAds}, {kFinalAds}},
        TemplateLevelCase{"TplSwitch", tpl::BuildSwitch, tpl::PlaySwitch, false, true, {kWave, kDance}, {}},
        TemplateLevelCase{"TplBonus", tpl::BuildBonus, tpl::PlayBonus, true, true, {kBrushAnim, kTickle, kSpongeAds, kIdleAds},
                          {kSpongeNoAds}},
        TemplateLevelCase{"TplBonus", tpl::BuildBonus, tpl::PlayBonus, true, false, {kBrushAnim, kSpongeNoAds, kIdle},
                          {kTickle, kSpongeAds, kIdleAds}},
        TemplateLevelCase{"TplCream", tpl::BuildCream, tpl::PlayCream, false, true, {kEat, kIdle}, {}}),
    [](const ::testing::TestParamInfo<TemplateLevelCase>& info) { return CaseName(info.param); });

// A player who taps watch and then, while the advertisement plays, closes the panel: the close is
// the answer, and the reward that arrives afterwards reaches no step.
TEST_F(EndToEnd, ARewardArrivingAfterTheCloseIsNoSecondAnswer) {
    Boot({tpl::Entry("TplOffer", tpl::BuildOffer, tpl::PlayOffer)});
    ASSERT_TRUE(run.WaitForHome());
    ASSERT_TRUE(run.TapLevelTile("TplOffer"));
    content::Playthrough upToTheOffer;
    upToTheOffer.TapItem(0).WaitUntil("the close button", [](const content::PlayContext& c) {
        engine::GameObject* close = c.Find("Canvas/AdPanel/Decline");
        return close && content::PlaythroughRunner::IsTappable(*close) && !engine::Tween::IsTweening(*close);
    });
    auto r = run.Play("TplOffer", upToTheOffer);
    ASSERT_TRUE(r) << r.error;

    content::PlayContext level{&run.Level()->gameObject()};
    auto* offer = level.Find("Steps/Offer")->GetComponent<Pelmora::AskForAdsStep>();
    run.gestures().TapUI(*level.Find("Canvas/AdPanel/Watch"));
    run.gestures().TapUI(*level.Find("Canvas/AdPanel/Decline"));
    EXPECT_EQ(Lines("ad max ShowRewardedAd").size(), 1u);
    EXPECT_EQ(Lines("step 1 completed").size(), 1u);
    EXPECT_FALSE(offer->IsWatchedAds());

    ASSERT_TRUE(run.WaitUntil([&] { return !Lines("popup WinPopup shown").empty(); }, 10));
    EXPECT_EQ(Lines("step 1 completed").size(), 1u);
    EXPECT_EQ(Lines("level TplOffer").size(), 3u) << "loaded, started, completed: nothing more";
    EXPECT_FALSE(offer->IsWatchedAds());
    EXPECT_TRUE(Lines("anim Monster final_2").empty());
}

}  // namespace
