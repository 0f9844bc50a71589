// The rate-us popup built from its content template: the stars filling one by one, the confirm
// button, and the release after a rating.
#include <gtest/gtest.h>

#include "tests/shell/UI/shell_views_world.h"

namespace {

using namespace shellviews;

std::string Stars(RateUsPopup& p) {
    std::string s;
    for (auto& img : p._imgArray) s += img->sprite && img->sprite->name == "star_gold" ? '*' : '.';
    return s;
}

struct RateCase {
    int star;
    double releasedAfter;  // star x 0.1 + 0.5, then 0.15
};

class RateUsPopupRating : public ::testing::TestWithParam<RateCase> {};

TEST_P(RateUsPopupRating, StarsFillOneByOneAndTheRatingReleasesThePopup) {
    const RateCase c = GetParam();
    ShellWorld w;
    RateUsPopup* p = w.ui->ShowPopup<RateUsPopup>();
    w.world.Step(kDt);
    EXPECT_EQ(Stars(*p), ".....");
    EXPECT_FALSE(p->_btnRate->interactable);

    w.Tap(*p->_btnArray.at(static_cast<size_t>(c.star)));  // chosen at the release, a frame later
    EXPECT_EQ(p->RateCount(), c.star);
    EXPECT_EQ(Stars(*p), "*....");
    for (int j = 1; j < 5; ++j) {
        w.world.StepFrames(6, kDt);
        EXPECT_EQ(Stars(*p), std::string(static_cast<size_t>(std::min(j, c.star) + 1), '*') +
                                 std::string(static_cast<size_t>(4 - std::min(j, c.star)), '.'));
    }
    EXPECT_FALSE(p->_btnRate->interactable);
    w.world.StepFrames(5, kDt);
    EXPECT_FALSE(p->_btnRate->interactable);
    w.world.Step(kDt);  // 0.1 s after the last star
    EXPECT_TRUE(p->_btnRate->interactable);

    engine::Ref<RateUsPopup> ref(p);
    w.Tap(*p->_btnRate);  // rated at the release
    const double from = w.world.unscaledTime();
    ASSERT_TRUE(w.world.StepUntil([&] { return !ref; }, 3.0f, kDt));
    EXPECT_NEAR(w.world.unscaledTime() - from, c.releasedAfter, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(RateUsPopup, RateUsPopupRating,
                         ::testing::Values(RateCase{3, 0.8 + 0.15}, RateCase{4, 0.9 + 0.15}));

}  // namespace
