#pragma once
// The simulated second advertisement SDK: start-up, app-open, interstitial, rewarded and
// rewarded-interstitial advertisements loaded by unit id, native advertisements through ad loaders,
// and the network's own published test units.
//
// Every call is recorded in AdNetworkSdk::journal(). Answers come from a script per format: queued
// results first, in order, then the format's default. With no script the network is healthy: it
// initialises after 0.1 s, every load gives an advertisement after 0.3 s, a show opens the next
// frame, records its impression, pays 1,500 micro-units and closes 0.5 s later; a native
// advertisement records its impression (and pays) once its views are registered.
//
// Events are raised through the frame loop: on the main thread when SetRaiseAdEventsOnMainThread(true)
// was called, otherwise on another thread (as the real SDK does when not told otherwise).
//
// Objects: advertisements and loaders are shared (std::shared_ptr). A pending event keeps its object
// alive until it is delivered; a destroyed advertisement raises nothing more.
#include "platform/sdk/ad_script.h"
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/render/texture.h"
#include "platform/sdk/journal.h"
#include "platform/sdk/scheduler.h"

namespace engine {
class World;
}

namespace sdk {

class AdNetworkSdk;

struct AdValue {
    enum class PrecisionType { Unknown, Estimated, PublisherProvided, Precise };
    int64_t Value = 0;  // micro-units of the currency
    std::string CurrencyCode = "USD";
    PrecisionType Precision = PrecisionType::Precise;
};

class AdError {
public:
    AdError() = default;
    AdError(int code, std::string message, std::string domain = "sim.adnetwork")
        : code_(code), message_(std::move(message)), domain_(std::move(domain)) {}
    int GetCode() const { return code_; }
    const std::string& GetMessage() const { return message_; }
    const std::string& GetDomain() const { return domain_; }
    // The error's text form: "Code: 3, Message: No fill., Domain: sim.adnetwork".
    std::string ToString() const;

private:
    int code_ = 0;
    std::string message_;
    std::string domain_;
};
class LoadAdError : public AdError {
public:
    using AdError::AdError;
};

struct AdapterResponseInfo {
    std::string AdapterClassName;
    std::string AdSourceId;
    std::string AdSourceName;
    std::string AdSourceInstanceName;
};

class ResponseInfo {
public:
    std::string ResponseId;
    std::string MediationAdapterClassName;
    std::optional<AdapterResponseInfo> LoadedAdapter;

    const std::string& GetResponseId() const { return ResponseId; }
    const std::string& GetMediationAdapterClassName() const { return MediationAdapterClassName; }
    // Nothing when the SDK does not say which adapter loaded the advertisement.
    const AdapterResponseInfo* GetLoadedAdapterResponseInfo() const { return LoadedAdapter ? &*LoadedAdapter : nullptr; }
};

struct AdRequest {};
struct RequestConfiguration {};

struct InitializationStatus {
    std::map<std::string, bool> adapterReady;  // adapter class name -> ready
};

struct AdReward {
    std::string Type = "coins";
    double Amount = 1;
};

// Base of every advertisement object of this SDK.
class AdNetworkObject : public std::enable_shared_from_this<AdNetworkObject> {
public:
    virtual ~AdNetworkObject() = default;
    // Nothing when the advertisement carries no response information.
    const ResponseInfo* GetResponseInfo() const { return responseInfo_ ? &*responseInfo_ : nullptr; }
    const std::string& unitId() const { return unitId_; }

protected:
    friend class AdNetworkSdk;
    std::string unitId_;
    std::optional<ResponseInfo> responseInfo_;
};

// App-open, interstitial, rewarded and rewarded-interstitial advertisements.
class FullScreenAd : public AdNetworkObject {
public:
    bool CanShowAd() const;
    void Show();
    void Destroy();
    bool destroyed() const;

    engine::Event<> OnAdClicked;
    engine::Event<> OnAdFullScreenContentClosed;
    engine::Event<const AdError&> OnAdFullScreenContentFailed;
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdImpressionRecorded;
    engine::Event<const AdValue&> OnAdPaid;

protected:
    friend class AdNetworkSdk;
    enum class Kind { AppOpen, Interstitial, Rewarded, RewardedInterstitial };
    explicit FullScreenAd(Kind kind) : kind_(kind) {}
    void ShowWithReward(std::function<void(const AdReward&)> onReward);
    Kind kind_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class AppOpenAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::shared_ptr<LoadAdError>)>;
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback);
    AppOpenAd() : FullScreenAd(Kind::AppOpen) {}
};

class InterstitialAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd>, std::shared_ptr<LoadAdError>)>;
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback);
    InterstitialAd() : FullScreenAd(Kind::Interstitial) {}
};

class RewardedAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::shared_ptr<LoadAdError>)>;
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback);
    RewardedAd() : FullScreenAd(Kind::Rewarded) {}
    void Show(std::function<void(const AdReward&)> onReward) { ShowWithReward(std::move(onReward)); }
};

class RewardedInterstitialAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::shared_ptr<LoadAdError>)>;
    static void Load(const std::string& unitId, const AdRequest& request, LoadCallback callback);
    RewardedInterstitialAd() : FullScreenAd(Kind::RewardedInterstitial) {}
    void Show(std::function<void(const AdReward&)> onReward) { ShowWithReward(std::move(onReward)); }
};

class AdLoader;

// A loaded native advertisement: its assets, the registration of the objects that show them, and
// its paid notification.
class NativeAd final : public AdNetworkObject {
public:
    std::shared_ptr<engine::Texture2D> GetIconTexture() const { return icon_; }
    std::shared_ptr<engine::Texture2D> GetAdChoicesLogoTexture() const { return adChoices_; }
    std::vector<std::shared_ptr<engine::Texture2D>> GetImageTextures() const { return images_; }
    const std::string& GetHeadlineText() const { return headline_; }
    const std::string& GetCallToActionText() const { return callToAction_; }
    const std::string& GetAdvertiserText() const { return advertiser_; }

    // Each returns false (and registers nothing) for a missing object.
    bool RegisterIconImageGameObject(engine::GameObject* go);
    bool RegisterImageGameObjects(const std::vector<engine::GameObject*>& gos);
    bool RegisterAdChoicesLogoGameObject(engine::GameObject* go);
    bool RegisterHeadlineTextGameObject(engine::GameObject* go);
    bool RegisterCallToActionGameObject(engine::GameObject* go);
    bool RegisterAdvertiserTextGameObject(engine::GameObject* go);

    engine::Event<const AdValue&> OnPaidEvent;

    // What the SDK knows of the views (for tests): the registered object per asset name
    // ("icon", "image0", "adchoices", "headline", "cta", "advertiser"); empty Refs once destroyed.
    std::map<std::string, engine::Ref<engine::GameObject>> registered() const;
    bool impressionRecorded() const;
    // Makes the player tap the advertisement: the loader's click notification.
    void SimulateClick();

private:
    friend class AdNetworkSdk;
    friend class AdLoader;
    bool Register(const char* call, const std::string& asset, engine::GameObject* go);

    std::shared_ptr<engine::Texture2D> icon_, adChoices_;
    std::vector<std::shared_ptr<engine::Texture2D>> images_;
    std::string headline_, callToAction_, advertiser_;
    std::map<std::string, engine::Ref<engine::GameObject>> registered_;
    bool impression_ = false;
    int64_t paidMicros_ = 0;
    bool pays_ = true;
    std::weak_ptr<AdLoader> loader_;
};

// Loads native advertisements for one unit id.
class AdLoader : public std::enable_shared_from_this<AdLoader> {
public:
    class Builder {
    public:
        explicit Builder(std::string unitId) : unitId_(std::move(unitId)) {}
        Builder& ForNativeAd() {
            native_ = true;
            return *this;
        }
        std::shared_ptr<AdLoader> Build() const;

    private:
        std::string unitId_;
        bool native_ = false;
    };

    void LoadAd(const AdRequest& request);
    const std::string& unitId() const { return unitId_; }
    bool forNativeAd() const { return native_; }

    engine::Event<const LoadAdError&> OnAdFailedToLoad;
    engine::Event<std::shared_ptr<NativeAd>> OnNativeAdLoaded;
    engine::Event<> OnNativeAdClicked;

private:
    friend class Builder;
    std::string unitId_;
    bool native_ = false;
};

class AdNetworkSdk {
public:
    enum class Format { AppOpen, Interstitial, Rewarded, RewardedInterstitial, Native };

