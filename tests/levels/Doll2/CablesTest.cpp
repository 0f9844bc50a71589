// The cables: the curve's points (i / n, one segment short of the plug), the sagging control point,
// one redraw every delayFrame frames however often the redraw is asked for, and the plug end that
// follows its target at the end of each frame until told to stop.
#include <gtest/gtest.h>

#include "platform/render/line_renderer.h"
#include "src/levels/Doll2/LineHandler.h"
#include "tests/steps/StepsTestWorld.h"

namespace {

using namespace Pelmora::Doll2;
using engine::Vector3;

// Fixture with one cable between two free objects. MakeCable() leaves them in start and plug, so a
// test can move an end and then compare the drawn points; a second call would make both fields
// refer to the newer cable.
class Cables : public steps_test::StepsTestWorld {
protected:
    template <class Handler>
    Handler* MakeCable(Vector3 from, Vector3 to, bool setOnStart = false) {
        engine::GameObject* go = engine::GameObject::Create(world, "Cable");
        // The object stays off while the component is wired up. Otherwise the cable could have its
        // first run with no line or ends to draw, and with setOnStart not yet set.
        go->SetActive(false);
        auto* cable = go->AddComponent<Handler>();
        cable->lineView = go->AddComponent<engine::LineRenderer>();
        cable->setOnStart = setOnStart;
        start = engine::GameObject::Create(world, "Start");
        start->transform().set_position(from);
        plug = engine::GameObject::Create(world, "Plug");
        plug->transform().set_position(to);
        cable->tfStartPosition = &start->transform();
        cable->tfPlugPosition = &plug->transform();
        go->SetActive(true);
        Frames(1);  // its first run
        return cable;
    }
    // The last drawn point lies at t = 0.95, where the plug has a weight of about 0.9, so it moves
    // visibly with the plug whenever the line is redrawn.
    Vector3 Last(const LineHandler& cable) const { return cable.lineView->GetPositions().back(); }

    engine::GameObject* start = nullptr;
    engine::GameObject* plug = nullptr;
};

TEST_F(Cables, AQuadraticCableSagsTwoUnitsAndEndsOneSegmentShortOfThePlug) {
    auto* cable = MakeCable<QuadraticLineHandler>({0, 0, 0}, {4, 0, 0}, true);
    // The control point is the middle of the two ends, (2, 0), lowered by 2.
    EXPECT_EQ(cable->ControlPoint({0, 0, 0}, {4, 0, 0}), Vector3(2, -2, 0));
    const auto& points = cable->lineView->GetPositions();
    ASSERT_EQ(points.size(), 20u);
    EXPECT_EQ(points.front(), Vector3(0, 0, 0));
    // t = 19 / 20 = 0.95: (1 - t)^2 P0 + 2 (1 - t) t C + t^2 PE
    EXPECT_EQ(points.back(), Vector3(2 * 0.05f * 0.95f * 2 + 0.95f * 0.95f * 4, 2 * 0.05f * 0.95f * -2, 0));
    // The curve passes halfway to its control point: 0.25 * 0 + 0.5 * 2 + 0.25 * 4 = 2 across and
    // 0.5 * -2 = -1 down.
    EXPECT_EQ(points[10], Vector3(2, -1, 0));  // t = 0.5
    Frames(5);
    EXPECT_FALSE(cable->_isCalculating);  // drawn once
}

TEST_F(Cables, ACubicCableFollowsItsTwoControlPoints) {
    auto* cable = MakeCable<CubicLineHandler>({0, 0, 0}, {3, 0, 0}, true);
    // Ratios 0 and 1 put the control points above the two ends, at (0, 3) and (3, 3) once the
    // offsets are added.
    cable->_controlPoint1Ratio = 0.0f;
    cable->_controlPoint2Ratio = 1.0f;
    cable->_controlPoint1Offset = {0, 3, 0};
    cable->_controlPoint2Offset = {0, 3, 0};
    // Asks for the points afresh, because the line drawn in the first run still reflects the
    // settings from before these changes.
    const auto points = cable->Points();
    EXPECT_EQ(points[10], Vector3(1.5f, 2.25f, 0));  // t = 0.5: 3/8 C1 + 3/8 C2 + 1/8 PE
    // At t = 1 the formula gives exactly the end point; Points() stops short of it because its
    // last t is 19 / 20.
    EXPECT_EQ(CubicLineHandler::Bezier(1, {0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}), Vector3(3, 0, 0));
}

TEST_F(Cables, ACableRedrawsEverySecondFrameHoweverOftenItIsAskedAndStopsWhenTold) {
    auto* cable = MakeCable<QuadraticLineHandler>({0, 0, 0}, {4, 0, 0});
    cable->StartCalculating();
    Frames(1);
    cable->StartCalculating();  // asked again while its loop runs
    int redraws = 0;
    // The plug moves before every frame, so each redraw changes the last point and can be counted.
    // One redraw per two frames gives 4 in 8; a second loop started by the repeated request would
    // raise the count.
    for (int i = 1; i <= 8; ++i) {
        plug->transform().set_position({4, static_cast<float>(i), 0});
        const Vector3 before = Last(*cable);
        Frames(1);
        if (Last(*cable) != before) ++redraws;
    }
    EXPECT_EQ(redraws, 4);
    cable->StopCalculating();
    // Lets anything still under way finish before the reference point is taken.
    Frames(2);
    const Vector3 stopped = Last(*cable);
    plug->transform().set_position({4, -5, 0});
    Frames(6);
    EXPECT_EQ(Last(*cable), stopped);
    EXPECT_FALSE(cable->IsRedrawing());
}

TEST_F(Cables, ThePlugEndFollowsItsTargetAtTheEndOfEachFrameUntilStopped) {
    auto* cable = MakeCable<QuadraticLineHandler>({0, 0, 0}, {4, 0, 0});
    engine::GameObject* pliers = engine::GameObject::Create(world, "Pliers");
    pliers->transform().set_position({1, 1, 0});
    // The plug jumps to the target at once, before a frame has passed; the following frames then
    // keep it there.
    cable->UpdatePlugPosition(pliers->transform());
    EXPECT_EQ(plug->transform().position(), Vector3(1, 1, 0));
    pliers->transform().set_position({2, 3, 0});
    Frames(1);
    EXPECT_EQ(plug->transform().position(), Vector3(2, 3, 0));
    cable->StopUpdate();
    pliers->transform().set_position({5, 5, 0});
    Frames(2);
    EXPECT_EQ(plug->transform().position(), Vector3(2, 3, 0));
    engine::GameObject* socket = engine::GameObject::Create(world, "Socket");
    socket->transform().set_position({-1, 0, 0});
    // Places the plug a single time, with no following, and works after StopUpdate().
    cable->SetPlugPosition(socket->transform());
    EXPECT_EQ(plug->transform().position(), Vector3(-1, 0, 0));
}

}  // namespace
