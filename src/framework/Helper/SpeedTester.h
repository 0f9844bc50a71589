#pragma once
// A registry of stopwatches by test id, timed by the World's real-time clock.
#include <map>
#include <optional>
#include <string>

namespace Framework {

struct SpeedTestItem {
    std::string testID;
    double startRealtime = 0;  // the stopwatch: real time when it started
};

class SpeedTester {
public:
    // Replaces any test of that id by a new one whose stopwatch starts now.
    static void StartTest(const std::string& testID);
    // Stops and removes a known test, giving its seconds; nothing for an unknown id.
    static std::optional<double> EndTest(const std::string& testID);

private:
    static std::map<std::string, SpeedTestItem>& _speedTestDict();
};

}  // namespace Framework