    // The network's published test units: loads of these ids always run as scripted, like any id.
    static constexpr const char* kTestAppOpenUnit = "sim-adnetwork/test/app-open";
    static constexpr const char* kTestInterstitialUnit = "sim-adnetwork/test/interstitial";
    static constexpr const char* kTestBannerUnit = "sim-adnetwork/test/banner";
    static constexpr const char* kTestRewardedUnit = "sim-adnetwork/test/rewarded";
    static constexpr const char* kTestNativeUnit = "sim-adnetwork/test/native";

    // Error codes of the simulation.
    static constexpr int kErrorInvalidRequest = 1;
    static constexpr int kErrorNoFill = 3;
    static constexpr int kErrorCannotShow = 4;

    struct InitResult {
        bool status = true;  // false: the completion receives no status
        double delaySeconds = 0.1;
    };
    struct TextureInfo {
        std::string name;
        int width = 0;
        int height = 0;
    };
    struct LoadResult {
        enum class Outcome { Ad, Error, Neither };
        Outcome outcome = Outcome::Ad;
        double delaySeconds = 0.3;
        int errorCode = kErrorNoFill;
        std::string errorMessage = "No fill.";
        // Response information of the advertisement.
        bool hasResponseInfo = true;
        bool hasLoadedAdapter = true;
        std::string mediationAdapterClassName = "sim.adnetwork.SimAdapter";
        std::string adSourceName = "SimAdSource";
        // Native assets.
        std::string headline = "Sim Headline";
        std::string advertiser = "Sim Advertiser";
        std::string callToAction = "Install";
        TextureInfo icon{"native-icon", 128, 128};
        TextureInfo adChoices{"native-adchoices", 32, 32};
        std::vector<TextureInfo> images{{"native-image", 1200, 628}};
        // Paid value of the native advertisement's impression.
        bool pays = true;
        int64_t paidMicros = 1500;
    };
    struct ShowResult {
        bool fails = false;
        int errorCode = kErrorCannotShow;
        std::string errorMessage = "The ad failed to show.";
        bool pays = true;
        int64_t paidMicros = 1500;
        bool clicks = false;
        bool rewards = true;
        double durationSeconds = 0.5;  // from opened to closed
    };

    AdNetworkSdk(engine::World& world, CallbackScheduler& scheduler);
    static AdNetworkSdk& Get();
    static AdNetworkSdk& Of(engine::World& world);

    // ---- SDK calls ----
    void SetiOSAppPauseOnBackground(bool pause);
    void SetRaiseAdEventsOnMainThread(bool onMainThread);
    bool raiseAdEventsOnMainThread() const;
    void SetRequestConfiguration(const RequestConfiguration& config);
    // The completion receives the status, or nothing when initialisation failed.
    void Initialize(std::function<void(const InitializationStatus*)> completion);
    bool IsInitialized() const;

    // ---- Scripting ----
    void SetInitResult(InitResult r);
    void QueueLoads(Format format, std::vector<LoadResult> results);
    void QueueShows(Format format, std::vector<ShowResult> results);
    LoadResult& DefaultLoad(Format format);
    ShowResult& DefaultShow(Format format);

    Journal& journal() { return journal_; }
    static std::string FormatName(Format format);

private:
    friend class FullScreenAd;
    friend class AppOpenAd;
    friend class InterstitialAd;
    friend class RewardedAd;
    friend class RewardedInterstitialAd;
    friend class NativeAd;
    friend class AdLoader;

    using Script = AdScript<LoadResult, ShowResult>;
    LoadResult NextLoad(Format f);
    ShowResult NextShow(Format f);
    Delivery EventDelivery() const;
    void Raise(double delay, std::function<void()> fn);
    static ResponseInfo MakeResponseInfo(const LoadResult& r, uint64_t seq);

    template <class Ad>
    void LoadFullScreen(Format f, const char* call, const std::string& unitId,
                        std::function<void(std::shared_ptr<Ad>, std::shared_ptr<LoadAdError>)> callback);
    void ShowFullScreen(FullScreenAd& ad, std::function<void(const AdReward&)> onReward);
    void LoadNative(const std::shared_ptr<AdLoader>& loader);
    void RecordImpression(NativeAd& ad);

    engine::World& world_;
    CallbackScheduler& scheduler_;
    Journal journal_;
    mutable std::recursive_mutex mutex_;
    std::map<Format, Script> scripts_;
    InitResult init_;
    bool initStarted_ = false;
    bool initialized_ = false;
    bool onMainThread_ = false;
    uint64_t seq_ = 0;
};

}  // namespace sdk
