/*
 * Answers device queries, mostly from the settings of the current World, so most of them have a
 * fallback for when no World exists: a ratio of 0, no internet, an empty id, or no action. Both
 * shape tests share one ratio helper. The id is looked for in a per-World cache, then in the saved
 * preference, then in the settings, and what is found is written back to the faster places. The
 * address look-up uses the socket library and needs no World.
 */
#include "src/framework/Helper/DeviceInfo.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <exception>

#include "platform/device/android.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/storage/prefs.h"

namespace Framework {

namespace {

// The device id cached for one run (one World).
struct DeviceInfoCache : engine::WorldSystem {
    explicit DeviceInfoCache(engine::World&) {}
    std::string _deviceUDID;
};

float AspectRatio() {
    engine::World* w = engine::World::CurrentOrNull();
    if (!w) return 0;
    float a = static_cast<float>(w->settings().screenWidth), b = static_cast<float>(w->settings().screenHeight);
    // Sorting the sides makes the ratio independent of orientation: 1080 by 2400 and 2400 by 1080
    // both give about 2.22.
    float lo = std::min(a, b), hi = std::max(a, b);
    return lo > 0 ? hi / lo : 0;
}

}  // namespace

bool DeviceInfo::IsTallPhone() { return AspectRatio() >= 2.0f; }

bool DeviceInfo::IsIpad() {
    float r = AspectRatio();
    // The ratio is 0 when it is unknown, so r > 0 keeps that case out. 2048 by 1536 gives 1.333
    // and passes; 1920 by 1080 gives 1.778 and does not.
    return r > 0 && r <= 1.775f;
}

bool DeviceInfo::HasInternet() {
    engine::World* w = engine::World::CurrentOrNull();
    return w && w->settings().internetReachability != engine::NetworkReachability::NotReachable;
}

std::vector<std::string> DeviceInfo::GetLocalIPAddress() {
    std::vector<std::string> out;
    char host[256] = {};
    // Offering one byte less than the buffer holds keeps the last zero in place, so the name is
    // terminated even if it was cut.
    if (::gethostname(host, sizeof host - 1) != 0) return out;
    addrinfo hints{};
    // Asking for IPv4 only is what makes the sockaddr_in cast below valid; naming one socket type
    // avoids getting the same address once per type.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (::getaddrinfo(host, nullptr, &hints, &list) != 0) return out;
    for (addrinfo* a = list; a; a = a->ai_next) {
        char text[INET_ADDRSTRLEN] = {};
        auto* in = reinterpret_cast<sockaddr_in*>(a->ai_addr);
        if (::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) out.emplace_back(text);
    }
    ::freeaddrinfo(list);
    return out;
}

std::string DeviceInfo::GetUDID() {
    engine::World* w = engine::World::CurrentOrNull();
    if (!w) return {};
    auto& cache = w->System<DeviceInfoCache>();
    if (!cache._deviceUDID.empty()) return cache._deviceUDID;
    std::string id = engine::PlayerPrefs::GetString("didu", "");
    if (id.empty()) {
        id = w->settings().deviceUniqueIdentifier;
        engine::PlayerPrefs::SetString("didu", id);
    }
    cache._deviceUDID = id;
    return id;
}

void DeviceInfo::OpenDeviceWifiSetting() {
    engine::World* w = engine::World::CurrentOrNull();
    if (!w || w->settings().platform != engine::RuntimePlatform::Android) return;
    engine::AndroidJavaClass player;
    engine::AndroidJavaObject activity, intent;
    try {
        player = engine::AndroidJavaClass(engine::kAndroidPlayerClass);
        activity = player.GetStatic<engine::AndroidJavaObject>("currentActivity");
        intent = engine::AndroidJavaObject("android.content.Intent", "android.settings.WIFI_SETTINGS");
        activity.Call("startActivity", intent);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("OpenDeviceWifiSetting: ") + e.what());
    }
    // The handles are declared before the try block so that they can be released here after a
    // logged failure as well.
    intent.Dispose();
    activity.Dispose();
    player.Dispose();
}

}  // namespace Framework
