/*
 * Fills a native advertisement view from a preloaded advertisement. ShowAd asks the producer
 * matching the format: a hit goes to Bind, a miss to Retry, whose coroutine calls ShowAd again
 * with the stored placement and format. Setting _hasAd ends that loop, and HideAd interrupts it.
 * Paid events of the bound advertisement reach HandlePaid until OnDestroy unsubscribes.
 */
#include "src/services/Ads/NativeAdBase.h"

#include <exception>

#include "platform/engine/log.h"
#include "platform/ui/rect_transform.h"
#include "src/services/Ads/AdsServices.h"
#include "src/services/Ads/NativeInterProduce.h"
#include "src/services/Ads/NativeItemProduce.h"

void NativeAdBase::ShowAd(const std::string& placement, AdFormat adFormat) {
    _placement = placement;
    _adFormat = adFormat;
    gameObject().SetActive(true);
    // A view that is already bound is only reactivated, but later paid events are reported with
    // the new placement.
    if (_hasAd) return;

    std::optional<NativeObject> ad;
    if (adFormat == AdFormat::NATIVE_INTER) ad = NativeInterProduce::Instance().GetNativeAd();
    else if (adFormat == AdFormat::NATIVE) ad = NativeItemProduce::Instance().GetNativeAd();
    _nativeAd = ad;

    if (!ad) {
        Retry();
        return;
    }
    retryAttempt = 0;
    Bind(*ad);
}

void NativeAdBase::HideAd() {
    // A retry left waiting would call ShowAd and reactivate the view just hidden. retryAttempt is
    // kept, so a miss after the next ShowAd waits 0.5 s longer than the last one.
    if (retryRoutine_) engine::StopCoroutine(*this, retryRoutine_);
    retryRoutine_ = {};
    gameObject().SetActive(false);
}

void NativeAdBase::Retry() {
    retryAttempt += 0.5f;
    // ShowAd can be called while a retry waits; stopping the old one keeps a single retry pending.
    if (retryRoutine_) engine::StopCoroutine(*this, retryRoutine_);
    retryRoutine_ = engine::StartCoroutine(*this, RetryRoutine(retryAttempt));
}

engine::Routine NativeAdBase::RetryRoutine(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // Cleared before ShowAd, because another miss leads to Retry, which would otherwise stop the
    // coroutine it is running in.
    retryRoutine_ = {};
    ShowAd(_placement, _adFormat);
}

void NativeAdBase::Bind(const NativeObject& object) {
    const auto& ad = object.NativeAd();
    _hasAd = true;
    if (_coverLoadObj) _coverLoadObj->SetActive(false);
    if (!ad) return;

    if (_bigIcon) _bigIcon->texture = ad->GetIconTexture();
    if (_adInfoIcon) _adInfoIcon->texture = ad->GetAdChoicesLogoTexture();
    if (_headLineText) _headLineText->text = ad->GetHeadlineText();
    if (_advertiserText) _advertiserText->text = ad->GetAdvertiserText();
    if (_ctaText) _ctaText->text = ad->GetCallToActionText();

    const auto images = ad->GetImageTextures();
    if (!images.empty() && images.front()) {
        const auto& image = images.front();
        if (_bigImage) {
            _bigImage->texture = image;
            if (auto* rect = _bigImage->rectTransform())
                rect->set_sizeDelta(
                    engine::Vector2(static_cast<float>(image->width()), static_cast<float>(image->height())));
        }
        // A 1200 x 600 image gives a ratio of 2.0.
        if (_aspectRatioFitter) {
            _aspectRatioFitter->set_aspectMode(engine::AspectRatioFitter::AspectMode::FitInParent);
            _aspectRatioFitter->set_aspectRatio(static_cast<float>(image->width()) /
                                                static_cast<float>(image->height()));
        }
    }

    // Elements not set in the editor are registered as null.
    auto objectOf = [](const auto& ref) -> engine::GameObject* { return ref ? &ref->gameObject() : nullptr; };
    ad->RegisterIconImageGameObject(objectOf(_bigIcon));
    ad->RegisterImageGameObjects({objectOf(_bigImage)});
    ad->RegisterAdChoicesLogoGameObject(objectOf(_adInfoIcon));
    ad->RegisterHeadlineTextGameObject(objectOf(_headLineText));
    ad->RegisterCallToActionGameObject(objectOf(_ctaText));
    ad->RegisterAdvertiserTextGameObject(objectOf(_advertiserText));
    ad->OnPaidEvent.Add(engine::Action<const sdk::AdValue&>::Bind(this, &NativeAdBase::HandlePaid));
}

void NativeAdBase::HandlePaid(const sdk::AdValue& value) {
    // An exception from the analytics calls is logged here and does not travel back into the SDK's
    // event.
    try {
        const sdk::NativeAd* ad = _nativeAd ? _nativeAd->NativeAd().get() : nullptr;
        AnalyticsManager::LogFirebaseAdmobRevenue(_adFormat, value, ad);
        AnalyticsManager::LogAppsflyerAdmobRevenue(_adFormat, value, ad, _placement);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e);
    }
}

void NativeAdBase::OnDestroy() {
    // The advertisement is shared and may outlive this view, so the handler bound to this object
    // has to be taken off.
    if (_nativeAd && _nativeAd->NativeAd())
        _nativeAd->NativeAd()->OnPaidEvent.Remove(
            engine::Action<const sdk::AdValue&>::Bind(this, &NativeAdBase::HandlePaid));
}
