/*
 * Converts tracking values to analytics parameters, sends the event and then repeats it in the
 * engine's log. The overload for a single parameter wraps its pair in a map and takes the same
 * path, so it is echoed too, while SetUserProperty goes straight to the SDK.
 */
#include "src/services/Tracking/TrackingManager.h"

#include "platform/engine/log.h"
#include "platform/sdk/sdk.h"

namespace KorvelService::Tracking {

void TrackingManager::LogEvent(const std::string& eventName, const TrackingMap& parameters) {
    auto& analytics = sdk::AnalyticsSdk::Get();
    if (!parameters.empty()) {
        std::vector<sdk::AnalyticsSdk::Parameter> converted;
        converted.reserve(parameters.size());
        for (const auto& [name, value] : parameters) {
            // The kind picks the accessor, so numbers are sent as numbers and not as text. A new
            // kind needs its own case, or its parameter is left out of the sent event.
            switch (value.kind()) {
                case TrackingValue::Kind::Integer: converted.push_back({name, value.integer()}); break;
                case TrackingValue::Kind::Floating: converted.push_back({name, value.floating()}); break;
                case TrackingValue::Kind::Text: converted.push_back({name, value.text()}); break;
            }
        }
        analytics.LogEvent(eventName, converted);
    } else {
        analytics.LogEvent(eventName);
    }
    engine::Debug::LogError("=== [Tracking] " + eventName + " ");
    for (const auto& [name, value] : parameters) engine::Debug::LogError("===[" + eventName + "] " + name + ": " + value.text());
}

void TrackingManager::LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& value) {
    LogEvent(eventName, TrackingMap{{parameterName, value}});
}

void TrackingManager::SetUserProperty(const std::string& name, const std::string& value) {
    sdk::AnalyticsSdk::Get().SetUserProperty(name, value);
}

}  // namespace KorvelService::Tracking
