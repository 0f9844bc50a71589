// The boot scene, as the editor holds it.
//
//   ServiceInstaller   registers, in order: the event bus, the audio manager, the data manager,
//                      the UI manager, the pool manager, the main camera and the character camera
//                      (the level loader is registered by the "Game" scene's installer when that
//                      scene loads).
//   EventBus, AudioManager (a clip per sound id, the music), DataManager (with UserData and the
//   level table), GameManager, UIManager (the shell canvas, its containers, every screen and popup
//   template), Main Camera (tagged "MainCamera"), CharCamera (inactive until a win, drawing into
//   its render texture), UICamera.
//   Services: AdsManager with the mediation network (ApplovinManager and its controls) and the
//   second network (GoogleMobileAdsManager, its app-open, interstitial, native producers and
//   consent); KeyHolder with the unit ids; FirebaseManager with RemoteConfigManager;
//   AnalyticsManager; NotificationManager with AndroidNotifications; and on the shell canvas the
//   collapsible rectangle's panel (MrecCollapController) and the native interstitial's host
//   (NativeInterController with its template).
#include <algorithm>

#include "content/boot/GameContent.h"
#include "content/ui/LoadingScreenTemplate.h"
#include "content/ui/ShellTemplates.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/ui/ratio_fitter.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "src/framework/AudioManager/AudioManager.h"
#include "src/framework/AudioManager/SoundIds.h"
#include "src/framework/EventBus/EventBus.h"
#include "src/framework/Service/ServiceInstaller.h"
#include "src/services/Ads/AdsManager.h"
#include "src/services/Ads/AppOpenAdAdmobManager.h"
#include "src/services/Ads/AppOpenAdApplovinControl.h"
#include "src/services/Ads/BannerApplovinControl.h"
#include "src/services/Ads/GoogleMobileAdsConsentController.h"
#include "src/services/Ads/InterAbmobControl.h"
#include "src/services/Ads/InterApplovinControl.h"
#include "src/services/Ads/MrecApplovinControl.h"
#include "src/services/Ads/MrecCollapController.h"
#include "src/services/Ads/NativeAdBase.h"
#include "src/services/Ads/NativeInter.h"
#include "src/services/Ads/NativeInterController.h"
#include "src/services/Ads/NativeInterProduce.h"
#include "src/services/Ads/NativeInterTimeCount.h"
#include "src/services/Ads/NativeItemProduce.h"
#include "src/services/Ads/RewardApplovinControl.h"
#include "src/services/Firebase/FirebaseManager.h"
#include "src/services/Firebase/RemoteConfigManager.h"
#include "src/services/Keys/KeyHolder.h"
#include "src/services/Keys/KeysData.h"
#include "src/services/Notification/AndroidNotifications.h"
#include "src/services/Notification/NotificationData.h"
#include "src/services/Notification/NotificationManager.h"
#include "src/services/Tracking/AnalyticsManager.h"
#include "src/shell/Cameras/CharCamera.h"
#include "src/shell/Cameras/MainCamera.h"
#include "src/shell/Data/DataManager.h"
#include "src/shell/Data/UserData.h"
#include "src/shell/Manager/GameManager.h"
#include "src/shell/Pool/PoolManager.h"
#include "src/shell/UI/Core/UIManager.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Ref;

// Pins the anchors to opposite corners of the parent and adds no size of its own, so the rectangle
// follows the parent at any resolution: under a 1080 x 1920 parent it is 1080 x 1920. The
// rectangle is created if the object has none, which lets this work on a template's plain root
// too.
engine::RectTransform& Stretch(GameObject& go) {
    engine::RectTransform& rt = engine::EnsureRectTransform(go);
    rt.set_anchorMin({0, 0});
    rt.set_anchorMax({1, 1});
    rt.set_sizeDelta({0, 0});
    rt.set_anchoredPosition({0, 0});
    return rt;
}

