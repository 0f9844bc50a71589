/*
 * Plays an install-attribution service in memory and keeps the events and revenue records sent to
 * it. Both sends follow the same path: a journal entry, the scripted failure test, then storage
 * under the mutex. The readers return copies taken under that mutex, so a caller can go through
 * them while more sends arrive.
 */
#include "platform/sdk/attribution.h"

#include <cstdio>
#include <stdexcept>

#include "platform/engine/world.h"
#include "platform/sdk/sdk.h"

namespace sdk {

AttributionSdk::AttributionSdk(engine::World& world) : world_(world) {}

AttributionSdk& AttributionSdk::Get() { return Of(engine::World::Current()); }
AttributionSdk& AttributionSdk::Of(engine::World& world) { return SdkSystem::Of(world).attribution; }

std::string AttributionSdk::NetworkName(MediationNetwork network) {
    switch (network) {
        case MediationNetwork::GoogleAdMob: return "GoogleAdMob";
        case MediationNetwork::IronSource: return "IronSource";
        case MediationNetwork::ApplovinMax: return "ApplovinMax";
        case MediationNetwork::Fyber: return "Fyber";
        case MediationNetwork::Appodeal: return "Appodeal";
        case MediationNetwork::Admost: return "Admost";
        case MediationNetwork::Topon: return "Topon";
        case MediationNetwork::Tradplus: return "Tradplus";
        case MediationNetwork::Yandex: return "Yandex";
        case MediationNetwork::ChartBoost: return "ChartBoost";
        case MediationNetwork::Unity: return "Unity";
        case MediationNetwork::Custom: return "Custom";
        case MediationNetwork::DirectMonetization: return "DirectMonetization";
    }
    // Reached only by a value outside the enumerators, for example one cast from an integer.
    return "Unknown";
}

// Locks and releases the mutex on its own, so a sender must call it before locking; std::mutex
// cannot be taken twice by one thread.
void AttributionSdk::ThrowIfFailing() {
    std::lock_guard lock(mutex_);
    if (sendFailure_) throw std::runtime_error(*sendFailure_);
}

void AttributionSdk::SendEvent(const std::string& name, const std::optional<TextMap>& values) {
    // The journal gets the name alone; the values are found only in the stored event, and neither
    // is stored there if the next line throws.
    journal_.Record("SendEvent", {name});
    ThrowIfFailing();
    std::lock_guard lock(mutex_);
    // Absent values and an empty map stay distinct: the two events compare unequal.
    events_.push_back(Event{name, values});
}

void AttributionSdk::LogAdRevenue(const AdRevenueData& data, const TextMap& additionalParameters) {
    char revenue[64];
    // %g keeps six significant digits, so 0.0123456789 is journaled as "0.0123457" and 1234567 as
    // "1.23457e+06". The stored record keeps the full double, so exact comparisons should use
    // Revenues().
    std::snprintf(revenue, sizeof revenue, "%g", data.eventRevenue);
    journal_.Record("LogAdRevenue",
                    {data.monetizationNetwork, NetworkName(data.mediationNetwork), data.currencyIso4217Code, revenue});
    ThrowIfFailing();
    std::lock_guard lock(mutex_);
    revenues_.push_back(RevenueRecord{data, additionalParameters});
}

void AttributionSdk::SetSendFailure(std::optional<std::string> message) {
    std::lock_guard lock(mutex_);
    sendFailure_ = std::move(message);
}

std::vector<AttributionSdk::Event> AttributionSdk::Events() const {
    std::lock_guard lock(mutex_);
    return events_;
}

std::vector<std::string> AttributionSdk::EventNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& e : events_) out.push_back(e.name);
    return out;
}

std::vector<std::string> AttributionSdk::EventNamesFrom(size_t first) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    // An index at or past the end skips the loop and gives an empty list. With names a, b, c,
    // index 2 gives only c.
    for (size_t i = first; i < events_.size(); ++i) out.push_back(events_[i].name);
    return out;
}

std::vector<AttributionSdk::RevenueRecord> AttributionSdk::Revenues() const {
    std::lock_guard lock(mutex_);
    return revenues_;
}

// Empties both lists but leaves the journal and any scripted send failure in place. Positions held
// for EventNamesFrom no longer apply afterwards.
void AttributionSdk::Clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
    revenues_.clear();
}

}  // namespace sdk
