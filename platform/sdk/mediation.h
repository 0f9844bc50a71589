#pragma once
// The simulated advertisement mediation SDK: start-up, interstitial, rewarded and app-open
// advertisements, the banner and the medium rectangle, and their callbacks.
//
// Every call is recorded in journal(). Answers come from a script per format: queued load and show
// results are used first, in order, then the format's default result. The defaults are those of a
// healthy network: every load fills after 0.3 s; a show is displayed the next frame, pays its
// revenue at once and closes 0.5 s later (a rewarded one grants its reward just before closing).
//
// Callbacks arrive through the frame loop (CallbackScheduler). By default they arrive on the main
// thread; SetDelivery(Delivery::BackgroundThread) makes them arrive on another thread, as the real
// network may deliver them.
//
// Rules of the simulation:
// - Loads before Initialize() has completed, and loads of an empty unit id, fail.
// - A fullscreen unit holds at most one loaded advertisement; a show consumes it.
// - Showing a unit that holds no advertisement fails to display ("Ad not ready").
// - A banner or rectangle loads by itself after its creation; each show of a loaded view pays its
//   revenue once.
#include "platform/sdk/ad_script.h"
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/math.h"
#include "platform/sdk/journal.h"
#include "platform/sdk/scheduler.h"

namespace engine {
class World;
}

namespace sdk {

class MediationSdk {
public:
    enum class Format { Interstitial, Rewarded, AppOpen, Banner, MRec };

    struct SdkConfiguration {
        bool IsSuccessfullyInitialized = true;
        std::string CountryCode = "US";
    };
    struct AdInfo {
        std::string AdUnitIdentifier;
        std::string AdFormat;  // the network's label: "INTER", "REWARDED", "APPOPEN", "BANNER", "MREC"
        std::string NetworkName;
        std::string NetworkPlacement;
        std::string Placement;  // the placement given to the show, empty when none was
        std::string CreativeIdentifier;
        double Revenue = 0;
        std::string RevenuePrecision = "exact";
    };
    struct ErrorInfo {
        int Code = 0;
        std::string Message;
    };
    struct Reward {
        std::string Label = "coins";
        int Amount = 1;
    };

    enum class AdViewPosition { TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter, BottomRight };
    struct AdViewConfiguration {
        AdViewPosition Position = AdViewPosition::BottomCenter;
        bool IsAdaptive = true;
    };

    // Callbacks of the fullscreen formats: the unit id and the SDK's information.
    struct FullscreenCallbacks {
        engine::Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
        engine::Event<const std::string&, const ErrorInfo&> OnAdLoadFailedEvent;
        engine::Event<const std::string&, const AdInfo&> OnAdDisplayedEvent;
        engine::Event<const std::string&, const ErrorInfo&, const AdInfo&> OnAdDisplayFailedEvent;
        engine::Event<const std::string&, const AdInfo&> OnAdClickedEvent;
        engine::Event<const std::string&, const AdInfo&> OnAdHiddenEvent;
        engine::Event<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
    };
    struct RewardedCallbacks : FullscreenCallbacks {
        engine::Event<const std::string&, const Reward&, const AdInfo&> OnAdReceivedRewardEvent;
    };
    // Callbacks of the banner and the rectangle.
    struct AdViewCallbacks {
        engine::Event<const std::string&, const AdInfo&> OnAdLoadedEvent;
        engine::Event<const std::string&, const ErrorInfo&> OnAdLoadFailedEvent;
        engine::Event<const std::string&, const AdInfo&> OnAdClickedEvent;
        engine::Event<const std::string&, const AdInfo&> OnAdRevenuePaidEvent;
        engine::Event<const std::string&, const AdInfo&> OnAdExpandedEvent;
        engine::Event<const std::string&, const AdInfo&> OnAdCollapsedEvent;
    };

    // ---- Script ----
    struct LoadResult {
        bool fill = true;
        double delaySeconds = 0.3;
        int errorCode = 204;
        std::string errorMessage = "No Fill";
        std::string networkName = "SimNetwork";
        double revenue = 0.0123;  // revenue the loaded advertisement pays when shown
    };
    struct ShowResult {
        bool displayFails = false;
        int errorCode = -23;
        std::string errorMessage = "Display failed";
        bool rewards = true;           // rewarded format: the reward is granted before closing
        bool clicks = false;           // the player clicks it once it is displayed
        bool paysRevenue = true;
        double durationSeconds = 0.5;  // from displayed to hidden
    };
    // Error code of a load of an empty unit id or before initialisation.
    static constexpr int kErrorInvalidUnit = -5603;
    static constexpr int kErrorNotInitialized = -5601;
    static constexpr int kErrorNotReady = -24;

    explicit MediationSdk(engine::World& world, CallbackScheduler& scheduler);

    // The SDK of the current world (engine::World::Current()).
    static MediationSdk& Get();
    static MediationSdk& Of(engine::World& world);

