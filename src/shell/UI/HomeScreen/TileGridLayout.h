#pragma once
// Lays the home screen's tiles out in rows, as the editor's layout group does: the active children
// of its rectangle, in child order, fill rows of `columns` cells from the top left; a child wider
// than a cell (a native-advertisement tile) takes a row of its own, centred, at its own height.
// The rectangle's height then grows to hold every row, so that the scroll view can move it.
// It arranges when enabled and after every frame's other work (late update).
#include "platform/engine/object.h"
#include "platform/ui/rect_transform.h"

namespace Pelmora {

class TileGridLayout : public engine::Component {
public:
    // ---- Set in the editor ----
    int columns = 3;
    engine::Vector2 cellSize{300, 360};
    engine::Vector2 spacing{30, 40};
    float padding = 30;

    void Arrange();
    void OnEnable() override { Arrange(); }
    void LateUpdate() override { Arrange(); }
};

}  // namespace Pelmora
