#pragma once
// The native interstitial's countdown: the label counts from 3 down to 0 over 4 s of game time,
// then the close button appears; its click hides the view and raises OnClose.
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class NativeInterTimeCount : public engine::Component {
public:
    // Set in the editor.
    engine::Ref<engine::Text> _tmpTime;
    engine::Ref<engine::Button> _buttonClose;
    engine::Ref<engine::GameObject> _objView;

    engine::Event<> OnClose;

    static constexpr int kCountFrom = 3;
    static constexpr float kCountSeconds = 4.0f;

    void Start() override;
    void ShowTime();

private:
    void OnCloseClicked();

    engine::Tween countdown_;
};