    // ---- SDK calls ----
    void InitializeSdk();
    bool IsInitialized() const;
    engine::Event<const SdkConfiguration&> OnSdkInitializedEvent;
    void ShowMediationDebugger();
    // Pixels per density-independent pixel.
    float GetScreenDensity();

    void LoadInterstitial(const std::string& unit);
    bool IsInterstitialReady(const std::string& unit);
    void ShowInterstitial(const std::string& unit, const std::string& placement = "", const std::string& customData = "");
    void LoadRewardedAd(const std::string& unit);
    bool IsRewardedAdReady(const std::string& unit);
    void ShowRewardedAd(const std::string& unit, const std::string& placement = "", const std::string& customData = "");
    void LoadAppOpenAd(const std::string& unit);
    bool IsAppOpenAdReady(const std::string& unit);
    void ShowAppOpenAd(const std::string& unit, const std::string& placement = "", const std::string& customData = "");

    void CreateBanner(const std::string& unit, AdViewConfiguration config);
    void SetBannerBackgroundColor(const std::string& unit, engine::Color color);
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);

    void CreateMRec(const std::string& unit, AdViewPosition position);
    void UpdateMRecPosition(const std::string& unit, AdViewPosition position);
    // Top-left corner in density-independent pixels.
    void UpdateMRecPosition(const std::string& unit, float x, float y);
    void ShowMRec(const std::string& unit);
    void HideMRec(const std::string& unit);

    FullscreenCallbacks Interstitial;
    RewardedCallbacks Rewarded;
    FullscreenCallbacks AppOpen;
    AdViewCallbacks Banner;
    AdViewCallbacks MRec;

    // ---- Scripting (tests and the executable) ----
    void QueueLoads(Format format, std::vector<LoadResult> results);
    void QueueShows(Format format, std::vector<ShowResult> results);
    LoadResult& DefaultLoad(Format format);
    ShowResult& DefaultShow(Format format);
    void SetInitDelay(double seconds);
    void SetInitSucceeds(bool ok);
    void SetScreenDensity(float density);
    void SetDelivery(Delivery delivery);
    Delivery delivery() const;

    // ---- What a peer would see ----
    Journal& journal() { return journal_; }
    struct AdViewState {
        bool created = false;
        bool loaded = false;
        bool visible = false;
        AdViewPosition position = AdViewPosition::BottomCenter;
        std::optional<engine::Vector2> customPosition;  // set by the x, y form, cleared by a named one
        std::optional<engine::Color> backgroundColor;
        bool adaptive = true;
    };
    AdViewState BannerState(const std::string& unit) const;
    AdViewState MRecState(const std::string& unit) const;
    // Every show of a fullscreen advertisement, in call order, as the player saw it: still to come
    // on screen, on screen, failed to display or closed, and whether it granted its reward. Each
    // record changes as its callbacks are delivered (before the game's handlers hear them).
    struct ShowRecord {
        enum class State { Pending, Displayed, DisplayFailed, Hidden };
        Format format = Format::Interstitial;
        std::string placement;
        State state = State::Pending;
        bool rewarded = false;
        bool finished() const { return state == State::DisplayFailed || state == State::Hidden; }
    };
    std::vector<ShowRecord> Shows() const;

    static std::string FormatLabel(Format format);
    static std::string PositionName(AdViewPosition position);

private:
    struct Unit {
        bool loading = false;
        bool ready = false;
        AdInfo info;  // of the loaded advertisement
        AdViewState view;
    };
    using Script = AdScript<LoadResult, ShowResult>;

    FullscreenCallbacks& FullscreenOf(Format f);
    AdViewCallbacks& ViewOf(Format f);
    Unit& UnitOf(Format f, const std::string& unit);
    LoadResult NextLoad(Format f);
    ShowResult NextShow(Format f);
    void Load(Format f, const std::string& unit, const char* call);
    bool IsReady(Format f, const std::string& unit, const char* call);
    void Show(Format f, const std::string& unit, const std::string& placement, const std::string& customData, const char* call);
    void LoadView(Format f, const std::string& unit);
    void PayViewRevenue(Format f, const std::string& unit);
    void SetViewVisible(Format f, const char* call, const std::string& unit, bool visible);
    void SetShowState(size_t show, ShowRecord::State state, bool rewarded = false);
    void Deliver(double delay, std::function<void()> fn);

    engine::World& world_;
    CallbackScheduler& scheduler_;
    Journal journal_;
    mutable std::recursive_mutex mutex_;
    std::map<Format, Script> scripts_;
    std::map<std::pair<Format, std::string>, Unit> units_;
    std::vector<ShowRecord> shows_;
    bool initialized_ = false;
    bool initStarted_ = false;
    double initDelay_ = 0.1;
    bool initSucceeds_ = true;
    float density_ = 2.625f;  // 420 dpi / 160
    bool densitySet_ = false;
    Delivery delivery_ = Delivery::MainThread;
    uint64_t creativeSeq_ = 0;
};

}  // namespace sdk
