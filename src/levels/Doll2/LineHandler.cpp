/*
 * Keeps a line renderer in step with two ends that may move. CalculateLine in either subclass
 * hands Redraw a function that reads the ends afresh; Redraw draws once and, with _isCalculating
 * set, starts a loop that calls the function again until the flag is down. _isRedrawing and
 * _isFollowing each hold back a second loop of their kind. The loops reach the handler through a
 * Ref and stop when it is gone.
 */
#include "src/levels/Doll2/LineHandler.h"

#include <algorithm>

#include "platform/engine/routine.h"
#include "platform/engine/task.h"

namespace Pelmora::Doll2 {

using engine::Vector3;

namespace {

// A missing end counts as the origin, so the curve can still be computed.
Vector3 EndPosition(const engine::Ref<engine::Transform>& t) { return t ? t->position() : Vector3{}; }

// Redraws while the handler asks for it, every delayFrame frames; then marks the loop ended.
engine::Task<> RedrawLoop(engine::Ref<LineHandler> handler, std::function<void()> draw, std::function<void()> ended,
                          engine::CancellationToken ct) {
    while (true) {
        LineHandler* h = handler.get();
        if (!h) co_return;
        // A delayFrame of 0 or less counts as 1, so at least one frame is asked for between two
        // drawings.
        const int frames = std::max(1, h->delayFrame);
        co_await engine::Tasks::DelayFrame(frames, ct);
        // Fetched again because the handler may have been destroyed during the wait; the pointer
        // from before it must not be used.
        h = handler.get();
        if (!h) co_return;
        // Read only on waking: a flag lowered during the wait ends the loop without another
        // drawing, while one lowered and raised again in that time leaves the loop running.
        if (!h->_isCalculating) break;
        draw();
    }
    // Without this call _isRedrawing would stay set and no later CalculateLine could start a loop.
    ended();
}

// Ends the setOnStart drawing one frame after it began.
engine::Task<> ClearAfterAFrame(engine::Ref<LineHandler> handler, engine::CancellationToken ct) {
    co_await engine::Tasks::Yield(ct);
    if (LineHandler* h = handler.get()) h->_isCalculating = false;
}

}  // namespace

void LineHandler::Start() {
    engine::LineRenderer* line = lineView.get();
    if (!line) return;
    // A negative segmentCount is taken as 0, since cast to size_t it would ask for an enormous
    // vector.
    line->SetPositions(std::vector<Vector3>(static_cast<size_t>(std::max(0, segmentCount)), Vector3{}));
    if (!setOnStart) return;
    _isCalculating = true;
    CalculateLine();
    // With the default delayFrame of 2 the flag is down before the loop first wakes, so the
    // drawing made just above is the only one.
    ClearAfterAFrame(engine::Ref<LineHandler>(this), engine::GetCancellationTokenOnDestroy(*this)).Forget();
}

void LineHandler::StartCalculating() {
    _isCalculating = true;
    CalculateLine();
}

void LineHandler::Draw(const std::vector<Vector3>& points) {
    if (engine::LineRenderer* line = lineView.get()) line->SetPositions(points);
}

void LineHandler::Redraw(std::function<std::vector<Vector3>()> points) {
    Draw(points());
    // A loop already running keeps the function it was first given. That is enough, because the
    // subclasses' functions read the current ends and settings at each call.
    if (_isRedrawing || !_isCalculating) return;
    _isRedrawing = true;
    engine::Ref<LineHandler> self(this);
    auto draw = [self, points] {
        if (LineHandler* h = self.get()) h->Draw(points());
    };
    auto ended = [self] {
        if (LineHandler* h = self.get()) h->_isRedrawing = false;
    };
    RedrawLoop(self, draw, ended, engine::GetCancellationTokenOnDestroy(*this)).Forget();
}

void LineHandler::SetPlugPosition(engine::Transform& target) {
    if (engine::Transform* plug = tfPlugPosition.get()) plug->set_position(target.position());
}

void LineHandler::UpdatePlugPosition(engine::Transform& target) {
    _isUpdatePosition = true;
    _followTarget = &target;
    // The new target is already stored, so the running loop picks it up on its next pass.
    if (_isFollowing) return;
    _isFollowing = true;
    // The handler is passed as a parameter and not captured: parameters are copied into the
    // coroutine's frame, while captures would die with this lambda when the function returns.
    auto follow = [](engine::Ref<LineHandler> self) -> engine::Routine {
        while (true) {
            LineHandler* h = self.get();
            if (!h || !h->_isUpdatePosition) break;
            if (engine::Transform* target = h->_followTarget.get()) h->SetPlugPosition(*target);
            co_await engine::WaitForEndOfFrame{};
        }
        if (LineHandler* h = self.get()) h->_isFollowing = false;
    };
    // If no routine starts, nothing else would lower the flag after this call, and later calls
    // would return early.
    if (!engine::StartCoroutine(*this, follow(engine::Ref<LineHandler>(this)))) _isFollowing = false;
}

Vector3 QuadraticLineHandler::ControlPoint(Vector3 p0, Vector3 pe) const {
    return p0 + (pe - p0) * std::clamp(_middleControl, 0.0f, 1.0f) + _middleOffset - Vector3{0, _gravityEffect, 0};
}

Vector3 QuadraticLineHandler::Bezier(float t, Vector3 p0, Vector3 c, Vector3 pe) {
    const float u = 1 - t;
    // The weights add up to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so a control point 2 below
    // level ends lowers the middle of the cable by 1.
    return p0 * (u * u) + c * (2 * u * t) + pe * (t * t);
}

std::vector<Vector3> QuadraticLineHandler::Points() const {
    const Vector3 p0 = EndPosition(tfStartPosition), pe = EndPosition(tfPlugPosition);
    const Vector3 c = ControlPoint(p0, pe);
    std::vector<Vector3> out;
    // With 20 segments t runs from 0 to 19/20 = 0.95; a count of 0 or less gives an empty list.
    for (int i = 0; i < segmentCount; ++i) out.push_back(Bezier(SegmentT(i, segmentCount), p0, c, pe));
    return out;
}

void QuadraticLineHandler::CalculateLine() {
    engine::Ref<QuadraticLineHandler> self(this);
    Redraw([self] { return self ? self->Points() : std::vector<Vector3>{}; });
}

Vector3 CubicLineHandler::Bezier(float t, Vector3 p0, Vector3 c1, Vector3 c2, Vector3 pe) {
    const float u = 1 - t;
    // At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125, so the two control points together
    // make up three quarters of the middle point.
    return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + pe * (t * t * t);
}

std::vector<Vector3> CubicLineHandler::Points() const {
    const Vector3 p0 = EndPosition(tfStartPosition), pe = EndPosition(tfPlugPosition);
    const Vector3 c1 = p0 + (pe - p0) * std::clamp(_controlPoint1Ratio, 0.0f, 1.0f) + _controlPoint1Offset;
    const Vector3 c2 = p0 + (pe - p0) * std::clamp(_controlPoint2Ratio, 0.0f, 1.0f) + _controlPoint2Offset;
    std::vector<Vector3> out;
    for (int i = 0; i < segmentCount; ++i) out.push_back(Bezier(SegmentT(i, segmentCount), p0, c1, c2, pe));
    return out;
}

void CubicLineHandler::CalculateLine() {
    engine::Ref<CubicLineHandler> self(this);
    Redraw([self] { return self ? self->Points() : std::vector<Vector3>{}; });
}

}  // namespace Pelmora::Doll2
