#pragma once
// The loading screen's stored template: a full-screen backdrop with a slowly scrolling pattern,
// the logo, the fill bar and its percentage label.
#include "platform/engine/world.h"
#include "src/shell/Loading/LoadingScreen.h"

namespace content {

// Builds the template (World::CreateTemplate) and returns its LoadingScreen.
LoadingScreen* BuildLoadingScreenTemplate(engine::World& world);

}  // namespace content
