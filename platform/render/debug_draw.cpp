/*
 * Records debug lines and gizmo shapes per world instead of drawing them. The free functions in
 * Debug and Gizmos forward to the current world's DebugDrawSystem. Lines expire at the end of a
 * frame, while gizmo shapes stay until Clear.
 */
#include "platform/render/debug_draw.h"

#include <algorithm>

namespace engine {

Matrix4x4 LocalToWorldMatrix(const Transform& t) {
    return Matrix4x4::TRS(t.position(), t.rotation(), t.lossyScale());
}

void DebugDrawSystem::AddLine(Vector3 start, Vector3 end, Color color, float duration, bool depthTest) {
    // The frame and time stamps are what OnPhase later uses to decide when the line expires.
    lines_.push_back(DebugLine{start, end, color, duration, depthTest, world_.frameCount(), world_.time()});
}

void DebugDrawSystem::AddGizmo(GizmoShape::Kind kind, Vector3 center, Vector3 size) {
    // Colour and matrix are copied at this moment, so changing them later affects only shapes
    // added afterwards.
    gizmos_.push_back(GizmoShape{kind, center, size, gizmoColor, gizmoMatrix});
}

void DebugDrawSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::EndOfFrame) return;
    const int64_t frame = world_.frameCount();
    const double now = world_.time();
    std::erase_if(lines_, [&](const DebugLine& l) {
        // A line of duration 0 drawn in frame 10 survives the end of frame 10 and goes at the end
        // of frame 11, even if game time stands still. The small addition absorbs rounding in the
        // time difference, so a 0.5 s line is not kept a frame too long.
        return l.frame < frame && now - l.drawnAt + 1e-6 >= static_cast<double>(l.duration);
    });
}

namespace Debug {
void DrawLine(Vector3 start, Vector3 end, Color color, float duration, bool depthTest) {
    DebugDrawSystem::Of(World::Current()).AddLine(start, end, color, duration, depthTest);
}
void DrawRay(Vector3 start, Vector3 dir, Color color, float duration, bool depthTest) {
    DrawLine(start, start + dir, color, duration, depthTest);
}
}  // namespace Debug

namespace Gizmos {
Color color() { return DebugDrawSystem::Of(World::Current()).gizmoColor; }
void set_color(Color c) { DebugDrawSystem::Of(World::Current()).gizmoColor = c; }
Matrix4x4 matrix() { return DebugDrawSystem::Of(World::Current()).gizmoMatrix; }
void set_matrix(const Matrix4x4& m) { DebugDrawSystem::Of(World::Current()).gizmoMatrix = m; }
void DrawWireSphere(Vector3 center, float radius) {
    DebugDrawSystem::Of(World::Current()).AddGizmo(GizmoShape::Kind::WireSphere, center, {radius, radius, radius});
}
void DrawWireCube(Vector3 center, Vector3 size) {
    DebugDrawSystem::Of(World::Current()).AddGizmo(GizmoShape::Kind::WireCube, center, size);
}
void DrawCube(Vector3 center, Vector3 size) {
    DebugDrawSystem::Of(World::Current()).AddGizmo(GizmoShape::Kind::Cube, center, size);
}
}  // namespace Gizmos

}  // namespace engine
