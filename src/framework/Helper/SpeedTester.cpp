/*
 * Measures elapsed time between a start and an end call that share an id, through one static map
 * of start times.
 */
#include "src/framework/Helper/SpeedTester.h"

#include "platform/engine/world.h"

namespace Framework {

namespace {
double Now() {
    engine::World* w = engine::World::CurrentOrNull();
    return w ? w->unscaledTime() : 0.0;
}
}  // namespace

std::map<std::string, SpeedTestItem>& SpeedTester::_speedTestDict() {
    static std::map<std::string, SpeedTestItem> dict;
    return dict;
}

void SpeedTester::StartTest(const std::string& testID) { _speedTestDict()[testID] = SpeedTestItem{testID, Now()}; }

std::optional<double> SpeedTester::EndTest(const std::string& testID) {
    auto& dict = _speedTestDict();
    auto it = dict.find(testID);
    if (it == dict.end()) return std::nullopt;
    // The elapsed time must be taken before the erase, which invalidates the iterator.
    double elapsed = Now() - it->second.startRealtime;
    dict.erase(it);
    return elapsed;
}

}  // namespace Framework
