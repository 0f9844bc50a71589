#pragma once
// The four advertisement scripts the game is played under (pelmora --ads, the end-to-end suite).
// Each seeds the default answers of both simulated advertisement networks:
//   healthy   every load fills in 0.3 s and every show displays (the SDKs' own defaults)
//   nofill    no load of either network fills (offline, or a network with no fill)
//   slow      every load takes 5 s, so the app-open advertisement misses the loading screen
//   failshow  the mediation network's advertisements load but fail to display
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/world.h"

namespace content {

enum class AdScript { Healthy, NoFill, Slow, FailShow };

// All four, in the order above.
const std::vector<AdScript>& AllAdScripts();
// "healthy", "nofill", "slow", "failshow".
std::string AdScriptName(AdScript script);
// The script of a name, or nothing for an unknown one.
std::optional<AdScript> ParseAdScript(std::string_view name);
// Seeds both networks of the world's SDKs with the script's default answers.
void ApplyAdScript(engine::World& world, AdScript script);

}  // namespace content
