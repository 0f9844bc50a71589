#pragma once
// A line through points set by code (in world space, or local to the transform).
#include <vector>

#include "platform/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1;
    float endWidth = 1;
    float widthMultiplier = 1;
    Color startColor = Color::white();
    Color endColor = Color::white();

    int positionCount() const { return static_cast<int>(points_.size()); }
    // Grows with copies of the origin or shrinks from the end.
    void set_positionCount(int n);
    // An index out of range logs an error and changes nothing.
    void SetPosition(int index, Vector3 p);
    // The point at index; the origin (and an error) out of range.
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& pts) { points_ = pts; }
    const std::vector<Vector3>& GetPositions() const { return points_; }

    // The points (in world space), grown by half the widest width on every axis but z.
    Bounds bounds() const override;

private:
    std::vector<Vector3> points_;
};

}  // namespace engine
