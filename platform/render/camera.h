#pragma once
// Cameras, state only: projection, viewport, screen/viewport/world conversions, view-volume tests
// and a target render texture.
//
// A camera looks along its transform's forward (+z) with its up; a 2D scene puts it at z -10.
// Screen points are pixels from the lower-left corner of the screen (or of the target texture);
// the z of a screen or viewport point is the distance in front of the camera. The aspect is the
// pixel width over height of its viewport unless set explicitly.
// Every enabled camera on an active object "draws" once per frame, at the end of the frame: a
// target texture that was released is created again then.
#include <array>
#include <memory>
#include <vector>

#include "platform/engine/object.h"
#include "platform/render/bounds.h"
#include "platform/render/texture.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
public:
    // Orthographic by default: this is a 2D game.
    bool orthographic = true;
    float orthographicSize = 5;  // half the view height in units
    float fieldOfView = 60;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect rect{0, 0, 1, 1};  // normalised viewport
    float depth = 0;
    int cullingMask = -1;  // layers drawn (all)
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    std::shared_ptr<RenderTexture> targetTexture;

    float aspect() const;
    void set_aspect(float a) { aspect_ = a; aspectSet_ = true; }
    void ResetAspect() { aspectSet_ = false; }
    // The viewport in pixels of the screen (or of the target texture).
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;

    // The six planes of the view volume (left, right, bottom, top, near, far), normals inward.
    std::array<Plane, 6> CalculateFrustumPlanes() const;

    // Frames this camera has drawn (for tests).
    int renderCount() const { return renderCount_; }

    // The first enabled camera on an active object tagged "MainCamera" (nothing when none), in
    // the current world or the given one.
    static Camera* main();
    static Camera* main(World& world);
    // Every enabled camera on an active object, in the order they were enabled.
    static std::vector<Camera*> allCameras();
    static std::vector<Camera*> allCameras(World& world);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    float aspect_ = 1;
    bool aspectSet_ = false;
    int renderCount_ = 0;
};

namespace GeometryUtility {
std::array<Plane, 6> CalculateFrustumPlanes(const Camera& cam);
// True when the box lies at least partly inside every plane.
bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
}  // namespace GeometryUtility

}  // namespace engine
