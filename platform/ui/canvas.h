#pragma once
// Canvases: the roots of the UI.
//
// A root canvas in screen space places itself (its Transform and RectTransform) before the UI
// takes pointer input each frame, at the end of each frame and whenever a screen rectangle under
// it is asked for; until then a canvas added at run time keeps its transform:
// - ScreenSpaceOverlay: at the centre of the screen, scale = scaleFactor, size = screen / scale;
//   its world units are screen pixels.
// - ScreenSpaceCamera with a camera: `planeDistance` in front of the camera, facing it, scaled so
//   that it fills the camera's view; without a camera it behaves as an overlay.
// - WorldSpace: never moved; its RectTransform's size and the transform are the content's; its
//   screen points are seen through `worldCamera`, or the main camera when that is empty.
// A CanvasScaler on the canvas's object sets scaleFactor from the screen size.
// Only the graphics of a canvas whose object also carries an enabled GraphicRaycaster receive
// pointer events (a nested canvas needs its own).
//
// Drawing order (what is on top, for pointer events): overlay canvases above the others, then the
// higher sorting layer, then the higher sortingOrder (a nested canvas uses its own with
// overrideSorting, otherwise its parent's), then the later in hierarchy order.
#include <string>

#include "platform/engine/object.h"
#include "platform/render/camera.h"
#include "platform/ui/rect_transform.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;
    float scaleFactor = 1;
    float referencePixelsPerUnit = 100;

    // No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The camera through which its points reach the screen: nothing for an overlay (or a camera
    // canvas without camera); the world camera or the main camera for a world canvas.
    Camera* eventCamera() const;
    // Sorting layer rank and order this canvas draws with (see above).
    int effectiveSortingOrder() const;
    int effectiveSortingLayerValue() const;

    // Places a root screen-space canvas (see above); nothing for other canvases.
    void UpdatePlacement();
    // The screen point (pixels) of a world point under this canvas; false when it cannot be seen.
    bool WorldToScreen(Vector3 world, Vector2& screen) const;

    // Places every root canvas of the current world.
    static void ForceUpdateCanvases();
    // The first enabled canvas on t's object or on one of its parents (what a UI element draws in).
    static Canvas* Nearest(const Transform* t);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// Sets the scale factor of the canvas on its object, as the engine's canvas scaler does.
class CanvasScaler : public Component {
public:
    CanvasScaleMode uiScaleMode = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    float referencePixelsPerUnit = 100;
    float defaultSpriteDPI = 96;
    // The scale factor for a screen of this size.
    float ComputeScaleFactor(Vector2 screenSize, float dpi) const;
};

// Lets the graphics of the canvas on its object take pointer events.
class GraphicRaycaster : public Component {
public:
    bool ignoreReversedGraphics = true;
};

}  // namespace engine
