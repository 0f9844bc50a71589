/*
 * Sets size, edge insets and full stretch on a RectTransform passed by reference. Each edge setter
 * writes one component of an offset pair and reads the other back, so the four can be called in
 * any order.
 */
#include "src/framework/Extensions/UiRectExtension.h"

namespace Framework {

// aspect is height over width: width 200 and aspect 0.5 give 200 by 100.
void UiRectExtension::SetSizeByWidth(engine::RectTransform& rt, float width, float aspect) {
    rt.set_sizeDelta({width, width * aspect});
}

// Divides by the same ratio, so aspect must not be zero.
void UiRectExtension::SetSizeByHeight(engine::RectTransform& rt, float height, float aspect) {
    rt.set_sizeDelta({height / aspect, height});
}

void UiRectExtension::SetLeft(engine::RectTransform& rt, float left) { rt.set_offsetMin({left, rt.offsetMin().y}); }
// Negated so that a positive inset moves the edge inwards: 20 stores -20.
void UiRectExtension::SetRight(engine::RectTransform& rt, float right) { rt.set_offsetMax({-right, rt.offsetMax().y}); }
void UiRectExtension::SetTop(engine::RectTransform& rt, float top) { rt.set_offsetMax({rt.offsetMax().x, -top}); }
void UiRectExtension::SetBottom(engine::RectTransform& rt, float bottom) { rt.set_offsetMin({rt.offsetMin().x, bottom}); }

void UiRectExtension::StretchFullParent(engine::RectTransform& rt) {
    rt.transform().set_localPosition(engine::Vector3::zero());
    rt.transform().set_localScale(engine::Vector3::one());
    rt.set_anchorMin({0, 0});
    rt.set_anchorMax({1, 1});
    rt.set_offsetMin({0, 0});
    rt.set_offsetMax({0, 0});
}

}  // namespace Framework