// Clip lengths in seconds: the click is short, voices and finals are long, the rest one second.
float SoundLength(ESound id, std::string_view name) {
    // The ids named here are settled before the two wider tests below, so an exact length wins
    // even if the id's number or name would also match one of those.
    switch (id) {
        case ESound::SFX_Click: return 0.15f;
        case ESound::SFX_Intro_Item: return 0.4f;
        case ESound::SFX_Pick:
        case ESound::SFX_Drop: return 0.3f;
        case ESound::SFX_Success_Step: return 1.2f;
        case ESound::SFX_Confetti: return 1.5f;
        case ESound::SFX_Win: return 2.5f;
        default: break;
    }
    // The range is tested on the enum's numeric values, both ends included, so renumbering or
    // inserting ids in ESound moves sounds into or out of the long group without any error.
    const int value = static_cast<int>(id);
    if (value >= 2 && value <= 29) return 2.5f;  // the monsters' voices and final sounds
    // Catches final sounds whose ids lie outside the range above. The match is case-sensitive and
    // may fall anywhere in the name.
    if (name.find("Final") != std::string_view::npos) return 2.5f;
    return 1.0f;
}

// Walks the enum's name table, so a sound added to that table gets a clip here without further
// work. Each clip is named exactly as its enum entry, and the list keeps the table's order, less
// the None entry, which has no sound to play.
std::vector<std::shared_ptr<engine::AudioClip>> SoundClips() {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    for (const auto& entry : detail_sound_ids::kESoundNames) {
        if (entry.value == ESound::None) continue;
        clips.push_back(engine::AudioClip::Create(std::string(entry.name), SoundLength(entry.value, entry.name)));
    }
    return clips;
}

// Pairs each advertisement format with one unit id. The map is assigned whole, so a format missing
// from this list has no id at all. App-open and interstitial appear twice because each of the two
// networks has its own unit for them.
std::shared_ptr<KeysData> AdKeys() {
    auto keys = std::make_shared<KeysData>();
    keys->dataKey = {{AdFormat::INTER, "pelmora-max-inter"},
                     {AdFormat::REWARD, "pelmora-max-reward"},
                     {AdFormat::BANNER, "pelmora-max-banner"},
                     {AdFormat::MREC, "pelmora-max-mrec"},
                     {AdFormat::APP_OPEN, "pelmora-max-app-open"},
                     {AdFormat::APP_OPEN_GAM, "pelmora-gam-app-open"},
                     {AdFormat::INTER_GAM, "pelmora-gam-inter"},
                     {AdFormat::NATIVE, "pelmora-gam-native"},
                     {AdFormat::NATIVE_INTER, "pelmora-gam-native-inter"}};
    return keys;
}

// One native advertisement view: icon, main image with its fitter, ad-choices logo, three labels
// and the cover shown while it loads.
NativeAdBase* BuildNativeView(engine::World& world, const std::string& name, engine::Transform* parent) {
    GameObject* root = engine::CreateUIObject(world, name, parent);
    auto* view = root->AddComponent<NativeAdBase>();
    // Every part hangs directly under the view's root, so moving or hiding the root takes the
    // whole advertisement with it.
    auto child = [&](const std::string& n) { return engine::CreateUIObject(world, n, &root->transform()); };
    view->_bigIcon = child("Icon")->AddComponent<engine::RawImage>();
    GameObject* image = child("Image");
    view->_bigImage = image->AddComponent<engine::RawImage>();
    // The fitter shares the object with the main image, because it has to reshape the very
    // rectangle that the image is drawn in.
    view->_aspectRatioFitter = image->AddComponent<engine::AspectRatioFitter>();
    view->_adInfoIcon = child("AdChoices")->AddComponent<engine::RawImage>();
    view->_headLineText = child("Headline")->AddComponent<engine::Text>();
    view->_advertiserText = child("Advertiser")->AddComponent<engine::Text>();
    view->_ctaText = child("Cta")->AddComponent<engine::Text>();
    view->_coverLoadObj = child("Cover");
    return view;
}

