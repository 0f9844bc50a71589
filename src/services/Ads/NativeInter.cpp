/*
 * Runs one full-screen native interstitial: the countdown's OnClose leads to HandleClose, which
 * reports back to the caller and destroys the object.
 */
#include "src/services/Ads/NativeInter.h"

void NativeInter::ShowAd(const std::string& placement, std::function<void()> onClose) {
    _onClose = std::move(onClose);
    if (!_nativeInterTimeCount) {
        // Without its countdown the player could never close it: it closes at once.
        HandleClose();
        return;
    }
    _nativeInterTimeCount->OnClose.Add(engine::Action<>::Bind(this, &NativeInter::HandleClose));
    if (_nativeAdBase) _nativeAdBase->ShowAd(placement, AdFormat::NATIVE_INTER);
    _nativeInterTimeCount->ShowTime();
}

void NativeInter::HandleClose() {
    if (_closed) return;
    _closed = true;
    // Moved out and run before Destroy; with _closed already set, a close raised from inside the
    // action returns at once.
    std::function<void()> onClose = std::move(_onClose);
    _onClose = nullptr;
    if (onClose) onClose();
    engine::Destroy(&gameObject());
}
