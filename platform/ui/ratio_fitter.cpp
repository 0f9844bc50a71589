/*
 * Recomputes a rectangle's size from its aspect ratio, either from its own other side or from its
 * parent's rectangle.
 */
#include "platform/ui/ratio_fitter.h"

namespace engine {

void AspectRatioFitter::Apply() {
    // The floor keeps the divisions by ratio_ below away from zero and negative values.
    if (ratio_ < 0.001f) ratio_ = 0.001f;
    auto* rt = GetComponent<RectTransform>();
    if (!rt || mode_ == AspectMode::None) return;
    switch (mode_) {
        case AspectMode::HeightControlsWidth:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rt->rect().height * ratio_);
            break;
        case AspectMode::WidthControlsHeight:
            rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, rt->rect().width / ratio_);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            rt->set_anchorMin({0, 0});
            rt->set_anchorMax({1, 1});
            rt->set_anchoredPosition({0, 0});
            Rect pr = rt->parentRect();
            Vector2 delta{0, 0};
            // With stretched anchors, sizeDelta is the difference from the parent. For a 200x100
            // parent and ratio 1, fitting gives delta.x = -100 (100x100) and enveloping gives
            // delta.y = 100 (200x200).
            bool widthLimits = pr.height * ratio_ < pr.width;
            if (widthLimits != (mode_ == AspectMode::FitInParent)) delta.y = pr.width / ratio_ - pr.height;
            else delta.x = pr.height * ratio_ - pr.width;
            rt->set_sizeDelta(delta);
            break;
        }
        case AspectMode::None: break;
    }
}

}  // namespace engine
