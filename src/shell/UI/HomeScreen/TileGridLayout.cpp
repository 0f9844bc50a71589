/*
 * Places the active children in a single pass with a running top edge and a count of cells in the
 * current row, then sizes the rectangle from where that edge ends. Positions are centres measured
 * from the top-left corner, so y is negative.
 */
#include "src/shell/UI/HomeScreen/TileGridLayout.h"

#include <algorithm>

namespace Pelmora {

void TileGridLayout::Arrange() {
    auto* self = GetComponent<engine::RectTransform>();
    if (!self) return;
    const int cols = std::max(columns, 1);
    const float rowWidth = static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * spacing.x;
    float top = padding;  // top edge of the current row, measured downwards
    int column = 0;       // cells taken in the current row
    for (engine::Transform* child : transform().children()) {
        engine::GameObject& go = child->gameObject();
        if (!go.activeSelf()) continue;
        engine::RectTransform* rt = go.GetComponent<engine::RectTransform>();
        if (!rt) continue;
        rt->set_anchorMin({0, 1});
        rt->set_anchorMax({0, 1});
        rt->set_pivot({0.5f, 0.5f});
        if (rt->sizeDelta().x > cellSize.x) {
            // A part-filled row is closed first, so the wide tile starts below its cells.
            if (column > 0) top += cellSize.y + spacing.y;
            column = 0;
            float h = rt->sizeDelta().y;
            rt->set_anchoredPosition({padding + rowWidth / 2, -(top + h / 2)});
            top += h + spacing.y;
            continue;
        }
        // With the default sizes, column 1 of the first row gets x = 30 + 330 + 150 = 510 and y =
        // -(30 + 180) = -210.
        float x = padding + static_cast<float>(column) * (cellSize.x + spacing.x) + cellSize.x / 2;
        rt->set_anchoredPosition({x, -(top + cellSize.y / 2)});
        if (++column == cols) {
            column = 0;
            top += cellSize.y + spacing.y;
        }
    }
    if (column > 0) top += cellSize.y + spacing.y;
    // top already includes the gap after the last row, which is taken off here: one default row
    // gives 430 - 40 + 30 = 420.
    float height = std::max(top - spacing.y + padding, 0.0f);
    engine::Vector2 size = self->sizeDelta();
    if (size.y != height) self->set_sizeDelta({size.x, height});
}

}  // namespace Pelmora
