/*
 * Plays an ad network from a script: a load or show picks a scripted result, and its outcome comes
 * later as a callback queued through Deliver. Fullscreen formats share Load, IsReady and Show;
 * banners and rectangles share LoadView and SetViewVisible. Callbacks that change state do so
 * under mutex_ and release it before raising events, so handlers see the new state and may wait
 * for other threads that use the SDK. Loads fill only after the callback of InitializeSdk has
 * reported success, and a view must be created before it can be shown.
 */
#include "platform/sdk/mediation.h"

#include <cstdio>

#include "platform/engine/world.h"
#include "platform/sdk/sdk.h"

namespace sdk {

namespace {
// Journal entries are compared as text, so the form matters: at most six significant digits and no
// trailing zeros. 1.0 gives "1", and a float 0.1 widened to double still gives "0.1".
std::string Num(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
bool IsView(MediationSdk::Format f) {
    return f == MediationSdk::Format::Banner || f == MediationSdk::Format::MRec;
}
}  // namespace

MediationSdk::MediationSdk(engine::World& world, CallbackScheduler& scheduler) : world_(world), scheduler_(scheduler) {
    // Creates the entry of each format up front, so later lookups with [] find a script instead of
    // inserting into the map.
    for (Format f : {Format::Interstitial, Format::Rewarded, Format::AppOpen, Format::Banner, Format::MRec}) scripts_[f];
}

MediationSdk& MediationSdk::Get() { return Of(engine::World::Current()); }
MediationSdk& MediationSdk::Of(engine::World& world) { return SdkSystem::Of(world).mediation; }

std::string MediationSdk::FormatLabel(Format format) {
    switch (format) {
        case Format::Interstitial: return "INTER";
        case Format::Rewarded: return "REWARDED";
        case Format::AppOpen: return "APPOPEN";
        case Format::Banner: return "BANNER";
        case Format::MRec: return "MREC";
    }
    return "UNKNOWN";
}

std::string MediationSdk::PositionName(AdViewPosition position) {
    switch (position) {
        case AdViewPosition::TopLeft: return "TopLeft";
        case AdViewPosition::TopCenter: return "TopCenter";
        case AdViewPosition::TopRight: return "TopRight";
        case AdViewPosition::Centered: return "Centered";
        case AdViewPosition::CenterLeft: return "CenterLeft";
        case AdViewPosition::CenterRight: return "CenterRight";
        case AdViewPosition::BottomLeft: return "BottomLeft";
        case AdViewPosition::BottomCenter: return "BottomCenter";
        case AdViewPosition::BottomRight: return "BottomRight";
    }
    // A value outside the enum, possible through a cast, is written as its number.
    return std::to_string(static_cast<int>(position));
}

// ---- Script ----

void MediationSdk::QueueLoads(Format format, std::vector<LoadResult> results) {
    std::lock_guard lock(mutex_);
    // Appends behind results still waiting, so several calls build up one sequence.
    for (auto& r : results) scripts_[format].loads.push_back(std::move(r));
}
void MediationSdk::QueueShows(Format format, std::vector<ShowResult> results) {
    std::lock_guard lock(mutex_);
    for (auto& r : results) scripts_[format].shows.push_back(std::move(r));
}
// The reference points into a map entry, which does not move, so a caller can change single fields
// in place.
MediationSdk::LoadResult& MediationSdk::DefaultLoad(Format format) { return scripts_[format].defaultLoad; }
MediationSdk::ShowResult& MediationSdk::DefaultShow(Format format) { return scripts_[format].defaultShow; }
void MediationSdk::SetInitDelay(double seconds) { initDelay_ = seconds; }
void MediationSdk::SetInitSucceeds(bool ok) { initSucceeds_ = ok; }
void MediationSdk::SetScreenDensity(float density) {
    density_ = density;
    densitySet_ = true;
}
void MediationSdk::SetDelivery(Delivery delivery) { delivery_ = delivery; }
Delivery MediationSdk::delivery() const { return delivery_; }

MediationSdk::LoadResult MediationSdk::NextLoad(Format f) { return scripts_[f].NextLoad(); }
MediationSdk::ShowResult MediationSdk::NextShow(Format f) { return scripts_[f].NextShow(); }

void MediationSdk::Deliver(double delay, std::function<void()> fn) { scheduler_.After(delay, std::move(fn), delivery_); }

// Rewarded is returned as its base type, which lacks the reward event; Show therefore raises that
// one on Rewarded directly.
MediationSdk::FullscreenCallbacks& MediationSdk::FullscreenOf(Format f) {
    if (f == Format::Rewarded) return Rewarded;
    if (f == Format::AppOpen) return AppOpen;
    return Interstitial;
}
MediationSdk::AdViewCallbacks& MediationSdk::ViewOf(Format f) { return f == Format::MRec ? MRec : Banner; }

// Creates a blank unit on first use. The format is part of the key, so one id used for two formats
// has two separate states. The reference survives the adding of other units, since std::map does
// not move its elements.
MediationSdk::Unit& MediationSdk::UnitOf(Format f, const std::string& unit) { return units_[{f, unit}]; }

// ---- Start ----

void MediationSdk::InitializeSdk() {
    journal_.Record("InitializeSdk");
    std::lock_guard lock(mutex_);
    // Only the first call starts anything. Later ones are journaled but raise no event, even when
    // the first start failed.
    if (initStarted_) return;
    initStarted_ = true;
    Deliver(initDelay_, [this] {
        SdkConfiguration config;
        {
            std::lock_guard lock(mutex_);
            // Read when the callback runs, so SetInitSucceeds still counts until then, while the
            // delay was fixed by the call. It is set before the event, so a handler can load at
            // once.
            initialized_ = initSucceeds_;
            config.IsSuccessfullyInitialized = initSucceeds_;
        }
        OnSdkInitializedEvent.Invoke(config);
    });
}

bool MediationSdk::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void MediationSdk::ShowMediationDebugger() { journal_.Record("ShowMediationDebugger"); }

float MediationSdk::GetScreenDensity() {
    journal_.Record("GetScreenDensity");
    // Once set, the override wins over the world's dpi. Without it, 320 dpi gives 320 / 160 = 2.
    if (densitySet_) return density_;
    return world_.settings().screenDpi / 160.0f;
}

// ---- Fullscreen formats ----

void MediationSdk::Load(Format f, const std::string& unit, const char* call) {
    journal_.Record(call, {unit});
    std::lock_guard lock(mutex_);
    // A failure clears only the loading flag: an advertisement loaded earlier stays ready. The
    // unit id is captured by copy because the caller's string may be gone when the callback runs.
    auto fail = [this, f, unit](ErrorInfo error, double delay) {
        Deliver(delay, [this, f, unit, error] {
            {
                std::lock_guard lock(mutex_);
                UnitOf(f, unit).loading = false;
            }
            if (IsView(f)) ViewOf(f).OnAdLoadFailedEvent.Invoke(unit, error);
            else FullscreenOf(f).OnAdLoadFailedEvent.Invoke(unit, error);
        });
    };
    UnitOf(f, unit).loading = true;
    // This check and the next come before NextLoad, so a rejected load takes nothing from the
    // script. With one no-fill queued, a load before start-up fails with kErrorNotInitialized, and
    // the no-fill waits for the next accepted load.
    if (!initialized_) return fail({kErrorNotInitialized, "SDK not initialized"}, 0);
    if (unit.empty()) return fail({kErrorInvalidUnit, "Invalid ad unit identifier"}, 0);
    LoadResult r = NextLoad(f);
    if (!r.fill) return fail({r.errorCode, r.errorMessage}, r.delaySeconds);
    Deliver(r.delaySeconds, [this, f, unit, r] {
        AdInfo info;
        bool payNow = false;
        {
            std::lock_guard lock(mutex_);
            Unit& u = UnitOf(f, unit);
            u.loading = false;
            // Loading a unit that is already ready overwrites its info, so it still holds one
            // advertisement.
            u.ready = true;
            u.info.AdUnitIdentifier = unit;
            u.info.AdFormat = FormatLabel(f);
            u.info.NetworkName = r.networkName;
            u.info.NetworkPlacement = r.networkName + "-placement";
            u.info.Placement.clear();
            u.info.CreativeIdentifier = "creative-" + std::to_string(++creativeSeq_);
            u.info.Revenue = r.revenue;
            // Copied under the lock, because the event is raised after its release, when another
            // load could be changing the unit.
            info = u.info;
            if (IsView(f)) {
                u.view.loaded = true;
                payNow = u.view.visible;
            }
        }
        if (IsView(f)) {
            ViewOf(f).OnAdLoadedEvent.Invoke(unit, info);
            if (payNow) PayViewRevenue(f, unit);
        } else {
            FullscreenOf(f).OnAdLoadedEvent.Invoke(unit, info);
        }
    });
}

bool MediationSdk::IsReady(Format f, const std::string& unit, const char* call) {
    journal_.Record(call, {unit});
    std::lock_guard lock(mutex_);
    // Uses find rather than UnitOf, so asking about an unknown unit does not create it.
    auto it = units_.find({f, unit});
    return it != units_.end() && it->second.ready;
}

void MediationSdk::Show(Format f, const std::string& unit, const std::string& placement, const std::string& customData,
                        const char* call) {
    // The short form needs both to be empty. Custom data "x" alone gives "ShowInterstitial(u, ,
    // x)" for unit "u", which keeps the place of the empty placement.
    if (placement.empty() && customData.empty()) journal_.Record(call, {unit});
    else journal_.Record(call, {unit, placement, customData});
    std::lock_guard lock(mutex_);
    // The callbacks keep this index rather than a pointer, because later shows can make the vector
    // reallocate.
    const size_t show = shows_.size();
    shows_.push_back(ShowRecord{f, placement});
    using State = ShowRecord::State;
    Unit& u = UnitOf(f, unit);
    // A show without an advertisement still gets its record, but takes no result from the script.
    // Its info carries no network or revenue, as there is no advertisement to describe.
    if (!u.ready) {
        AdInfo info;
        info.AdUnitIdentifier = unit;
        info.AdFormat = FormatLabel(f);
        info.Placement = placement;
        Deliver(0, [this, f, unit, info, show] {
            SetShowState(show, State::DisplayFailed);
            FullscreenOf(f).OnAdDisplayFailedEvent.Invoke(unit, ErrorInfo{kErrorNotReady, "Ad not ready"}, info);
        });
        return;
    }
    // Consumed before the result is picked, so a scripted display failure uses up the
    // advertisement too, and a second show before the next fill gets kErrorNotReady.
    u.ready = false;
    // A new load may finish while this advertisement is on screen and overwrite the unit's info.
    // The copy keeps the creative and revenue of the one being shown for all its callbacks.
    AdInfo info = u.info;
    info.Placement = placement;
    ShowResult s = NextShow(f);
    if (s.displayFails) {
        Deliver(0, [this, f, unit, info, s, show] {
            SetShowState(show, State::DisplayFailed);
            FullscreenOf(f).OnAdDisplayFailedEvent.Invoke(unit, ErrorInfo{s.errorCode, s.errorMessage}, info);
        });
        return;
    }
    Deliver(0, [this, f, unit, info, s, show] {
        SetShowState(show, State::Displayed);
        auto& cb = FullscreenOf(f);
        cb.OnAdDisplayedEvent.Invoke(unit, info);
        if (s.paysRevenue) cb.OnAdRevenuePaidEvent.Invoke(unit, info);
        if (s.clicks) cb.OnAdClickedEvent.Invoke(unit, info);
    });
    // Queued now rather than from the displayed callback, so the duration counts from the show
    // call: by default, displayed and paid at delay 0, hidden at 0.5.
    Deliver(s.durationSeconds, [this, f, unit, info, s, show] {
        // The scripted rewards flag is true by default whatever the format, so without the format
        // check an interstitial would be recorded as rewarded.
        const bool rewards = f == Format::Rewarded && s.rewards;
        SetShowState(show, State::Hidden, rewards);
        if (rewards) Rewarded.OnAdReceivedRewardEvent.Invoke(unit, Reward{}, info);
        FullscreenOf(f).OnAdHiddenEvent.Invoke(unit, info);
    });
}

void MediationSdk::SetShowState(size_t show, ShowRecord::State state, bool rewarded) {
    std::lock_guard lock(mutex_);
    if (show >= shows_.size()) return;
    shows_[show].state = state;
    shows_[show].rewarded = rewarded;
}

std::vector<MediationSdk::ShowRecord> MediationSdk::Shows() const {
    std::lock_guard lock(mutex_);
    return shows_;
}

void MediationSdk::LoadInterstitial(const std::string& unit) { Load(Format::Interstitial, unit, "LoadInterstitial"); }
bool MediationSdk::IsInterstitialReady(const std::string& unit) {
    return IsReady(Format::Interstitial, unit, "IsInterstitialReady");
}
void MediationSdk::ShowInterstitial(const std::string& unit, const std::string& placement, const std::string& customData) {
    Show(Format::Interstitial, unit, placement, customData, "ShowInterstitial");
}
void MediationSdk::LoadRewardedAd(const std::string& unit) { Load(Format::Rewarded, unit, "LoadRewardedAd"); }
bool MediationSdk::IsRewardedAdReady(const std::string& unit) { return IsReady(Format::Rewarded, unit, "IsRewardedAdReady"); }
void MediationSdk::ShowRewardedAd(const std::string& unit, const std::string& placement, const std::string& customData) {
    Show(Format::Rewarded, unit, placement, customData, "ShowRewardedAd");
}
void MediationSdk::LoadAppOpenAd(const std::string& unit) { Load(Format::AppOpen, unit, "LoadAppOpenAd"); }
bool MediationSdk::IsAppOpenAdReady(const std::string& unit) { return IsReady(Format::AppOpen, unit, "IsAppOpenAdReady"); }
void MediationSdk::ShowAppOpenAd(const std::string& unit, const std::string& placement, const std::string& customData) {
    Show(Format::AppOpen, unit, placement, customData, "ShowAppOpenAd");
}

// ---- Banner and rectangle ----

void MediationSdk::LoadView(Format f, const std::string& unit) {
    // The view's own load: recorded under the create call, so not journaled again.
    std::lock_guard lock(mutex_);
    // A failure here changes no unit state: a view that already had an advertisement keeps it.
    auto fail = [this, f, unit](ErrorInfo error, double delay) {
        Deliver(delay, [this, f, unit, error] { ViewOf(f).OnAdLoadFailedEvent.Invoke(unit, error); });
    };
    if (!initialized_) return fail({kErrorNotInitialized, "SDK not initialized"}, 0);
    if (unit.empty()) return fail({kErrorInvalidUnit, "Invalid ad unit identifier"}, 0);
    LoadResult r = NextLoad(f);
    if (!r.fill) return fail({r.errorCode, r.errorMessage}, r.delaySeconds);
    Deliver(r.delaySeconds, [this, f, unit, r] {
        AdInfo info;
        bool payNow;
        {
            std::lock_guard lock(mutex_);
            Unit& u = UnitOf(f, unit);
            u.ready = true;
            u.view.loaded = true;
            u.info.AdUnitIdentifier = unit;
            u.info.AdFormat = FormatLabel(f);
            u.info.NetworkName = r.networkName;
            u.info.NetworkPlacement = r.networkName + "-placement";
            u.info.CreativeIdentifier = "creative-" + std::to_string(++creativeSeq_);
            u.info.Revenue = r.revenue;
            info = u.info;
            // Pays for a view that was shown while its load was still running. Created at 0 and
            // shown at 0.1, it has nothing loaded to pay for until the fill at 0.3, so it pays
            // here. Shown at 1.0 instead, it is still hidden here and SetViewVisible pays.
            payNow = u.view.visible;
        }
        ViewOf(f).OnAdLoadedEvent.Invoke(unit, info);
        if (payNow) PayViewRevenue(f, unit);
    });
}

void MediationSdk::PayViewRevenue(Format f, const std::string& unit) {
    AdInfo info;
    {
        std::lock_guard lock(mutex_);
        // Read at delivery, so if another load has finished since the payment was queued, the
        // newer advertisement's info is reported.
        info = UnitOf(f, unit).info;
    }
    ViewOf(f).OnAdRevenuePaidEvent.Invoke(unit, info);
}

void MediationSdk::CreateBanner(const std::string& unit, AdViewConfiguration config) {
    journal_.Record("CreateBanner", {unit, PositionName(config.Position), config.IsAdaptive ? "adaptive" : "fixed"});
    {
        std::lock_guard lock(mutex_);
        Unit& u = UnitOf(Format::Banner, unit);
        // Visibility is left alone: creating a view again while it is on screen loads another
        // advertisement, which pays as soon as it arrives.
        u.view.created = true;
        u.view.position = config.Position;
        u.view.adaptive = config.IsAdaptive;
    }
    LoadView(Format::Banner, unit);
}

void MediationSdk::SetBannerBackgroundColor(const std::string& unit, engine::Color color) {
    journal_.Record("SetBannerBackgroundColor", {unit, Num(color.r), Num(color.g), Num(color.b), Num(color.a)});
    std::lock_guard lock(mutex_);
    UnitOf(Format::Banner, unit).view.backgroundColor = color;
}

// Banners and rectangles are both views: showing one that is created makes it visible and pays
// its impression when it was hidden with an ad loaded; hiding only makes it invisible.
void MediationSdk::SetViewVisible(Format format, const char* call, const std::string& unit, bool visible) {
    journal_.Record(call, {unit});
    bool pay = false;
    {
        std::lock_guard lock(mutex_);
        Unit& u = UnitOf(format, unit);
        // A show before creation is journaled and then dropped, not remembered: once created, the
        // view stays hidden until it is shown again.
        if (visible && !u.view.created) return;
        // Must be worked out before visible is overwritten. With an advertisement loaded, show,
        // show pays once, and show, hide, show pays twice.
        pay = visible && !u.view.visible && u.view.loaded;
        u.view.visible = visible;
    }
    if (pay) Deliver(0, [this, format, unit] { PayViewRevenue(format, unit); });
}

void MediationSdk::ShowBanner(const std::string& unit) { SetViewVisible(Format::Banner, "ShowBanner", unit, true); }

void MediationSdk::HideBanner(const std::string& unit) { SetViewVisible(Format::Banner, "HideBanner", unit, false); }

void MediationSdk::CreateMRec(const std::string& unit, AdViewPosition position) {
    journal_.Record("CreateMRec", {unit, PositionName(position)});
    {
        std::lock_guard lock(mutex_);
        Unit& u = UnitOf(Format::MRec, unit);
        u.view.created = true;
        u.view.position = position;
        // A blank view state starts as adaptive, so the rectangle has to turn it off.
        u.view.adaptive = false;
    }
    LoadView(Format::MRec, unit);
}

void MediationSdk::UpdateMRecPosition(const std::string& unit, AdViewPosition position) {
    journal_.Record("UpdateMRecPosition", {unit, PositionName(position)});
    std::lock_guard lock(mutex_);
    Unit& u = UnitOf(Format::MRec, unit);
    u.view.position = position;
    // Without this, the old coordinates would remain beside the new named position.
    u.view.customPosition.reset();
}

void MediationSdk::UpdateMRecPosition(const std::string& unit, float x, float y) {
    journal_.Record("UpdateMRecPosition", {unit, Num(x), Num(y)});
    std::lock_guard lock(mutex_);
    // The named position keeps its last value, so a reader has to look at customPosition first.
    UnitOf(Format::MRec, unit).view.customPosition = engine::Vector2{x, y};
}

void MediationSdk::ShowMRec(const std::string& unit) { SetViewVisible(Format::MRec, "ShowMRec", unit, true); }

void MediationSdk::HideMRec(const std::string& unit) { SetViewVisible(Format::MRec, "HideMRec", unit, false); }

MediationSdk::AdViewState MediationSdk::BannerState(const std::string& unit) const {
    std::lock_guard lock(mutex_);
    // Looks up without creating; an unknown unit yields the default state, with created false.
    auto it = units_.find({Format::Banner, unit});
    return it == units_.end() ? AdViewState{} : it->second.view;
}

MediationSdk::AdViewState MediationSdk::MRecState(const std::string& unit) const {
    std::lock_guard lock(mutex_);
    auto it = units_.find({Format::MRec, unit});
    return it == units_.end() ? AdViewState{} : it->second.view;
}

}  // namespace sdk
