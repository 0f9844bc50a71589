#pragma once
// The general analytics event logger. Every event is also echoed to the engine's log as errors:
//   "=== [Tracking] <name> "
//   "===[<name>] <parameter>: <value>"   (one line per parameter)
#include <string>

#include "src/services/Tracking/TrackingValue.h"

namespace KorvelService::Tracking {

class TrackingManager {
public:
    // Sends the event with its parameters converted (see TrackingValue), or bare when there are none.
    static void LogEvent(const std::string& eventName, const TrackingMap& parameters = {});
    // The same with one parameter.
    static void LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& value);
    static void SetUserProperty(const std::string& name, const std::string& value);
};

}  // namespace KorvelService::Tracking
