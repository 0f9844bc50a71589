#pragma once
// The on/off button of the settings popup: its image shows the on or the off sprite, and a click
// of its button raises OnClick.
#include <optional>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

class SettingsButton : public engine::Component {
public:
    engine::Event<> OnClick;

    // ---- Set in the editor ----
    std::optional<engine::Sprite> _onSprite;
    std::optional<engine::Sprite> _offSprite;

    void UpdateButtonSprite(bool isOn);
    engine::Button* ButtonComponent() const { return _button.get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void RaiseClick() { OnClick.Invoke(); }
    engine::Ref<engine::Image> _image;
    engine::Ref<engine::Button> _button;
};
