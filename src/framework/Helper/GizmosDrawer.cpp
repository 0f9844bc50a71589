/*
 * Breaks simple shapes into engine debug lines, or passes them to the engine's gizmo calls after
 * setting the gizmo colour or matrix. Rectangles and cubes share Outline, which draws a single
 * face in the x-y plane. Most line shapes pass their colour through OrWhite first, while DrawCube
 * and DrawGizmoPoint use it exactly as given.
 */
#include "src/framework/Helper/GizmosDrawer.h"

#include "platform/render/debug_draw.h"

namespace Framework {

using engine::Color;
using engine::Vector3;

namespace {
Color OrWhite(Color c) {
    // Alpha counts in the sum, so opaque black (0, 0, 0, 1) gives 1 and stays black.
    const float sum = c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a;
    return sum < 1e-10f ? Color::white() : c;
}

void Outline(Vector3 position, Vector3 size, Color color) {
    const float z = position.z + size.z / 2;
    const float hw = size.x / 2, hh = size.y / 2;
    const Vector3 corners[4] = {{position.x + hw, position.y + hh, z},
                                {position.x - hw, position.y + hh, z},
                                {position.x - hw, position.y - hh, z},
                                {position.x + hw, position.y - hh, z}};
    // The remainder closes the loop: the last line runs from corner 3 back to corner 0.
    for (int i = 0; i < 4; ++i) engine::Debug::DrawLine(corners[i], corners[(i + 1) % 4], color);
}
}  // namespace

void GizmosDrawer::DrawArrow(Vector3 origin, Vector3 direction, float arrowLength, float /*arrowHeadLength*/,
                             Color color) {
    // The limit applies to the squared length, so directions shorter than about 0.00001 are
    // dropped before Normalized() has to handle them.
    if (direction.SqrMagnitude() < 1e-10f) return;
    engine::Debug::DrawRay(origin, direction.Normalized() * arrowLength, OrWhite(color));
}

void GizmosDrawer::DrawCross(Vector3 spot, float crossSize, Color color) {
    const float s = crossSize, h = s / 2;
    color = OrWhite(color);
    // For a spot at the origin and a size of 2, this runs from (-1, -1) to (1, 1), and the next
    // from (-1, 1) to (1, -1).
    engine::Debug::DrawRay({spot.x - h, spot.y - h, spot.z}, {s, s, 0}, color);
    engine::Debug::DrawRay({spot.x - h, spot.y + h, spot.z}, {s, -s, 0}, color);
}

void GizmosDrawer::DrawRectangle(Vector3 position, Vector3 size, Color color) { Outline(position, size, OrWhite(color)); }

void GizmosDrawer::DrawRectangle(engine::Rect /*rectangle*/, Color /*color*/) {}

void GizmosDrawer::DrawPoint(Vector3 position, float size, Color color) {
    color = OrWhite(color);
    const Vector3 up = position + Vector3::up() * size, down = position - Vector3::up() * size;
    const Vector3 right = position + Vector3::right() * size, left = position - Vector3::right() * size;
    const Vector3 forward = position + Vector3::forward() * size, back = position - Vector3::forward() * size;
    auto line = [&](Vector3 a, Vector3 b) { engine::Debug::DrawLine(a, b, color); };
    line(up, down);
    line(right, left);
    line(forward, back);
    // Up and down each join the four points around the middle, giving eight edges; the loop after
    // this adds the four edges of the middle square, completing an octahedron around the three
    // axes.
    for (Vector3 end : {up, down}) {
        line(end, right);
        line(end, left);
        line(end, forward);
        line(end, back);
    }
    for (Vector3 end : {forward, back}) {
        line(end, right);
        line(end, left);
    }
}

void GizmosDrawer::DrawRay(const engine::Ray& ray, float length, Color color, float duration, bool depthTest) {
    // The direction is not normalised here, so length multiplies whatever length it already has.
    engine::Debug::DrawRay(ray.origin, ray.direction * length, OrWhite(color), duration, depthTest);
}

void GizmosDrawer::DrawGizmoPoint(Vector3 position, float size, Color color) {
    engine::Gizmos::set_color(color);
    engine::Gizmos::DrawWireSphere(position, size);
}

void GizmosDrawer::DrawHandlesBounds(const engine::Bounds& /*bounds*/, Color /*color*/) {}

void GizmosDrawer::DrawSolidRectangle(Vector3 /*position*/, Vector3 /*size*/, Color /*borderColor*/,
                                      Color /*solidColor*/) {}

void GizmosDrawer::DrawCube(Vector3 position, Color color, Vector3 size) { Outline(position, size, color); }

void GizmosDrawer::DrawGizmoCube(const engine::Transform& transform, Vector3 offset, Vector3 cubeSize, bool wireOnly) {
    // With this matrix, offset and cubeSize are in the transform's local space and follow its
    // rotation and scale. No colour is set, so the current gizmo colour applies.
    engine::Gizmos::set_matrix(engine::LocalToWorldMatrix(transform));
    if (wireOnly)
        engine::Gizmos::DrawWireCube(offset, cubeSize);
    else
        engine::Gizmos::DrawCube(offset, cubeSize);
}

}  // namespace Framework
