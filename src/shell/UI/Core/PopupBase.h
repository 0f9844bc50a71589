#pragma once
// Views that lie over the screens.
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "src/shell/UI/Core/UIBase.h"

class PopupBase : public UIBase {
public:
    EUILayer UILayer() const override { return EUILayer::Popup; }

protected:
    // The backdrop's alpha from 0 to 0.98 over 0.3 s (default ease); the panel's scale from 1.1 to
    // 1 over 0.3 s, OutBack.
    void PlayAppearAnimation(engine::Image& backgroundImage, engine::RectTransform& contentPanel);
};
