#pragma once
// Debug shapes: arrows, crosses, rectangles, points and cubes drawn with the engine's debug lines
// (for one frame, depth-tested, unless a duration says otherwise) and gizmos. They show only in
// the development views, never in the game's image.
//
// Where a colour defaults to kDefaultColor (all zero), an all-zero colour (squared sum of its
// four components below 1e-10) is drawn opaque white.
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/render/bounds.h"

namespace Framework {

class GizmosDrawer {
public:
    static constexpr engine::Color kDefaultColor{0, 0, 0, 0};

    // One ray from origin along the normalised direction times arrowLength; nothing for a
    // (nearly) zero direction. The head is not drawn: arrowHeadLength is unused.
    static void DrawArrow(engine::Vector3 origin, engine::Vector3 direction, float arrowLength = 1,
                          float arrowHeadLength = 0.2f, engine::Color color = kDefaultColor);
    // Two diagonals of a square of side crossSize centred on the spot, in the x-y plane.
    static void DrawCross(engine::Vector3 spot, float crossSize = 1, engine::Color color = kDefaultColor);
    // The outline of a w x h rectangle centred on position, at depth position.z + size.z / 2.
    static void DrawRectangle(engine::Vector3 position, engine::Vector3 size, engine::Color color = kDefaultColor);
    // Draws nothing.
    static void DrawRectangle(engine::Rect rectangle, engine::Color color);
    // Six points at `size` along the world axes around position, joined by 15 lines.
    static void DrawPoint(engine::Vector3 position, float size = 1, engine::Color color = kDefaultColor);
    static void DrawRay(const engine::Ray& ray, float length = 1, engine::Color color = kDefaultColor,
                        float duration = 0, bool depthTest = true);
    // A wire sphere of radius `size` in the given gizmo colour.
    static void DrawGizmoPoint(engine::Vector3 position, float size, engine::Color color);
    // Draw nothing.
    static void DrawHandlesBounds(const engine::Bounds& bounds, engine::Color color);
    static void DrawSolidRectangle(engine::Vector3 position, engine::Vector3 size, engine::Color borderColor,
                                   engine::Color solidColor);
    // The rectangle's four lines in exactly the colour passed (only the face at +size.z / 2).
    static void DrawCube(engine::Vector3 position, engine::Color color, engine::Vector3 size);
    // Through the transform's local-to-world matrix: a wire or solid cube centred at offset.
    static void DrawGizmoCube(const engine::Transform& transform, engine::Vector3 offset, engine::Vector3 cubeSize,
                              bool wireOnly);
};

}  // namespace Framework