// Builds the tree View, holding Ad and Countdown, with Time and Close under Countdown. The root
// comes from CreateTemplate, not GameObject::Create, because the controller is handed it as a
// template and not as a live object of the scene. The component returned belongs to its object, so
// the caller has nothing to free.
NativeInter* BuildNativeInterTemplate(engine::World& world) {
    GameObject* root = world.CreateTemplate("NativeInter");
    Stretch(*root);
    auto* inter = root->AddComponent<NativeInter>();
    GameObject* view = engine::CreateUIObject(world, "View", &root->transform());
    Stretch(*view);
    // A nearly opaque black backdrop on the parent of the advertisement and the countdown,
    // covering the whole stretched view.
    view->AddComponent<engine::Image>()->set_color({0, 0, 0, 0.9f});
    NativeAdBase* ad = BuildNativeView(world, "Ad", &view->transform());
    GameObject* countdown = engine::CreateUIObject(world, "Countdown", &view->transform());
    auto* timeCount = countdown->AddComponent<NativeInterTimeCount>();
    timeCount->_tmpTime = engine::CreateUIObject(world, "Time", &countdown->transform())->AddComponent<engine::Text>();
    GameObject* close = engine::CreateUIObject(world, "Close", &countdown->transform());
    close->AddComponent<engine::Image>();
    timeCount->_buttonClose = close->AddComponent<engine::Button>();
    // The countdown is given the whole view, which is its own parent, and not just the close
    // button: switching that object off removes the advertisement, the backdrop and the countdown
    // together.
    timeCount->_objView = view;
    inter->_nativeAdBase = ad;
    inter->_nativeInterTimeCount = timeCount;
    return inter;
}

// Creates the unit ids, the manager with its two networks, the two panels on the shell canvas,
// then remote configuration, analytics and notifications. The canvas must already exist, as the
// panels become its children. None of these components is handed to the service installer; they
// are tied together only by the fields set here.
void BuildAdvertising(engine::World& world, const GameSettings& settings, engine::Transform& shellCanvas) {
    GameObject* holder = GameObject::Create(world, "KeyHolder");
    holder->AddComponent<KeyHolder>()->keysData = AdKeys();

    GameObject* root = GameObject::Create(world, "AdsManager");
    auto* ads = root->AddComponent<AdsManager>();
    ads->_testMode = settings.adsTestMode;
    ads->_testAd = settings.adsTestAd;

    GameObject* max = GameObject::Create(world, "Applovin", &root->transform());
    auto* applovin = max->AddComponent<ApplovinManager>();
    // The controls sit on the manager's own object, but the manager reaches them through these
    // fields. A new control therefore needs both steps, the component added and the field
    // assigned; the second network below follows the same pattern.
    applovin->_interApplovinControl = max->AddComponent<InterApplovinControl>();
    applovin->_rewardApplovinControl = max->AddComponent<RewardApplovinControl>();
    applovin->_bannerApplovinControl = max->AddComponent<BannerApplovinControl>();
    applovin->_mrecApplovinControl = max->AddComponent<MrecApplovinControl>();
    applovin->_appOpenAdApplovinControl = max->AddComponent<AppOpenAdApplovinControl>();

    GameObject* gam = GameObject::Create(world, "GoogleMobileAds", &root->transform());
    auto* google = gam->AddComponent<GoogleMobileAdsManager>();
    google->_appOpenAd = gam->AddComponent<AppOpenAdAdmobManager>();
    google->_interAd = gam->AddComponent<InterAbmobControl>();
    google->_nativeItemProduce = gam->AddComponent<NativeItemProduce>();
    google->_nativeInterProduce = gam->AddComponent<NativeInterProduce>();
    google->_consentController = gam->AddComponent<GoogleMobileAdsConsentController>();

    ads->_applonvinManager = applovin;
    ads->_googleMobileAdsManager = google;

    // The native interstitial and the collapsible rectangle are drawn on the shell canvas.
    GameObject* nativeHost = engine::CreateUIObject(world, "NativeInterController", &shellCanvas);
    Stretch(*nativeHost);
    nativeHost->AddComponent<NativeInterController>()->_nativeInter = BuildNativeInterTemplate(world);

    GameObject* collapHost = engine::CreateUIObject(world, "MrecCollap", &shellCanvas);
    auto& collapRect = engine::EnsureRectTransform(*collapHost);
    // Anchored to the middle of the canvas's bottom edge. With a centred pivot, a height of 800
    // and an offset of 400 put the lower edge at 400 - 800 / 2 = 0, flush with the bottom, and a
    // width of 900 leaves 90 units free on each side of a 1080-unit canvas.
    collapRect.set_anchorMin({0.5f, 0});
    collapRect.set_anchorMax({0.5f, 0});
    collapRect.set_sizeDelta({900, 800});
    collapRect.set_anchoredPosition({0, 400});
    auto* collap = collapHost->AddComponent<MrecCollapController>();
    GameObject* collapView = engine::CreateUIObject(world, "View", &collapHost->transform());
    Stretch(*collapView);
    // The rectangle itself is drawn by the network over the panel; only its close button takes touches.
    auto* collapBackdrop = collapView->AddComponent<engine::Image>();
    collapBackdrop->set_color({1, 1, 1, 0.95f});
    collapBackdrop->raycastTarget = false;
    GameObject* closeGo = engine::CreateUIObject(world, "Close", &collapView->transform());
    auto& closeRect = engine::EnsureRectTransform(*closeGo);
    // Anchored to the panel's top right corner. Half of 90 is 45, so the offset of -45 on both
    // axes brings the button's own corner exactly onto the panel's; changing the size means
    // changing the offset to half of it.
    closeRect.set_anchorMin({1, 1});
    closeRect.set_anchorMax({1, 1});
    closeRect.set_sizeDelta({90, 90});
    closeRect.set_anchoredPosition({-45, -45});
    closeGo->AddComponent<engine::Image>();
    // Only the view starts hidden. The controller sits on the host above it, which stays active,
    // so it can still run and bring the view up.
    collapView->SetActive(false);
    collap->_viewObj = collapView;
    collap->_closeBtn = closeGo->AddComponent<engine::Button>();

    GameObject* firebase = GameObject::Create(world, "Firebase");
    // Added before the FirebaseManager because the next line stores this pointer in it.
    auto* remote = firebase->AddComponent<RemoteConfigManager>();
    firebase->AddComponent<FirebaseManager>()->_remoteConfigManager = remote;
    GameObject::Create(world, "AnalyticsManager")->AddComponent<AnalyticsManager>();

    GameObject* notifications = GameObject::Create(world, "Notifications");
    auto* android = notifications->AddComponent<AndroidNotifications>();
    auto* manager = notifications->AddComponent<NotificationManager>();
    // A default-constructed set: no notification is added to it here.
    manager->_notificationDatas = std::make_shared<NotificationsData>();
    manager->_androidNotifications = android;
}

}  // namespace

