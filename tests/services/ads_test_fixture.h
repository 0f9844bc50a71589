#pragma once
// A boot scene of the advertising services, as the editor would hold it: the facade, both
// networks with their controls, consent, the native producers and the native interstitial's
// template, the keys asset and the remote configuration. Tests script the SDK stand-ins, step the
// world with a fixed dt and read what a peer would see (journals, events, log lines).
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/sdk/sdk.h"
#include "platform/ui/ratio_fitter.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "src/services/Ads/AdsManager.h"
#include "src/services/Ads/NativeInterController.h"
#include "src/services/Firebase/RemoteConfigManager.h"
#include "src/services/Keys/KeyHolder.h"

namespace adstest {

// One frame at 60 frames per second. Stepping by exactly this amount advances a single frame, and
// timing checks state their tolerance in multiples of it.
constexpr float kDt = 1.0f / 60.0f;

// The unit ids of the keys asset.
inline const std::string kMaxInter = "max-inter";
inline const std::string kMaxReward = "max-reward";
inline const std::string kMaxBanner = "max-banner";
inline const std::string kMaxMrec = "max-mrec";
inline const std::string kGamAppOpen = "gam-app-open";
inline const std::string kGamInter = "gam-inter";
inline const std::string kGamNative = "gam-native";
// Kept different from kGamNative so that journal entries show which of the two native producers
// made a request.
inline const std::string kGamNativeInter = "gam-native-inter";

// Each world gets a data folder of its own, so no preference leaks from one test to the next.
inline engine::WorldSettings FreshSettings() {
    // The static counter is shared by all callers in the process, and the process id separates
    // test programs running in parallel. The third world of process 1234 gets a folder ending in
    // 1234-2.
    static std::atomic<int> counter{0};
    engine::WorldSettings s;
    auto dir = std::filesystem::temp_directory_path() /
               ("pelmora-ads-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a folder of the same name may remain from an earlier run that
    // ended before its clean-up.
    std::filesystem::remove_all(dir);
    s.persistentDataPath = dir.string();
    return s;
}

// The views of one native advertisement: icon, main image (with its fitter), ad-choices logo,
// three labels and the cover.
struct NativeViewParts {
    // These are plain pointers to objects created in the world. The struct deletes nothing, and
    // they must not be used after that world is gone.
    NativeAdBase* view = nullptr;
    engine::RawImage* icon = nullptr;
    engine::RawImage* image = nullptr;
    engine::AspectRatioFitter* fitter = nullptr;
    engine::RawImage* adChoices = nullptr;
    engine::Text* headline = nullptr;
    engine::Text* advertiser = nullptr;
    engine::Text* cta = nullptr;
    engine::GameObject* cover = nullptr;
};

// Creates the objects first and then fills in the view's fields, the references an editor would
// have stored. The view component is added before its children exist, so its fields are set only
// at the end. The returned parts give direct access to each piece.
inline NativeViewParts BuildNativeView(engine::World& world, const std::string& name, engine::Transform* parent) {
    NativeViewParts p;
    engine::GameObject* root = engine::CreateUIObject(world, name, parent);
    p.view = root->AddComponent<NativeAdBase>();
    auto child = [&](const std::string& n) { return engine::CreateUIObject(world, n, &root->transform()); };
    p.icon = child("Icon")->AddComponent<engine::RawImage>();
    engine::GameObject* image = child("Image");
    p.image = image->AddComponent<engine::RawImage>();
    // The fitter sits on the same object as the main image, because it adjusts the rectangle of
    // the object that carries it.
    p.fitter = image->AddComponent<engine::AspectRatioFitter>();
    p.adChoices = child("AdChoices")->AddComponent<engine::RawImage>();
    p.headline = child("Headline")->AddComponent<engine::Text>();
    p.advertiser = child("Advertiser")->AddComponent<engine::Text>();
    p.cta = child("Cta")->AddComponent<engine::Text>();
    p.cover = child("Cover");
    p.view->_bigIcon = p.icon;
    p.view->_bigImage = p.image;
    p.view->_aspectRatioFitter = p.fitter;
    p.view->_adInfoIcon = p.adChoices;
    p.view->_headLineText = p.headline;
    p.view->_advertiserText = p.advertiser;
    p.view->_ctaText = p.cta;
    p.view->_coverLoadObj = p.cover;
    return p;
}

// The defaults describe an ordinary boot with the ids of the keys asset, so a test names only what
// differs, as in {.testAd = true}.
struct BootOptions {
    bool testMode = false;
    bool testAd = false;
    bool withConsentController = true;
};

class AdsWorld {
public:
    // Must stay the first member. The references below are initialised from it in declaration
    // order, and destruction runs in reverse, so the log capture ends before the world does.
    engine::World world{FreshSettings()};
    sdk::MediationSdk& max = sdk::MediationSdk::Of(world);
    sdk::AdNetworkSdk& gam = sdk::AdNetworkSdk::Of(world);
    sdk::ConsentSdk& consent = sdk::ConsentSdk::Of(world);
    sdk::AttributionSdk& attribution = sdk::AttributionSdk::Of(world);
    sdk::AnalyticsSdk& analytics = sdk::AnalyticsSdk::Of(world);
    sdk::RemoteConfigSdk& remote = sdk::RemoteConfigSdk::Of(world);
    sdk::ToastSdk& toast = sdk::ToastSdk::Of(world);
    engine::LogCapture log;

    // This pointer and the component pointers after it stay null until Boot has run. They refer to
    // components inside the world and are not deleted here.
    AdsManager* ads = nullptr;
    ApplovinManager* applovin = nullptr;
    InterApplovinControl* maxInter = nullptr;
    RewardApplovinControl* maxReward = nullptr;
    BannerApplovinControl* maxBanner = nullptr;
    MrecApplovinControl* maxMrec = nullptr;
    AppOpenAdApplovinControl* maxAppOpen = nullptr;
    GoogleMobileAdsManager* gm = nullptr;
    AppOpenAdAdmobManager* gamAppOpen = nullptr;
    InterAbmobControl* gamInter = nullptr;
    NativeItemProduce* itemProduce = nullptr;
    NativeInterProduce* interProduce = nullptr;
    GoogleMobileAdsConsentController* consentController = nullptr;
    NativeInterController* nativeInterController = nullptr;
    engine::GameObject* nativeInterTemplate = nullptr;
    std::shared_ptr<KeysData> keys = std::make_shared<KeysData>();

    // Remote values are static and outlive a world. Without the reset, a test that switched
    // native_inter_on_off to false would change the tests after it.
    AdsWorld() { RemoteConfigManager::ResetToDefaults(); }
    ~AdsWorld() {
        RemoteConfigManager::ResetToDefaults();
        // With an error code, remove_all reports a failure instead of throwing. An exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(world.settings().persistentDataPath, ec);
    }

    // Sets remote values before the boot: the server's values, one fetch and its activation.
    void SetRemote(const std::vector<std::pair<std::string, std::string>>& values) {
        // The server values have to be in place before the fetch below, which is what brings them
        // over.
        for (auto& [k, v] : values) remote.SetServerValue(k, v);
        engine::GameObject* go = engine::GameObject::Create(world, "RemoteConfig");
        go->AddComponent<RemoteConfigManager>()->FetchAndActivate();
        // The fetch completes over several frames, so the world is stepped before the helper
        // object is removed. The activated values stay behind, since they do not live in that
        // object.
        world.StepSeconds(1.0f, kDt);
        engine::DestroyImmediate(go);
    }

    // Builds the boot scene's service objects; the facade starts at the next step.
    void Boot(BootOptions options = {}) {
        // Replaces the whole map, so ids put into it before Boot do not survive. A test that needs
        // other ids has to change them after this call.
        keys->dataKey = {{AdFormat::INTER, kMaxInter},          {AdFormat::REWARD, kMaxReward},
                         {AdFormat::BANNER, kMaxBanner},        {AdFormat::MREC, kMaxMrec},
                         {AdFormat::APP_OPEN_GAM, kGamAppOpen}, {AdFormat::INTER_GAM, kGamInter},
                         {AdFormat::NATIVE, kGamNative},        {AdFormat::NATIVE_INTER, kGamNativeInter}};
        engine::GameObject* holder = engine::GameObject::Create(world, "KeyHolder");
        holder->SetActive(false);  // created with its asset set, as a loaded scene would create it
        holder->AddComponent<KeyHolder>()->keysData = keys;
        holder->SetActive(true);

        engine::GameObject* root = engine::GameObject::Create(world, "AdsManager");
        ads = root->AddComponent<AdsManager>();
        // The flags are set after the component is added but before any step, in time for the
        // start of the facade.
        ads->_testMode = options.testMode;
        ads->_testAd = options.testAd;

        engine::GameObject* max = engine::GameObject::Create(world, "Applovin", &root->transform());
        applovin = max->AddComponent<ApplovinManager>();
        maxInter = max->AddComponent<InterApplovinControl>();
        maxReward = max->AddComponent<RewardApplovinControl>();
        maxBanner = max->AddComponent<BannerApplovinControl>();
        maxMrec = max->AddComponent<MrecApplovinControl>();
        maxAppOpen = max->AddComponent<AppOpenAdApplovinControl>();
        // Each control is both a component on the object and a field of its manager. Adding the
        // component does not fill the field, so a new control needs a line in both places.
        applovin->_interApplovinControl = maxInter;
        applovin->_rewardApplovinControl = maxReward;
        applovin->_bannerApplovinControl = maxBanner;
        applovin->_mrecApplovinControl = maxMrec;
        applovin->_appOpenAdApplovinControl = maxAppOpen;

        engine::GameObject* g = engine::GameObject::Create(world, "GoogleMobileAds", &root->transform());
        gm = g->AddComponent<GoogleMobileAdsManager>();
        gamAppOpen = g->AddComponent<AppOpenAdAdmobManager>();
        gamInter = g->AddComponent<InterAbmobControl>();
        itemProduce = g->AddComponent<NativeItemProduce>();
        interProduce = g->AddComponent<NativeInterProduce>();
        consentController = g->AddComponent<GoogleMobileAdsConsentController>();
        gm->_appOpenAd = gamAppOpen;
        gm->_interAd = gamInter;
        gm->_nativeItemProduce = itemProduce;
        gm->_nativeInterProduce = interProduce;
        // The component exists either way. With the option off only the manager's reference stays
        // null, which gives a test the case of a scene without a consent controller.
        if (options.withConsentController) gm->_consentController = consentController;

        engine::GameObject* nic = engine::GameObject::Create(world, "NativeInterController", &root->transform());
        nativeInterController = nic->AddComponent<NativeInterController>();
        nativeInterController->_nativeInter = BuildNativeInterTemplate();

        // Connects the facade to both networks once their own references are complete. This still
        // happens before the first step, so start-up sees the finished scene.
        ads->_applonvinManager = applovin;
        ads->_googleMobileAdsManager = gm;
    }

    // Boots and steps until both networks have loaded their first advertisements.
    void BootAndLoad(BootOptions options = {}) {
        Boot(options);
        // One second covers initialisation and the first loads, which take about 0.4 s together.
        // It ends before a first retry, which waits 2 s more, so a scripted failure is still in
        // effect on return.
        world.StepSeconds(1.0f, kDt);
    }

    // Waits out the interstitial capping (game time) and marks advertisements as started.
    void AllowInter() {
        ads->SetStartShowAd();
        // Returns as soon as the capping is over. The limit of 60 s keeps the loop finite if that
        // never happens, and the check below then reports it.
        world.StepUntil([&] { return ads->isDoneCapping(); }, 60.0f, kDt);
        // A fatal assertion leaves only the method it stands in, so the calling test continues
        // after a failure here.
        ASSERT_TRUE(ads->isDoneCapping());
    }

    void Step(float seconds) { world.StepSeconds(seconds, kDt); }

    std::vector<std::string> AttributionEvents() const { return attribution.EventNames(); }

    // Analytics events as "name placement[ error]".
    std::vector<std::string> AdEvents() const {
        std::vector<std::string> out;
        for (auto& e : analytics.Events()) {
            std::string line = e.name;
            // Only parameters that hold a string are added, and numbers are skipped. An event
            // "show" with the parameters "back_fill" and 3 becomes "show back_fill".
            for (auto& p : e.parameters)
                if (auto* s = std::get_if<std::string>(&p.value)) line += " " + *s;
            out.push_back(line);
        }
        return out;
    }

    // The native interstitials on screen (copies of the template under the controller).
    std::vector<NativeInter*> NativeInters() const {
        std::vector<NativeInter*> out;
        for (engine::Transform* c : nativeInterController->transform().children()) {
            auto* ni = c->gameObject().GetComponent<NativeInter>();
            // Destruction is deferred, so an interstitial that was just closed can still be a
            // child for a while. Leaving out pending ones makes the result match what is on
            // screen. The null check comes first because the controller may have other children.
            if (ni && c->gameObject().IsAlive() && !c->gameObject().IsDestroyPending()) out.push_back(ni);
        }
        return out;
    }

    static engine::Button* CloseButtonOf(NativeInter& ni) {
        // The argument true includes inactive objects, so the button is found even while it is
        // hidden. The template contains a single Button, so the first one found is the close
        // button.
        return ni.gameObject().GetComponentInChildren<engine::Button>(true);
    }

private:
    // Builds the tree NativeInter > View, with the advertisement and the countdown side by side
    // under View, and the time label and close button under the countdown. Copies shown by the
    // controller have this same layout.
    NativeInter* BuildNativeInterTemplate() {
        nativeInterTemplate = world.CreateTemplate("NativeInter");
        auto* inter = nativeInterTemplate->AddComponent<NativeInter>();
        engine::GameObject* view = engine::CreateUIObject(world, "View", &nativeInterTemplate->transform());
        NativeViewParts parts = BuildNativeView(world, "Ad", &view->transform());
        engine::GameObject* countdown = engine::CreateUIObject(world, "Countdown", &view->transform());
        auto* timeCount = countdown->AddComponent<NativeInterTimeCount>();
        timeCount->_tmpTime =
            engine::CreateUIObject(world, "Time", &countdown->transform())->AddComponent<engine::Text>();
        timeCount->_buttonClose =
            engine::CreateUIObject(world, "Close", &countdown->transform())->AddComponent<engine::Button>();
        // View is the parent of both the advertisement and the countdown, so switching this one
        // object affects everything the player sees.
        timeCount->_objView = view;
        // Only the view component is passed on. The images and labels of the advertisement are
        // reached through the fields that BuildNativeView filled in.
        inter->_nativeAdBase = parts.view;
        inter->_nativeInterTimeCount = timeCount;
        return inter;
    }
};

}  // namespace adstest
