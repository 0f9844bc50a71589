/*
 * Turns an advertisement script into default load and show answers of the two simulated networks,
 * and converts scripts to and from their names. ParseAdScript searches AllAdScripts and compares
 * with AdScriptName, so a new script needs an entry in both before its name can be parsed.
 */
#include "content/playthrough/AdScripts.h"

#include "platform/sdk/sdk.h"

namespace content {

namespace {
constexpr double kSlowLoadSeconds = 5;
}  // namespace

const std::vector<AdScript>& AllAdScripts() {
    static const std::vector<AdScript> all{AdScript::Healthy, AdScript::NoFill, AdScript::Slow, AdScript::FailShow};
    return all;
}

std::string AdScriptName(AdScript script) {
    switch (script) {
        case AdScript::Healthy: return "healthy";
        case AdScript::NoFill: return "nofill";
        case AdScript::Slow: return "slow";
        case AdScript::FailShow: return "failshow";
    }
    // Reached only by a value outside the enum, since the switch covers all four scripts.
    return "?";
}

std::optional<AdScript> ParseAdScript(std::string_view name) {
    for (AdScript s : AllAdScripts())
        if (AdScriptName(s) == name) return s;
    return std::nullopt;
}

// Only overwrites the fields its script is about. Healthy matches none of the conditions and
// leaves the defaults alone, and applying a second script does not undo the first.
void ApplyAdScript(engine::World& world, AdScript script) {
    auto& sdks = sdk::SdkSystem::Of(world);
    using M = sdk::MediationSdk::Format;
    using A = sdk::AdNetworkSdk::Format;
    for (M f : {M::Interstitial, M::Rewarded, M::AppOpen, M::Banner, M::MRec}) {
        auto& load = sdks.mediation.DefaultLoad(f);
        if (script == AdScript::NoFill) load.fill = false;
        if (script == AdScript::Slow) load.delaySeconds = kSlowLoadSeconds;
        // Loads stay as they are here, so an advertisement becomes available and then fails when
        // shown. The other network has no such case below.
        if (script == AdScript::FailShow) sdks.mediation.DefaultShow(f).displayFails = true;
    }
    for (A f : {A::AppOpen, A::Interstitial, A::Rewarded, A::RewardedInterstitial, A::Native}) {
        auto& load = sdks.adNetwork.DefaultLoad(f);
        if (script == AdScript::NoFill) load.outcome = sdk::AdNetworkSdk::LoadResult::Outcome::Error;
        if (script == AdScript::Slow) load.delaySeconds = kSlowLoadSeconds;
    }
}

}  // namespace content
