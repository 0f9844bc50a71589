// The download stand-in: scripted answers on the frame loop, their kinds, the journal.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/net/web_requests.h"

using namespace engine;

namespace {

TEST(WebRequests, AnAnswerArrivesOnALaterFrameAfterItsDelay) {
    World world;
    auto& web = WebRequests::Of(world);
    WebResponse scripted;
    scripted.text = "a\tb";
    // Half a second is 30 frames: nothing after 29, the answer on the next.
    scripted.delaySeconds = 0.5;
    web.Script("https://host/sheet", scripted);
    // Stays empty until the callback runs, which tells "no answer yet" from an answer with empty
    // text. The callback writes to it by reference, so it must outlive the request.
    std::optional<WebResponse> got;
    web.Get("https://host/sheet", [&](const WebResponse& r) { got = r; });
    EXPECT_FALSE(got);
    world.StepFrames(29);
    EXPECT_FALSE(got);
    world.Step();
    ASSERT_TRUE(got);
    EXPECT_TRUE(got->succeeded());
    EXPECT_EQ(got->text, "a\tb");
    EXPECT_EQ(web.journal().Entries(), std::vector<std::string>{"Get(https://host/sheet)"});
}

TEST(WebRequests, AnswersOfOneAddressComeInOrderThenTheDefault) {
    World world;
    auto& web = WebRequests::Of(world);
    WebResponse missing;
    missing.responseCode = 404;
    missing.text = "<html>not found</html>";
    WebResponse fine;
    fine.text = "ok";
    web.Script("u", missing);
    // A second script for the same address is queued behind the first and does not replace it.
    web.Script("u", fine);
    std::vector<WebResponse> got;
    // Three requests meet two scripted answers, so the third gets the default, a connection error.
    for (int i = 0; i < 3; ++i) web.Get("u", [&](const WebResponse& r) { got.push_back(r); });
    world.StepSeconds(0.2f);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].result(), WebRequestResult::ProtocolError);
    EXPECT_EQ(got[0].error(), "HTTP 404");
    // The body is delivered even when the request failed, so a caller must check the result before
    // using the text.
    EXPECT_EQ(got[0].text, "<html>not found</html>");
    EXPECT_TRUE(got[1].succeeded());
    EXPECT_EQ(got[2].result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(got[2].error(), "Cannot resolve destination host");
    EXPECT_EQ(web.Pending(), 0u);
}

}  // namespace
