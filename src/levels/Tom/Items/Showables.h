#pragma once
// What the steps that own showable objects do with them: collect them from their container, find
// the object one sits on, count the shown ones.
#include <vector>

#include "platform/engine/object.h"
#include "src/levels/Tom/Items/IShowable.h"

namespace Pelmora::TomLevel {

// Every IShowable under a container (inactive objects included when asked), in hierarchy order.
std::vector<engine::Ref<IShowable>> CollectShowables(engine::Transform* container, bool includeInactive);
// The object an IShowable sits on (nothing when it is no component).
engine::GameObject* ObjectOf(const IShowable* showable);
// The number of shown objects in a list.
int CountShown(const std::vector<engine::Ref<IShowable>>& showables);

}  // namespace Pelmora::TomLevel
