#pragma once
// The simulated install-attribution SDK: events with a map of text values, and advertisement
// revenue records with their networks.
//
// Every call is recorded in journal(); sent events and revenue records are kept for exact
// comparison. SetSendFailure makes every send throw std::runtime_error with the given message until
// it is cleared, as a broken SDK would.
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/journal.h"

namespace engine {
class World;
}

namespace sdk {

// A map of text to text that keeps the order in which its entries were given.
using TextMap = std::vector<std::pair<std::string, std::string>>;

class AttributionSdk {
public:
    // The SDK's identifiers of the mediation networks.
    enum class MediationNetwork { GoogleAdMob, IronSource, ApplovinMax, Fyber, Appodeal, Admost, Topon, Tradplus, Yandex, ChartBoost, Unity, Custom, DirectMonetization };
    static std::string NetworkName(MediationNetwork network);

    struct AdRevenueData {
        std::string monetizationNetwork;
        MediationNetwork mediationNetwork = MediationNetwork::Custom;
        std::string currencyIso4217Code;
        double eventRevenue = 0;
        bool operator==(const AdRevenueData&) const = default;
    };
    struct Event {
        std::string name;
        std::optional<TextMap> values;  // nothing when the event was sent without values
        bool operator==(const Event&) const = default;
    };
    struct RevenueRecord {
        AdRevenueData data;
        TextMap additionalParameters;
        bool operator==(const RevenueRecord&) const = default;
    };

    explicit AttributionSdk(engine::World& world);
    static AttributionSdk& Get();
    static AttributionSdk& Of(engine::World& world);

    // ---- SDK calls ----
    void SendEvent(const std::string& name, const std::optional<TextMap>& values);
    void LogAdRevenue(const AdRevenueData& data, const TextMap& additionalParameters);

    // ---- Scripting ----
    void SetSendFailure(std::optional<std::string> message);

    Journal& journal() { return journal_; }
    std::vector<Event> Events() const;
    std::vector<std::string> EventNames() const;
    // The names of the sent events from index `first` on, for a reader that follows them.
    std::vector<std::string> EventNamesFrom(size_t first) const;
    std::vector<RevenueRecord> Revenues() const;
    void Clear();

private:
    void ThrowIfFailing();
    engine::World& world_;
    Journal journal_;
    mutable std::mutex mutex_;
    std::optional<std::string> sendFailure_;
    std::vector<Event> events_;
    std::vector<RevenueRecord> revenues_;
};

}  // namespace sdk
