#pragma once
// Shows a fresh copy of the native interstitial template for each request.
#include <functional>
#include <string>

#include "src/services/Ads/AdsServices.h"
#include "src/services/Ads/NativeInter.h"

class NativeInterController : public KorvelService::Singleton<NativeInterController> {
public:
    // Set in the editor: the native interstitial's template.
    engine::Ref<NativeInter> _nativeInter;

    // Instantiates the template under this object and shows it; the close action runs when the
    // player closes it (at once when there is no template to show).
    void ShowAd(const std::string& placement, std::function<void()> onClose);
};
