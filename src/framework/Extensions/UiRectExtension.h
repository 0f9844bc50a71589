#pragma once
// UI rectangle helpers.
#include "platform/ui/rect_transform.h"

namespace Framework {

class UiRectExtension {
public:
    // Size width by width * aspect / height / aspect by height.
    static void SetSizeByWidth(engine::RectTransform& rectTf, float width, float aspect);
    static void SetSizeByHeight(engine::RectTransform& rectTf, float height, float aspect);
    // Left: lower-left offset x = value; right: upper-right offset x = -value; top: upper-right
    // offset y = -value; bottom: lower-left offset y = value.
    static void SetLeft(engine::RectTransform& rt, float left);
    static void SetRight(engine::RectTransform& rt, float right);
    static void SetTop(engine::RectTransform& rt, float top);
    static void SetBottom(engine::RectTransform& rt, float bottom);
    // Local position zero, local scale one, anchors (0, 0) to (1, 1), both offsets zero.
    static void StretchFullParent(engine::RectTransform& rt);
};

}  // namespace Framework
