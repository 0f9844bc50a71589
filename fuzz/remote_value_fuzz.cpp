// Remote values from the server, through a fetch and activation of the remote configuration. The
// first two bytes of the input say which of the ten keys the server sets (bit i: key i in the order
// below); the rest holds their texts, one a line, in that order.
//
// What must hold: a key the server does not set keeps its built-in default; a switch holds what the
// SDK reads the text as; a number is the SDK's reading of the text cut toward zero into the 32-bit
// range, saturating at its ends, and a text that reads as no number keeps the default.
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/sdk/sdk.h"
#include "src/services/Firebase/RemoteConfigManager.h"

namespace {

struct Key {
    const char* name;
    bool number;
    int32_t defaultValue;
    int32_t (*read)();
};

int32_t Bool(bool b) { return b ? 1 : 0; }

const std::vector<Key> kKeys = {
    {"inter_on_off", false, 1, [] { return Bool(RemoteConfigManager::inter_on_off()); }},
    {"mrec_on_off", false, 1, [] { return Bool(RemoteConfigManager::mrec_on_off()); }},
    {"banner_on_off", false, 1, [] { return Bool(RemoteConfigManager::banner_on_off()); }},
    {"app_open_ad_on_off", false, 1, [] { return Bool(RemoteConfigManager::app_open_ad_on_off()); }},
    {"inter_capping", true, 15, [] { return RemoteConfigManager::inter_capping(); }},
    {"mrec_collap_on_off", false, 1, [] { return Bool(RemoteConfigManager::mrec_collap_on_off()); }},
    {"mrec_collap_show_time", true, 5, [] { return RemoteConfigManager::mrec_collap_show_time(); }},
    {"mrec_collap_reload_time", true, 15, [] { return RemoteConfigManager::mrec_collap_reload_time(); }},
    {"native_on_off", false, 1, [] { return Bool(RemoteConfigManager::native_on_off()); }},
    {"native_inter_on_off", false, 1, [] { return Bool(RemoteConfigManager::native_inter_on_off()); }},
};

// What the key must hold once the server's text is stored.
int32_t Expected(const Key& key, const std::string& text) {
    const sdk::RemoteConfigSdk::ConfigValue value(text, sdk::RemoteConfigSdk::ValueSource::RemoteValue);
    if (!key.number) return Bool(value.BooleanValue());
    const double d = value.DoubleValue();
    if (std::isnan(d)) return key.defaultValue;
    if (d >= static_cast<double>(INT32_MAX)) return INT32_MAX;
    if (d <= static_cast<double>(INT32_MIN)) return INT32_MIN;
    return static_cast<int32_t>(std::trunc(d));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return -1;
    const unsigned mask = data[0] | (data[1] << 8);
    std::vector<std::string> lines;
    std::string rest(fuzz::AsText(data + 2, size - 2));
    for (size_t start = 0;;) {
        size_t end = rest.find('\n', start);
        lines.push_back(rest.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }

    RemoteConfigManager::ResetToDefaults();
    engine::WorldSettings settings;
    settings.persistentDataPath = fuzz::FreshDataFolder();
    engine::LogCapture log;
    engine::World world(settings);
    auto& config = sdk::RemoteConfigSdk::Of(world);
    std::vector<const std::string*> texts(kKeys.size(), nullptr);
    size_t next = 0;
    for (size_t i = 0; i < kKeys.size(); ++i) {
        if (!(mask & (1u << i)) || next >= lines.size()) continue;
        texts[i] = &lines[next++];
        config.SetServerValue(kKeys[i].name, *texts[i]);
    }
    config.DefaultFetch().delaySeconds = 0;  // the server answers at the next frame
    auto* manager = engine::GameObject::Create(world, "RemoteConfig")->AddComponent<RemoteConfigManager>();
    manager->FetchAndActivate();
    auto& sdks = sdk::SdkSystem::Of(world);
    for (int frame = 0; frame < 60 && (config.journal().CountCalls("ActivateAsync") == 0 || sdks.scheduler.Pending() > 0); ++frame)
        world.Step(1.0f / 60.0f);
    world.Step(1.0f / 60.0f);  // the main thread's continuation stores the values
    FUZZ_EXPECT(config.journal().CountCalls("ActivateAsync") == 1, "the fetched values were not activated");
    FUZZ_EXPECT(log.Errors().empty(), "a successful fetch logged " + log.Errors().front());
    for (size_t i = 0; i < kKeys.size(); ++i) {
        const int32_t want = texts[i] ? Expected(kKeys[i], *texts[i]) : kKeys[i].defaultValue;
        FUZZ_EXPECT(kKeys[i].read() == want, std::string(kKeys[i].name) + " holds " + std::to_string(kKeys[i].read()) +
                                                 " for '" + (texts[i] ? *texts[i] : "(not set)") + "', not " +
                                                 std::to_string(want));
    }
    RemoteConfigManager::ResetToDefaults();
    return 0;
}
