#pragma once
// Preloads one native advertisement of its format and hands it out once; a failed load is retried
// after 2 s, 4 s, 6 s... of game time until one succeeds (which resets the count). In test mode
// nothing loads.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/event.h"
#include "platform/engine/routine.h"
#include "platform/sdk/ad_network.h"
#include "src/services/Ads/AdsServices.h"
#include "src/services/Ads/INativeProduce.h"
#include "src/services/Ads/NativeObject.h"
#include "src/services/Keys/AdFormat.h"

// Reads the facade's test switches (defined with AdsManager, which needs the producers' types).
namespace NativeAdsSwitches {
bool IsTestMode();
bool IsTestAd();
}  // namespace NativeAdsSwitches

template <class T>
class NativeProduceBase : public KorvelService::Singleton<T>, public INativeProduce {
public:
    static constexpr int32_t RetryDelayStep = 2;

    void Awake() override { SetAdFormat(); }

    bool IsAdReady() const { return nativeReady; }

    void LoadAd() {
        adKey = NativeAdsSwitches::IsTestAd() ? std::string(KeyTest::NATIVE_GAM) : KeyAds::Get(adFormat);
        if (NativeAdsSwitches::IsTestMode()) return;
        nativeReady = false;
        if (retryRoutine_) engine::StopCoroutine(*this, retryRoutine_);
        retryRoutine_ = {};
        // A load still under way is forgotten: only the newest loader is heard.
        Unsubscribe();
        loader_ = sdk::AdLoader::Builder(adKey).ForNativeAd().Build();
        loader_->OnAdFailedToLoad.Add(
            engine::Action<const sdk::LoadAdError&>::Bind(this, &NativeProduceBase::HandleAdFailedToLoad));
        loader_->OnNativeAdLoaded.Add(
            engine::Action<std::shared_ptr<sdk::NativeAd>>::Bind(this, &NativeProduceBase::HandleNativeAdLoaded));
        loader_->OnNativeAdClicked.Add(engine::Action<>::Bind(this, &NativeProduceBase::HandleNativeAdClicked));
        loader_->LoadAd(sdk::AdRequest{});
    }

    // The waiting advertisement, handed out once; the next one starts loading at once. Nothing when
    // none is waiting.
    std::optional<NativeObject> GetNativeAd() {
        if (!nativeReady) return std::nullopt;
        std::shared_ptr<sdk::NativeAd> waiting = nativeAd;
        LoadAd();
        return NativeObject(std::move(waiting), adFormat);
    }

    int32_t retryCount() const { return retryAttempt; }
    const std::string& unitId() const { return adKey; }
    AdFormat format() const { return adFormat; }

    void OnDestroy() override { Unsubscribe(); }

protected:
    AdFormat adFormat = AdFormat::NATIVE;

private:
    void HandleNativeAdLoaded(std::shared_ptr<sdk::NativeAd> ad) {
        KorvelLog::Log("[NativeAd] Loaded successfully");
        nativeAd = std::move(ad);
        retryAttempt = 0;
        nativeReady = true;
        Unsubscribe();
    }
    void HandleAdFailedToLoad(const sdk::LoadAdError& error) {
        KorvelLog::LogError("[NativeAd] Load Failed: " + error.GetMessage());
        nativeReady = false;
        nativeAd.reset();
        Unsubscribe();
        Retry();
    }
    void HandleNativeAdClicked() { KorvelLog::Log("[NativeAd] Clicked"); }

    void Retry() {
        retryAttempt++;
        KorvelLog::LogError("[NativeAd] Retry attempt " + std::to_string(retryAttempt) + " - delay " +
                            std::to_string(retryAttempt * RetryDelayStep) + "s");
        if (retryRoutine_) engine::StopCoroutine(*this, retryRoutine_);
        retryRoutine_ = engine::StartCoroutine(*this, RetryRoutine(static_cast<float>(retryAttempt * RetryDelayStep)));
    }
    engine::Routine RetryRoutine(float seconds) {
        co_await engine::WaitForSeconds{seconds};
        LoadAd();
    }

    void Unsubscribe() {
        if (!loader_) return;
        loader_->OnAdFailedToLoad.Remove(
            engine::Action<const sdk::LoadAdError&>::Bind(this, &NativeProduceBase::HandleAdFailedToLoad));
        loader_->OnNativeAdLoaded.Remove(
            engine::Action<std::shared_ptr<sdk::NativeAd>>::Bind(this, &NativeProduceBase::HandleNativeAdLoaded));
        loader_->OnNativeAdClicked.Remove(engine::Action<>::Bind(this, &NativeProduceBase::HandleNativeAdClicked));
        loader_.reset();
    }

    std::shared_ptr<sdk::NativeAd> nativeAd;
    bool nativeReady = false;
    engine::RoutineHandle retryRoutine_;
    int32_t retryAttempt = 0;
    std::string adKey;
    std::shared_ptr<sdk::AdLoader> loader_;
};
