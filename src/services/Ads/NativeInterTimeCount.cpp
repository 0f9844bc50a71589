/*
 * Keeps the close button hidden while a tween drives the countdown label, then swaps the label for
 * the button. The click reaches the owner through OnClose.
 */
#include "src/services/Ads/NativeInterTimeCount.h"

#include <cmath>

void NativeInterTimeCount::Start() {
    if (!_buttonClose) return;
    _buttonClose->onClick.Clear();
    _buttonClose->onClick.Add(engine::Action<>::Bind(this, &NativeInterTimeCount::OnCloseClicked));
}

void NativeInterTimeCount::ShowTime() {
    if (_objView) _objView->SetActive(true);
    if (_buttonClose) _buttonClose->gameObject().SetActive(false);
    if (_tmpTime) _tmpTime->text = std::to_string(kCountFrom);

    // The callbacks hold a Ref and test it, since the tween may fire after this component is
    // destroyed.
    engine::Ref<NativeInterTimeCount> self(this);
    // A countdown from an earlier call would otherwise write to the same label.
    countdown_.Kill();
    // For example, 2.6 shows as "3" and 2.4 as "2".
    countdown_ = engine::Tween::Value(static_cast<float>(kCountFrom), 0.0f, kCountSeconds, [self](float value) {
        // An integer tween: the value rounded to the nearest whole number.
        if (self && self->_tmpTime) self->_tmpTime->text = std::to_string(static_cast<int>(std::nearbyint(value)));
    });
    countdown_.SetTarget(this).OnComplete([self] {
        if (!self) return;
        if (self->_buttonClose) self->_buttonClose->gameObject().SetActive(true);
        if (self->_tmpTime) self->_tmpTime->gameObject().SetActive(false);
    });
}

void NativeInterTimeCount::OnCloseClicked() {
    if (_objView) _objView->SetActive(false);
    OnClose.Invoke();
}
