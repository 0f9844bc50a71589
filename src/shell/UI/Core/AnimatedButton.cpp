/*
 * Animates a button's scale with tweens on one transform. Each new phase first kills the running
 * tween, since two would fight over the same scale.
 */
#include "src/shell/UI/Core/AnimatedButton.h"

#include "platform/tween/tween.h"

void AnimatedButton::Awake() {
    _rectTransform = GetComponent<engine::RectTransform>();
    _button = GetComponent<engine::Button>();
}

void AnimatedButton::PlayIdle() {
    // Starts from the current scale, so callers must have it back at 1 for a pulse between 1 and
    // _scaleUpFactor.
    engine::Tween::Scale(transform(), _scaleUpFactor, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
}

bool AnimatedButton::ButtonInteractable() const {
    const engine::Button* b = _button.get();
    return b && b->interactable;
}

void AnimatedButton::OnEnable() {
    if (_playIdleAnim) PlayIdle();
}

void AnimatedButton::OnDisable() {
    // The pulse never ends by itself, so it is killed here; resetting the scale gives the next
    // enable a clean start.
    engine::Tween::Kill(transform(), false);
    transform().set_localScale(engine::Vector3::one());
}

void AnimatedButton::OnUIPointerDown(engine::PointerEventData&) {
    if (!ButtonInteractable()) return;
    engine::Tween::Kill(transform(), false);
    engine::Tween::Scale(transform(), _scaleDownFactor, 0.1f);
}

void AnimatedButton::OnUIPointerUp(engine::PointerEventData&) {
    if (!ButtonInteractable()) return;
    engine::Tween::Kill(transform(), false);
    engine::Ref<AnimatedButton> self(this);
    engine::Tween::Scale(transform(), 1.0f, 0.1f).OnComplete([self] {
        // The flag is read when the release ends, so a change made meanwhile counts.
        if (AnimatedButton* b = self.get(); b && b->_playIdleAnim) b->PlayIdle();
    });
}