// Creates the objects and links their fields by hand, in an order set by what each needs: the
// character camera's texture before the shell templates that show it, the canvas before the
// advertising panels, and every service before the installer's list.
void BuildBootScene(engine::World& world, const GameSettings& settings, const GameAssets& assets) {
    // First in the hierarchy, so it registers every service before any other component wakes.
    GameObject* installerGo = GameObject::Create(world, "ServiceInstaller");
    // The object is created now to hold its place in the hierarchy, but its list can only be
    // filled at the end, once the services exist. The pointer is kept for that, and the list must
    // be complete before the installer wakes.
    auto* installer = installerGo->AddComponent<ServiceInstaller>();

    auto* eventBus = GameObject::Create(world, "EventBus")->AddComponent<EventBus>();

    auto* audio = GameObject::Create(world, "AudioManager")->AddComponent<Framework::AudioManager>();
    audio->_musicAudioMixerGroup = engine::AudioMixerGroup::Create("Music");
    audio->_soundAudioMixerGroup = engine::AudioMixerGroup::Create("Sound");
    audio->_musicClipList = {engine::AudioClip::Create("BG_Music", 96.0f)};
    audio->_soundClipList = SoundClips();

    GameObject* dataGo = GameObject::Create(world, "DataManager");
    auto* data = dataGo->AddComponent<DataManager>();
    data->SaveType = settings.saveType;
    // The same level table goes to the configuration list, to UserData and later to the shell
    // templates, so the three cannot disagree about which levels exist.
    data->GameConfigsList = {assets.levelTable};
    auto* userData = dataGo->AddComponent<UserData>();
    userData->LevelConfig = assets.levelTable;
    data->GameDatasList = {Ref<GameData>(userData)};

    auto* gameManager = GameObject::Create(world, "GameManager")->AddComponent<GameManager>();
    gameManager->_loadingDuration = settings.loadingDuration;
    gameManager->_targetFrameRate = settings.targetFrameRate;

    GameObject* mainCamGo = GameObject::Create(world, "Main Camera");
    mainCamGo->set_tag("MainCamera");
    mainCamGo->transform().set_position({0, 0, -10});
    auto* mainCam = mainCamGo->AddComponent<engine::Camera>();
    // The orthographic size is half the view's height, so the camera shows 20 world units from top
    // to bottom; on a 1080 x 1920 screen that is 20 * 1080 / 1920 = 11.25 units across.
    mainCam->orthographicSize = 10;
    mainCam->depth = 0;
    auto* mainCamera = mainCamGo->AddComponent<MainCamera>();

    GameObject* charCamGo = GameObject::Create(world, "CharCamera");
    charCamGo->transform().set_position({0, 0, -10});
    auto* charCam = charCamGo->AddComponent<engine::Camera>();
    charCam->orthographicSize = 10;
    // The mask has one bit per layer, so this camera sees nothing but the monster layer and the
    // rest of the scene stays out of its texture. The texture is square, which makes the view 20 x
    // 20 units.
    charCam->cullingMask = 1 << kMonsterLayer;
    charCam->targetTexture = std::make_shared<engine::RenderTexture>("CharRender", 1024, 1024);
    auto* charCamera = charCamGo->AddComponent<CharCamera>();
    // Switched off only after its components are attached and linked. The installer's list below
    // still names its CharCamera, so the service can be registered while the object is inactive.
    charCamGo->SetActive(false);

    GameObject* uiCamGo = GameObject::Create(world, "UICamera");
    uiCamGo->transform().set_position({0, 0, -100});
    auto* uiCam = uiCamGo->AddComponent<engine::Camera>();
    // A greater depth than the main camera's 0 makes this camera draw after it, and clearing only
    // the depth buffer keeps the picture already drawn underneath.
    uiCam->depth = 10;
    uiCam->clearFlags = engine::CameraClearFlags::Depth;
    uiCam->cullingMask = 1 << 5;  // "UI"

    GameObject* canvasGo = engine::CreateUIObject(world, "ShellCanvas");
    canvasGo->set_layer(5);
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = 10;
    auto* scaler = canvasGo->AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    // Zero matches the width alone: a screen 1440 pixels wide scales the canvas by 1440 / 1080,
    // about 1.33, whatever its height. Taller screens get more canvas height, not larger elements,
    // so layouts can count on 1080 units across.
    scaler->matchWidthOrHeight = 0;
    canvasGo->AddComponent<engine::GraphicRaycaster>();
    // Siblings on a canvas are drawn in order, so creating Screens before Popups keeps popups on
    // top. The advertising panels are added to the same canvas later and so come above both.
    GameObject* screens = engine::CreateUIObject(world, "Screens", &canvasGo->transform());
    Stretch(*screens);
    GameObject* popups = engine::CreateUIObject(world, "Popups", &canvasGo->transform());
    Stretch(*popups);

    auto* ui = GameObject::Create(world, "UIManager")->AddComponent<UIManager>();
    ui->_uiCamera = uiCam;
    ui->_screenContainer = &screens->transform();
    ui->_popupContainer = &popups->transform();
    // Takes the character camera's texture, so that camera has to be set up by now; the templates
    // and the camera then share one texture, and what the camera draws can appear in the
    // interface.
    ShellViewTemplates shell = BuildShellTemplates(world, assets.levelTable, charCam->targetTexture);
    // The loading screen is built by its own function, so it is put in the list first and the
    // shell's screens are appended after it. Popups have a single source and are assigned whole.
    ui->_screenTemplates.push_back(BuildLoadingScreenTemplate(world));
    for (auto& s : shell.screens) ui->_screenTemplates.push_back(s);
    ui->_popupTemplates = shell.popups;

    // The pooling service: an empty configuration (the game pools nothing) over the package's pool.
    GameObject* poolGo = GameObject::Create(world, "PoolManager");
    auto* poolManager = poolGo->AddComponent<PoolManager>();
    poolManager->_poolAsset = std::make_shared<PoolAsset>();
    poolManager->_pool = GameObject::Create(world, "Pool", &poolGo->transform())->AddComponent<pool::SpawnPool>();

    BuildAdvertising(world, settings, canvasGo->transform());

    // The order of this list is the order of registration, so inserting a service in the middle
    // changes what is already available when the later ones register. The GameManager and the
    // advertising objects are left out and are not registered from here.
    installer->_services = {Ref<engine::Component>(eventBus),    Ref<engine::Component>(audio),
                            Ref<engine::Component>(data),        Ref<engine::Component>(ui),
                            Ref<engine::Component>(poolManager), Ref<engine::Component>(mainCamera),
                            Ref<engine::Component>(charCamera)};
}

}  // namespace content
