#pragma once
// The transition popup: the circular wipe with the game's logo that covers the change between the
// home screen and a level. Show closes the circle (from the full size to nothing in 0.6 s,
// OutCirc) while the logo grows from 0 to 1; Hide opens it again (0.6 s, InCirc) while the logo
// shrinks, and the popup's object deactivates once the circle is open. The full size is the
// larger side of the screen plus 500 pixels.
#include "platform/engine/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "src/shell/UI/Core/PopupBase.h"

class TransitionPopup : public PopupBase {
public:
    static constexpr float kWipeSeconds = 0.6f;

    // ---- Set in the editor ----
    engine::Ref<engine::RectTransform> _circle;
    engine::Ref<engine::Image> _gameLogo;

    void OnInit(::UIManager* uiManager) override;
    void Show() override;
    void Hide() override;

    engine::Vector2 TargetSizeDelta() const { return _targetSizeDelta; }

private:
    engine::Vector2 _targetSizeDelta;
};
