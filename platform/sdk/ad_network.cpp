/*
 * Plays scripted advertisement answers back through the frame loop. A call is journalled, takes
 * the next scripted result where it needs one, and passes a closure to Raise, which schedules it.
 * The advertisement and loader objects hold little logic: they look up the current world's
 * AdNetworkSdk and hand over to it. One recursive mutex is shared by start-up, loading, showing
 * and view registration; closures hold it only while touching flags, not while calling listeners.
 * A native advertisement has no show step: registering its views is what triggers its payment.
 */
#include "platform/sdk/ad_network.h"

#include "platform/engine/world.h"
#include "platform/sdk/sdk.h"

namespace sdk {

namespace {
// Takes an int because FullScreenAd::Kind is protected and cannot be named here; the numbers
// follow that enum's order, so reordering it would mislabel the journal entries.
const char* KindName(int kind) {
    switch (kind) {
        case 0: return "AppOpenAd";
        case 1: return "InterstitialAd";
        case 2: return "RewardedAd";
        case 3: return "RewardedInterstitialAd";
    }
    return "Ad";
}
std::shared_ptr<engine::Texture2D> MakeTexture(const AdNetworkSdk::TextureInfo& t) {
    // A scripted texture with no name and zero size stands for a missing asset and gives null;
    // setting any one field is enough to get a texture.
    if (t.name.empty() && t.width == 0 && t.height == 0) return nullptr;
    return std::make_shared<engine::Texture2D>(t.name, t.width, t.height);
}
}  // namespace

std::string AdError::ToString() const {
    return "Code: " + std::to_string(code_) + ", Message: " + message_ + ", Domain: " + domain_;
}

AdNetworkSdk::AdNetworkSdk(engine::World& world, CallbackScheduler& scheduler) : world_(world), scheduler_(scheduler) {
    for (Format f : {Format::AppOpen, Format::Interstitial, Format::Rewarded, Format::RewardedInterstitial, Format::Native})
        scripts_[f];
}

// Looked up on each call, so advertisements and loaders store no pointer to the SDK and use the
// world that is current then.
AdNetworkSdk& AdNetworkSdk::Get() { return Of(engine::World::Current()); }
AdNetworkSdk& AdNetworkSdk::Of(engine::World& world) { return SdkSystem::Of(world).adNetwork; }

std::string AdNetworkSdk::FormatName(Format format) {
    switch (format) {
        case Format::AppOpen: return "AppOpen";
        case Format::Interstitial: return "Interstitial";
        case Format::Rewarded: return "Rewarded";
        case Format::RewardedInterstitial: return "RewardedInterstitial";
        case Format::Native: return "Native";
    }
    return "Unknown";
}

// ---- Start ----

void AdNetworkSdk::SetiOSAppPauseOnBackground(bool pause) {
    journal_.Record("SetiOSAppPauseOnBackground", {pause ? "true" : "false"});
}

void AdNetworkSdk::SetRaiseAdEventsOnMainThread(bool onMainThread) {
    journal_.Record("SetRaiseAdEventsOnMainThread", {onMainThread ? "true" : "false"});
    std::lock_guard lock(mutex_);
    onMainThread_ = onMainThread;
}

bool AdNetworkSdk::raiseAdEventsOnMainThread() const {
    std::lock_guard lock(mutex_);
    return onMainThread_;
}

void AdNetworkSdk::SetRequestConfiguration(const RequestConfiguration&) { journal_.Record("SetRequestConfiguration"); }

void AdNetworkSdk::Initialize(std::function<void(const InitializationStatus*)> completion) {
    journal_.Record("Initialize");
    // Raise locks again through EventDelivery on this same thread, which the recursive mutex
    // permits; a plain one would deadlock.
    std::lock_guard lock(mutex_);
    initStarted_ = true;
    // Copied now, so a SetInitResult made during the delay affects only later calls.
    InitResult r = init_;
    Raise(r.delaySeconds, [this, r, completion] {
        {
            std::lock_guard lock(mutex_);
            // Once true it stays true: a later Initialize scripted to fail still gives its
            // completion null but does not undo an earlier success.
            initialized_ = initialized_ || r.status;
        }
        if (!completion) return;
        if (r.status) {
            InitializationStatus status;
            // The one adapter listed is the interstitial default's class name as it stands at
            // delivery. The status is a local, so the completion must copy what it wants to keep.
            status.adapterReady[DefaultLoad(Format::Interstitial).mediationAdapterClassName] = true;
            completion(&status);
        } else {
            completion(nullptr);
        }
    });
}

bool AdNetworkSdk::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

// ---- Script ----

void AdNetworkSdk::SetInitResult(InitResult r) {
    std::lock_guard lock(mutex_);
    init_ = r;
}
void AdNetworkSdk::QueueLoads(Format format, std::vector<LoadResult> results) {
    std::lock_guard lock(mutex_);
    for (auto& r : results) scripts_[format].loads.push_back(std::move(r));
}
void AdNetworkSdk::QueueShows(Format format, std::vector<ShowResult> results) {
    std::lock_guard lock(mutex_);
    for (auto& r : results) scripts_[format].shows.push_back(std::move(r));
}
AdNetworkSdk::LoadResult& AdNetworkSdk::DefaultLoad(Format format) { return scripts_[format].defaultLoad; }
AdNetworkSdk::ShowResult& AdNetworkSdk::DefaultShow(Format format) { return scripts_[format].defaultShow; }

AdNetworkSdk::LoadResult AdNetworkSdk::NextLoad(Format f) { return scripts_[f].NextLoad(); }
AdNetworkSdk::ShowResult AdNetworkSdk::NextShow(Format f) { return scripts_[f].NextShow(); }

Delivery AdNetworkSdk::EventDelivery() const {
    std::lock_guard lock(mutex_);
    return onMainThread_ ? Delivery::MainThread : Delivery::BackgroundThread;
}

// The thread is settled when the event is scheduled: switching to main-thread events while a 0.3 s
// load is pending leaves that load's callback on the background thread.
void AdNetworkSdk::Raise(double delay, std::function<void()> fn) { scheduler_.After(delay, std::move(fn), EventDelivery()); }

ResponseInfo AdNetworkSdk::MakeResponseInfo(const LoadResult& r, uint64_t seq) {
    ResponseInfo info;
    // The number ties the parts of one load together: load 7 has response-7 and source-7.
    info.ResponseId = "response-" + std::to_string(seq);
    info.MediationAdapterClassName = r.mediationAdapterClassName;
    if (r.hasLoadedAdapter) {
        AdapterResponseInfo a;
        a.AdapterClassName = r.mediationAdapterClassName;
        a.AdSourceId = "source-" + std::to_string(seq);
        a.AdSourceName = r.adSourceName;
        a.AdSourceInstanceName = r.adSourceName + " instance";
        info.LoadedAdapter = a;
    }
    return info;
}

// ---- Fullscreen advertisements ----

template <class Ad>
void AdNetworkSdk::LoadFullScreen(Format f, const char* call, const std::string& unitId,
                                  std::function<void(std::shared_ptr<Ad>, std::shared_ptr<LoadAdError>)> callback) {
    journal_.Record(call, {unitId});
    if (!callback) return;
    std::lock_guard lock(mutex_);
    // An empty id is refused before NextLoad, leaving the queued results and seq_ for the next
    // valid load.
    if (unitId.empty()) {
        Raise(0, [callback] { callback(nullptr, std::make_shared<LoadAdError>(kErrorInvalidRequest, "Invalid ad unit ID.")); });
        return;
    }
    // Results are matched to loads in call order, not delivery order: if the first load has a 1 s
    // delay and the second 0.3 s, the second answers first, still with the second queued result.
    LoadResult r = NextLoad(f);
    uint64_t seq = ++seq_;
    Raise(r.delaySeconds, [callback, r, unitId, seq] {
        switch (r.outcome) {
            case LoadResult::Outcome::Ad: {
                auto ad = std::make_shared<Ad>();
                AdNetworkObject& base = *ad;
                base.unitId_ = unitId;
                if (r.hasResponseInfo) base.responseInfo_ = MakeResponseInfo(r, seq);
                callback(ad, nullptr);
                break;
            }
            case LoadResult::Outcome::Error:
                callback(nullptr, std::make_shared<LoadAdError>(r.errorCode, r.errorMessage));
                break;
            case LoadResult::Outcome::Neither:
                // Both pointers are null here, so callers cannot take a missing error as proof of
                // an advertisement.
                callback(nullptr, nullptr);
                break;
        }
    });
}

// AdRequest has no fields, so the unit id and the script alone decide the answer; the four Load
// functions differ in type, format and journal name.
void AppOpenAd::Load(const std::string& unitId, const AdRequest&, LoadCallback callback) {
    AdNetworkSdk::Get().LoadFullScreen<AppOpenAd>(AdNetworkSdk::Format::AppOpen, "LoadAppOpenAd", unitId, std::move(callback));
}
void InterstitialAd::Load(const std::string& unitId, const AdRequest&, LoadCallback callback) {
    AdNetworkSdk::Get().LoadFullScreen<InterstitialAd>(AdNetworkSdk::Format::Interstitial, "LoadInterstitialAd", unitId,
                                                       std::move(callback));
}
void RewardedAd::Load(const std::string& unitId, const AdRequest&, LoadCallback callback) {
    AdNetworkSdk::Get().LoadFullScreen<RewardedAd>(AdNetworkSdk::Format::Rewarded, "LoadRewardedAd", unitId, std::move(callback));
}
void RewardedInterstitialAd::Load(const std::string& unitId, const AdRequest&, LoadCallback callback) {
    AdNetworkSdk::Get().LoadFullScreen<RewardedInterstitialAd>(AdNetworkSdk::Format::RewardedInterstitial,
                                                               "LoadRewardedInterstitialAd", unitId, std::move(callback));
}

bool FullScreenAd::CanShowAd() const {
    auto& sdk = AdNetworkSdk::Get();
    sdk.journal().Record("CanShowAd", {KindName(static_cast<int>(kind_)), unitId_});
    std::lock_guard lock(sdk.mutex_);
    // False after the first Show even if that show failed, because ShowFullScreen sets shown_
    // before it reads the script.
    return !shown_ && !destroyed_;
}

bool FullScreenAd::destroyed() const {
    std::lock_guard lock(AdNetworkSdk::Get().mutex_);
    return destroyed_;
}

void FullScreenAd::Destroy() {
    auto& sdk = AdNetworkSdk::Get();
    sdk.journal().Record("Destroy", {KindName(static_cast<int>(kind_)), unitId_});
    std::lock_guard lock(sdk.mutex_);
    destroyed_ = true;
}

// No reward handler is passed, so a rewarded advertisement shown through the FullScreenAd base
// closes without granting anything.
void FullScreenAd::Show() { AdNetworkSdk::Get().ShowFullScreen(*this, nullptr); }
void FullScreenAd::ShowWithReward(std::function<void(const AdReward&)> onReward) {
    AdNetworkSdk::Get().ShowFullScreen(*this, std::move(onReward));
}

void AdNetworkSdk::ShowFullScreen(FullScreenAd& ad, std::function<void(const AdReward&)> onReward) {
    journal_.Record("Show", {KindName(static_cast<int>(ad.kind_)), ad.unitId_});
    // weak_from_this gives null for an object that no shared_ptr owns, such as one on the stack;
    // by then the journal entry has been made.
    auto self = std::static_pointer_cast<FullScreenAd>(ad.weak_from_this().lock());
    if (!self) return;  // not an advertisement this SDK loaded
    std::lock_guard lock(mutex_);
    // Asked again before each event, since a listener may call Destroy between two of them; the
    // lock ends with the flag read, before the listener is called.
    auto alive = [this](const std::shared_ptr<FullScreenAd>& a) {
        std::lock_guard lock(mutex_);
        return !a->destroyed_;
    };
    // The refusal arrives as an event and uses up no scripted show. Since the closure asks alive()
    // too, a second Show on a live advertisement hears kErrorCannotShow, while a destroyed one
    // hears nothing.
    if (ad.destroyed_ || ad.shown_) {
        Raise(0, [self, alive] {
            if (alive(self))
                self->OnAdFullScreenContentFailed.Invoke(AdError(kErrorCannotShow, "The ad has already been shown or destroyed."));
        });
        return;
    }
    ad.shown_ = true;
    Format f = Format::Interstitial;
    switch (ad.kind_) {
        case FullScreenAd::Kind::AppOpen: f = Format::AppOpen; break;
        case FullScreenAd::Kind::Interstitial: f = Format::Interstitial; break;
        case FullScreenAd::Kind::Rewarded: f = Format::Rewarded; break;
        case FullScreenAd::Kind::RewardedInterstitial: f = Format::RewardedInterstitial; break;
    }
    ShowResult s = NextShow(f);
    // A scripted failure raises this one event: no opening, no closing, no reward.
    if (s.fails) {
        Raise(0, [self, s, alive] {
            if (alive(self)) self->OnAdFullScreenContentFailed.Invoke(AdError(s.errorCode, s.errorMessage));
        });
        return;
    }
    Raise(0, [self, s, alive] {
        if (!alive(self)) return;
        self->OnAdFullScreenContentOpened.Invoke();
        if (alive(self)) self->OnAdImpressionRecorded.Invoke();
        if (s.pays && alive(self)) {
            AdValue v;
            v.Value = s.paidMicros;
            self->OnAdPaid.Invoke(v);
        }
        if (s.clicks && alive(self)) self->OnAdClicked.Invoke();
    });
    // Scheduled separately, with the delay counted from Show rather than from the opening. The
    // reward comes before the closing, and destroying the advertisement earlier loses both.
    Raise(s.durationSeconds, [self, s, onReward, alive] {
        if (!alive(self)) return;
        if (onReward && s.rewards) onReward(AdReward{});
        if (alive(self)) self->OnAdFullScreenContentClosed.Invoke();
    });
}

// ---- Native advertisements ----

std::shared_ptr<AdLoader> AdLoader::Builder::Build() const {
    AdNetworkSdk::Get().journal().Record("BuildAdLoader", {unitId_, native_ ? "native" : "none"});
    // Must be a shared_ptr: LoadAd calls shared_from_this, which throws std::bad_weak_ptr on an
    // object with no shared owner.
    auto loader = std::make_shared<AdLoader>();
    loader->unitId_ = unitId_;
    loader->native_ = native_;
    return loader;
}

void AdLoader::LoadAd(const AdRequest&) { AdNetworkSdk::Get().LoadNative(shared_from_this()); }

void AdNetworkSdk::LoadNative(const std::shared_ptr<AdLoader>& loader) {
    journal_.Record("LoadNativeAd", {loader->unitId()});
    std::lock_guard lock(mutex_);
    // A builder that skipped ForNativeAd gets the same error, and the same message, as an empty
    // id.
    if (loader->unitId().empty() || !loader->forNativeAd()) {
        Raise(0, [loader] { loader->OnAdFailedToLoad.Invoke(LoadAdError(kErrorInvalidRequest, "Invalid ad unit ID.")); });
        return;
    }
    LoadResult r = NextLoad(Format::Native);
    uint64_t seq = ++seq_;
    Raise(r.delaySeconds, [loader, r, seq] {
        switch (r.outcome) {
            case LoadResult::Outcome::Ad: {
                auto ad = std::make_shared<NativeAd>();
                AdNetworkObject& base = *ad;
                base.unitId_ = loader->unitId();
                if (r.hasResponseInfo) base.responseInfo_ = MakeResponseInfo(r, seq);
                ad->icon_ = MakeTexture(r.icon);
                ad->adChoices_ = MakeTexture(r.adChoices);
                // Blank entries are dropped, so three scripted images with a blank second one give
                // images 0 and 1.
                for (auto& t : r.images)
                    if (auto tex = MakeTexture(t)) ad->images_.push_back(tex);
                ad->headline_ = r.headline;
                ad->advertiser_ = r.advertiser;
                ad->callToAction_ = r.callToAction;
                ad->pays_ = r.pays;
                ad->paidMicros_ = r.paidMicros;
                // A weak link, so the advertisement does not keep its loader alive; SimulateClick
                // depends on someone else holding it.
                ad->loader_ = loader;
                loader->OnNativeAdLoaded.Invoke(ad);
                break;
            }
            case LoadResult::Outcome::Error:
                loader->OnAdFailedToLoad.Invoke(LoadAdError(r.errorCode, r.errorMessage));
                break;
            case LoadResult::Outcome::Neither:
                break;  // the loader never hears back
        }
    });
}

bool NativeAd::Register(const char* call, const std::string& asset, engine::GameObject* go) {
    auto& sdk = AdNetworkSdk::Get();
    sdk.journal().Record(call, {go ? std::string_view(go->name()) : std::string_view("null")});
    if (!go) return false;
    bool first;
    {
        std::lock_guard lock(sdk.mutex_);
        registered_[asset] = engine::Ref<engine::GameObject>(go);
        // Read and set under one lock, so that only one of two concurrent calls sees itself as
        // first. One asset of any kind is enough.
        first = !impression_;
        impression_ = true;
    }
    if (first) sdk.RecordImpression(*this);
    return true;
}

void AdNetworkSdk::RecordImpression(NativeAd& ad) {
    if (!ad.pays_) return;
    auto self = std::static_pointer_cast<NativeAd>(ad.weak_from_this().lock());
    if (!self) return;
    Raise(0, [self] {
        AdValue v;
        v.Value = self->paidMicros_;
        self->OnPaidEvent.Invoke(v);
    });
}

bool NativeAd::RegisterIconImageGameObject(engine::GameObject* go) { return Register("RegisterIconImageGameObject", "icon", go); }
bool NativeAd::RegisterAdChoicesLogoGameObject(engine::GameObject* go) {
    return Register("RegisterAdChoicesLogoGameObject", "adchoices", go);
}
bool NativeAd::RegisterHeadlineTextGameObject(engine::GameObject* go) {
    return Register("RegisterHeadlineTextGameObject", "headline", go);
}
bool NativeAd::RegisterCallToActionGameObject(engine::GameObject* go) { return Register("RegisterCallToActionGameObject", "cta", go); }
bool NativeAd::RegisterAdvertiserTextGameObject(engine::GameObject* go) {
    return Register("RegisterAdvertiserTextGameObject", "advertiser", go);
}

bool NativeAd::RegisterImageGameObjects(const std::vector<engine::GameObject*>& gos) {
    auto& sdk = AdNetworkSdk::Get();
    std::string names;
    for (auto* g : gos) {
        if (!names.empty()) names += ", ";
        names += g ? g->name() : "null";
    }
    sdk.journal().Record("RegisterImageGameObjects", {names});
    if (gos.empty()) return false;
    bool all = true, first = false;
    {
        std::lock_guard lock(sdk.mutex_);
        for (size_t i = 0; i < gos.size(); ++i) {
            // A null entry is skipped but keeps its place: {a, null, b} registers image0 and
            // image2 and returns false. Entries from an earlier, longer list stay.
            if (!gos[i]) {
                all = false;
                continue;
            }
            registered_["image" + std::to_string(i)] = engine::Ref<engine::GameObject>(gos[i]);
            if (!impression_) first = impression_ = true;
        }
    }
    if (first) sdk.RecordImpression(*this);
    return all;
}

std::map<std::string, engine::Ref<engine::GameObject>> NativeAd::registered() const {
    std::lock_guard lock(AdNetworkSdk::Get().mutex_);
    return registered_;
}

bool NativeAd::impressionRecorded() const {
    std::lock_guard lock(AdNetworkSdk::Get().mutex_);
    return impression_;
}

void NativeAd::SimulateClick() {
    auto& sdk = AdNetworkSdk::Get();
    sdk.journal().Record("SimulateClick", {unitId_});
    auto loader = loader_.lock();
    // With the loader gone the tap is journalled and nothing is raised. No view needs to be
    // registered for a tap to be delivered.
    if (!loader) return;
    sdk.Raise(0, [loader] { loader->OnNativeAdClicked.Invoke(); });
}

}  // namespace sdk
