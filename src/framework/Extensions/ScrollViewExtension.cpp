/*
 * Turns a point or an item of the scrolled content into the normalised position that brings it to
 * the middle of the viewport. The item form converts the item's centre to a content point and
 * hands it to the point form, which does the arithmetic. The focus methods then write the result
 * to the scroll view.
 */
#include "src/framework/Extensions/ScrollViewExtension.h"

#include <algorithm>

namespace Framework {

engine::Vector2 ScrollViewExtension::CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                                    engine::Vector2 focusPoint) {
    engine::Vector2 result = scrollView.normalizedPosition();
    engine::RectTransform* content = scrollView.content.get();
    if (!content) return result;
    engine::Vector2 contentSize = content->size();
    engine::Rect viewport = content->parentRect();
    engine::Vector3 scale = content->transform().localScale();
    // Requiring the scaled content to exceed the viewport also keeps the divisor below positive.
    if (scrollView.horizontal && contentSize.x * scale.x > viewport.width) {
        // With content 1000 wide at scale 1 and a viewport of 200, a focus at 500 gives (500 -
        // 100) / 800 = 0.5. A focus at 50 gives a negative value, clamped to 0, so the view stops
        // at the edge.
        float v = (focusPoint.x * scale.x - viewport.width / 2) / (contentSize.x * scale.x - viewport.width);
        result.x = std::clamp(v, 0.0f, 1.0f);
    }
    if (scrollView.vertical && contentSize.y * scale.y > viewport.height) {
        float v = (focusPoint.y * scale.y - viewport.height / 2) / (contentSize.y * scale.y - viewport.height);
        result.y = std::clamp(v, 0.0f, 1.0f);
    }
    return result;
}

engine::Vector2 ScrollViewExtension::CalculateFocusedScrollPosition(const engine::ScrollRect& scrollView,
                                                                    const engine::RectTransform& item) {
    engine::RectTransform* content = scrollView.content.get();
    if (!content) return scrollView.normalizedPosition();
    engine::Vector3 centreWorld = item.transform().TransformPoint(engine::Vector3(item.rect().center()));
    engine::Vector3 local = content->transform().InverseTransformPoint(centreWorld);
    engine::Vector2 size = content->size();
    engine::Vector2 pivot = content->pivot();
    // Local coordinates are measured from the pivot, so the pivot's offset is added to count from
    // the lower-left corner: width 1000, pivot 0.5 and local x -200 give 300.
    return CalculateFocusedScrollPosition(scrollView, engine::Vector2{local.x + size.x * pivot.x, local.y + size.y * pivot.y});
}

void ScrollViewExtension::FocusAtPoint(engine::ScrollRect& scrollView, engine::Vector2 focusPoint) {
    scrollView.set_normalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void ScrollViewExtension::FocusOnItem(engine::ScrollRect& scrollView, const engine::RectTransform& item) {
    scrollView.set_normalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

}  // namespace Framework
