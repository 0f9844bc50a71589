/*
 * Instantiates a new copy per request, since a NativeInter closes once and then destroys itself.
 */
#include "src/services/Ads/NativeInterController.h"

void NativeInterController::ShowAd(const std::string& placement, std::function<void()> onClose) {
    NativeInter* copy = nullptr;
    if (KorvelService::RequireReference(static_cast<bool>(_nativeInter), "NativeInterController", "_nativeInter"))
        copy = engine::Instantiate(*_nativeInter.get(), &transform());
    // The caller still gets its close action, so its flow continues without an interstitial.
    if (!copy) {
        if (onClose) onClose();
        return;
    }
    copy->ShowAd(placement, std::move(onClose));
}
