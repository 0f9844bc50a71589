#pragma once
// Debug lines and gizmos, state only. In the engine they show only in the development views, never
// in the game's image; here they are recorded so that tests can read what was drawn.
//
// Debug lines and rays: each one is kept with its colour, its duration (0: one frame) and whether
// it hides behind geometry. At the end of every frame, lines drawn before that frame whose
// duration has run out (in game time) are dropped.
// Gizmos: drawn in the current gizmo colour through the current gizmo matrix (both kept per world;
// white and the identity at first). The engine draws gizmos only in its editor's gizmo pass, which
// a headless run never has, so each shape is recorded as it is asked for.
#include <cstdint>
#include <vector>

#include "platform/engine/world.h"

namespace engine {

// A transform's placement as a matrix: translation, rotation and scale.
struct Matrix4x4 {
    Vector3 translation{};
    Quaternion rotation{};
    Vector3 scale{1, 1, 1};

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s) { return {t, r, s}; }
    Vector3 MultiplyPoint(Vector3 p) const { return translation + rotation * Vector3::Scale(scale, p); }
    bool operator==(const Matrix4x4& o) const {
        return translation == o.translation && rotation == o.rotation && scale == o.scale;
    }
};
// The local-to-world matrix of a transform.
Matrix4x4 LocalToWorldMatrix(const Transform& t);

struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
    float duration = 0;
    bool depthTest = true;
    int64_t frame = 0;     // the frame count when it was drawn
    double drawnAt = 0;    // game time when it was drawn
};

struct GizmoShape {
    enum class Kind { WireSphere, WireCube, Cube };
    Kind kind;
    Vector3 center;
    Vector3 size;  // a cube's size; a sphere's radius in x
    Color color;
    Matrix4x4 matrix;
};

class DebugDrawSystem final : public WorldSystem {
public:
    explicit DebugDrawSystem(World& world) : world_(world) {}
    static DebugDrawSystem& Of(World& world) { return world.System<DebugDrawSystem>(); }

    // The lines still shown, in drawing order.
    const std::vector<DebugLine>& lines() const { return lines_; }
    // Every gizmo shape asked for since the last Clear, in order.
    const std::vector<GizmoShape>& gizmos() const { return gizmos_; }
    void Clear() { lines_.clear(); gizmos_.clear(); }

    Color gizmoColor = Color::white();
    Matrix4x4 gizmoMatrix;

    void AddLine(Vector3 start, Vector3 end, Color color, float duration, bool depthTest);
    void AddGizmo(GizmoShape::Kind kind, Vector3 center, Vector3 size);
    void OnPhase(FramePhase phase) override;

private:
    World& world_;
    std::vector<DebugLine> lines_;
    std::vector<GizmoShape> gizmos_;
};

namespace Debug {
// A line between two world points, in the current world.
void DrawLine(Vector3 start, Vector3 end, Color color = Color::white(), float duration = 0, bool depthTest = true);
// A line from start along dir (its length is the ray's length).
void DrawRay(Vector3 start, Vector3 dir, Color color = Color::white(), float duration = 0, bool depthTest = true);
}  // namespace Debug

namespace Gizmos {
Color color();
void set_color(Color c);
Matrix4x4 matrix();
void set_matrix(const Matrix4x4& m);
void DrawWireSphere(Vector3 center, float radius);
void DrawWireCube(Vector3 center, Vector3 size);
void DrawCube(Vector3 center, Vector3 size);
}  // namespace Gizmos

}  // namespace engine
