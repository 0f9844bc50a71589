#pragma once
// Scroll view helpers: the normalised position that centres a point or an item of the content.
#include "platform/ui/scroll_rect.h"

namespace Framework {

class ScrollViewExtension {
public:
    // focusPoint in the content's local units from its lower-left corner. An axis that does not
    // scroll (switched off, or content not larger than the viewport) keeps its current value.
    static engine::Vector2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView, engine::Vector2 focusPoint);
    static engine::Vector2 CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView, const engine::RectTransform& item);
    static void FocusAtPoint(engine::ScrollRect& scrollView, engine::Vector2 focusPoint);
    static void FocusOnItem(engine::ScrollRect& scrollView, const engine::RectTransform& item);
};

}  // namespace Framework
