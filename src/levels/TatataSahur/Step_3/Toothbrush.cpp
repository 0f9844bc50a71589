/*
 * Fades the cream pictures step by step and swaps the brush's look around the base class's drag
 * handling.
 */
#include "src/levels/TatataSahur/Step_3/Toothbrush.h"

#include <algorithm>

#include "src/framework/Extensions/SpriteAlphaExtension.h"

namespace Pelmora::TatataSahur::Step3 {

void Toothbrush::MinusCreamAlpha(float alpha) {
    // Works from the present alpha, so calls add up: 0.25 taken from 1 leaves 0.75, while 0.25
    // taken from 0.1 stops at 0.
    for (const auto& cream : _creams)
        if (cream) Framework::SpriteAlphaExtension::SetAlpha(*cream, std::max(0.0f, cream->color().a - alpha));
}

void Toothbrush::HandleDragStart() {
    if (_normalToothbrush) _normalToothbrush->SetActive(false);
    if (_pickedToothbrush) _pickedToothbrush->SetActive(true);
    DraggableItem::HandleDragStart();
}

void Toothbrush::HandleDragEnd() {
    if (_pickedToothbrush) _pickedToothbrush->SetActive(false);
    if (_normalToothbrush) _normalToothbrush->SetActive(true);
    DraggableItem::HandleDragEnd();
}

}  // namespace Pelmora::TatataSahur::Step3
