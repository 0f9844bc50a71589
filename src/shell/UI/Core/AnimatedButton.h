#pragma once
// Press-and-pulse feedback on a button: it shrinks while pressed, springs back when released and,
// with _playIdleAnim, pulses (scale to _scaleUpFactor and back, 1 s each way, without end) while
// enabled. The pulse restarts only once the release tween has finished.
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

class AnimatedButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    // Set in the editor.
    float _scaleUpFactor = 1.1f;
    float _scaleDownFactor = 0.9f;
    bool _playIdleAnim = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUIPointerDown(engine::PointerEventData& e) override;
    void OnUIPointerUp(engine::PointerEventData& e) override;

private:
    void PlayIdle();
    bool ButtonInteractable() const;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Button> _button;
};
