// The transition popup built from its content template: the circle's and the logo's timings, the
// rectangle advertisement, and the repeated show and hide.
#include <gtest/gtest.h>

#include "tests/shell/UI/shell_views_world.h"

namespace {

using namespace shellviews;

TEST(TransitionPopup, TheWipeClosesInSixTenthsAndOpensAgainBeforeThePopupGoes) {
    ShellWorld w;
    TransitionPopup& t = *w.ui->ShowPopup<TransitionPopup>();
    const engine::Vector2 full{1920 + 500, 1920 + 500};  // the larger side of 1080 x 1920, plus 500
    EXPECT_EQ(t.TargetSizeDelta(), full);
    EXPECT_EQ(t._circle->sizeDelta(), full);
    EXPECT_EQ(t._gameLogo->transform().localScale().x, 0);
    EXPECT_EQ(w.max.journal().Count("ShowMRec(max-mrec)"), 1u);

    w.world.StepFrames(18, kDt);
    EXPECT_GT(t._circle->sizeDelta().x, 0);
    EXPECT_NEAR(t._gameLogo->transform().localScale().x, 0.5f, 1e-3f);  // Linear
    w.ui->ShowPopup<TransitionPopup>();  // already showing: nothing restarts
    w.world.StepFrames(18, kDt);         // 0.6 s
    EXPECT_EQ(t._circle->sizeDelta(), (engine::Vector2{0, 0}));
    EXPECT_NEAR(t._gameLogo->transform().localScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(w.max.journal().Count("ShowMRec(max-mrec)"), 1u);

    w.Step(0.4f);  // the loader's second
    w.ui->HidePopup<TransitionPopup>();
    EXPECT_FALSE(t.IsShowing());
    EXPECT_TRUE(t.gameObject().activeSelf());  // until the circle is open
    EXPECT_TRUE(w.max.journal().Contains("HideMRec(max-mrec)"));
    w.ui->HidePopup<TransitionPopup>();  // not showing: nothing
    w.world.StepFrames(35, kDt);
    EXPECT_TRUE(t.gameObject().activeSelf());
    EXPECT_NEAR(t._gameLogo->transform().localScale().x, 1.0f / 36, 1e-3f);
    w.world.Step(kDt);  // 0.6 s
    EXPECT_FALSE(t.gameObject().activeSelf());
    EXPECT_EQ(t._circle->sizeDelta(), full);
    EXPECT_EQ(t._gameLogo->transform().localScale().x, 0);
}

TEST(TransitionPopup, ShownAgainWhileItOpensItClosesAgainAndStays) {
    ShellWorld w;
    TransitionPopup& t = *w.ui->ShowPopup<TransitionPopup>();
    w.Step(1.0f);
    w.ui->HidePopup<TransitionPopup>();
    w.Step(0.3f);
    w.ui->ShowPopup<TransitionPopup>();
    w.Step(1.0f);  // the opening wipe's end would have deactivated it
    EXPECT_TRUE(t.IsShowing());
    EXPECT_TRUE(t.gameObject().activeSelf());
    EXPECT_EQ(t._circle->sizeDelta(), (engine::Vector2{0, 0}));
}

}  // namespace
