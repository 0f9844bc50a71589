#pragma once
// One native advertisement view: takes a preloaded advertisement from the producer of its format,
// binds its assets to the view's images and labels, registers them with the SDK and reports the
// paid revenue. Without an advertisement it keeps its cover and asks again after 0.5 s, 1.0 s,
// 1.5 s... of game time. Once bound it keeps its advertisement for good.
#include <optional>
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/ratio_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/services/Ads/NativeObject.h"
#include "src/services/Keys/AdFormat.h"

class NativeAdBase : public engine::Component {
public:
    // Set in the editor.
    engine::Ref<engine::RawImage> _bigIcon;
    engine::Ref<engine::RawImage> _bigImage;
    engine::Ref<engine::RawImage> _adInfoIcon;
    engine::Ref<engine::Text> _headLineText;
    engine::Ref<engine::Text> _advertiserText;
    engine::Ref<engine::Text> _ctaText;
    engine::Ref<engine::AspectRatioFitter> _aspectRatioFitter;
    engine::Ref<engine::GameObject> _coverLoadObj;

    // Activates the view and shows its advertisement, taking one from the producer of the format
    // (NATIVE or NATIVE_INTER; any other format never finds one) when it has none yet.
    void ShowAd(const std::string& placement, AdFormat adFormat);
    // Stops a pending retry and deactivates the view; the advertisement stays bound.
    void HideAd();

    bool hasAd() const { return _hasAd; }
    float nextRetryDelay() const { return retryAttempt; }
    const std::optional<NativeObject>& nativeAd() const { return _nativeAd; }

    void OnDestroy() override;

private:
    void Retry();
    engine::Routine RetryRoutine(float seconds);
    void Bind(const NativeObject& ad);
    void HandlePaid(const sdk::AdValue& value);

    std::optional<NativeObject> _nativeAd;
    engine::RoutineHandle retryRoutine_;
    float retryAttempt = 0;
    bool _hasAd = false;
    std::string _placement;
    AdFormat _adFormat = AdFormat::NATIVE;
};
