#pragma once
// LineHandler: a cable drawn as a curve from a fixed end (tfStartPosition) to a plug end
// (tfPlugPosition), its segmentCount points recomputed only while a step needs it.
//
//   first run            the line gets segmentCount points at the origin; with setOnStart the
//                        cable is drawn once (_isCalculating for one frame).
//   CalculateLine()      draws the cable now and, while _isCalculating stays set, again every
//                        delayFrame frames. One redraw loop runs at a time: a call while one runs
//                        draws once and leaves that loop going, so the cable is never recomputed
//                        more often than every delayFrame frames; clearing _isCalculating ends it.
//   StartCalculating() / StopCalculating()   set and clear _isCalculating (starting the loop).
//   UpdatePlugPosition(target)  the plug end follows the target, at the end of every frame, until
//                        StopUpdate() (or _isUpdatePosition cleared). One follow loop runs at a
//                        time; a second call changes the target it follows.
//   SetPlugPosition(target)     the plug end at the target, once.
// Point i of the curve (0 <= i < n) is B(i / n): the first point lies on the fixed end and the last
// at (n - 1) / n, one segment short of the plug. The subclasses give the curve (Points()).
#include <functional>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/render/line_renderer.h"

namespace Pelmora::Doll2 {

class LineHandler : public engine::Component {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::LineRenderer> lineView;
    engine::Ref<engine::Transform> tfStartPosition;  // the fixed end
    engine::Ref<engine::Transform> tfPlugPosition;   // the plug end
    bool setOnStart = true;
    int segmentCount = 20;
    int delayFrame = 2;

    // ---- Runtime, set by the steps ----
    engine::Runtime<bool> _isCalculating = false;   // the redraw loop goes on while set
    engine::Runtime<bool> _isUpdatePosition = false;  // the plug end follows its target while set

    engine::Transform* TfPlugPosition() const { return tfPlugPosition.get(); }

    virtual void CalculateLine() = 0;
    void StartCalculating();
    void StopCalculating() { _isCalculating = false; }
    void UpdatePlugPosition(engine::Transform& target);
    void SetPlugPosition(engine::Transform& target);
    void StopUpdate() { _isUpdatePosition = false; }

    // The curve parameter of point i of n: i / n.
    static float SegmentT(int i, int n) { return n > 0 ? static_cast<float>(i) / static_cast<float>(n) : 0.0f; }
    // Whether a redraw loop is running.
    bool IsRedrawing() const { return _isRedrawing; }

protected:
    void Start() override;
    // A routine ends when its object goes off: the follow loop is then free to start again.
    void OnDisable() override { _isFollowing = false; }
    // What CalculateLine does in both subclasses: draws `points()` now and starts the redraw loop
    // when none runs.
    void Redraw(std::function<std::vector<engine::Vector3>()> points);

private:
    void Draw(const std::vector<engine::Vector3>& points);

    engine::Runtime<bool> _isRedrawing = false;
    engine::Runtime<bool> _isFollowing = false;
    engine::Ref<engine::Transform> _followTarget;
};

// One sagging control point: C = P0 + (PE - P0) x clamp01(_middleControl) + _middleOffset
// - (0, _gravityEffect, 0); B(t) = (1 - t)^2 P0 + 2 (1 - t) t C + t^2 PE. With the defaults the
// control point is the midpoint lowered by 2.
class QuadraticLineHandler : public LineHandler {
public:
    float _middleControl = 0.5f;
    engine::Vector3 _middleOffset{};
    float _gravityEffect = 2;

    void CalculateLine() override;
    engine::Vector3 ControlPoint(engine::Vector3 p0, engine::Vector3 pe) const;
    static engine::Vector3 Bezier(float t, engine::Vector3 p0, engine::Vector3 c, engine::Vector3 pe);
    // The n points between the two ends as they are now.
    std::vector<engine::Vector3> Points() const;
};

// Two control points at ratios of the way: C1 = P0 + (PE - P0) x clamp01(_controlPoint1Ratio) +
// _controlPoint1Offset, C2 likewise; B(t) = (1 - t)^3 P0 + 3 (1 - t)^2 t C1 + 3 (1 - t) t^2 C2 + t^3 PE.
class CubicLineHandler : public LineHandler {
public:
    float _controlPoint1Ratio = 0.33f;
    float _controlPoint2Ratio = 0.66f;
    engine::Vector3 _controlPoint1Offset{};
    engine::Vector3 _controlPoint2Offset{};

    void CalculateLine() override;
    static engine::Vector3 Bezier(float t, engine::Vector3 p0, engine::Vector3 c1, engine::Vector3 c2,
                                  engine::Vector3 pe);
    std::vector<engine::Vector3> Points() const;
};

}  // namespace Pelmora::Doll2
