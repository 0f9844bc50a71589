#pragma once
// The full-screen native interstitial (the template instantiated for each show): a native view and
// its countdown. Closing it runs the close action once and destroys this copy.
#include <functional>
#include <string>

#include "platform/engine/object.h"
#include "src/services/Ads/NativeAdBase.h"
#include "src/services/Ads/NativeInterTimeCount.h"

class NativeInter : public engine::Component {
public:
    // Set in the editor.
    engine::Ref<NativeAdBase> _nativeAdBase;
    engine::Ref<NativeInterTimeCount> _nativeInterTimeCount;

    void ShowAd(const std::string& placement, std::function<void()> onClose);

private:
    void HandleClose();

    std::function<void()> _onClose;
    bool _closed = false;
};
