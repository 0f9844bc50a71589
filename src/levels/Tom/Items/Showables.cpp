/*
 * Helpers over lists of showables, holding no state of their own.
 */
#include "src/levels/Tom/Items/Showables.h"

namespace Pelmora::TomLevel {

int CountShown(const std::vector<engine::Ref<IShowable>>& showables) {
    int shown = 0;
    // Empty references are skipped, so a destroyed object does not count as shown.
    for (const auto& s : showables)
        if (s && s->IsShowed()) ++shown;
    return shown;
}

engine::GameObject* ObjectOf(const IShowable* showable) {
    // IShowable does not derive from Component, so the object is reached by a cross-cast, which
    // also gives null for a null input.
    auto* component = dynamic_cast<const engine::Component*>(showable);
    return component ? &component->gameObject() : nullptr;
}

std::vector<engine::Ref<IShowable>> CollectShowables(engine::Transform* container, bool includeInactive) {
    std::vector<engine::Ref<IShowable>> out;
    if (!container) return out;
    for (IShowable* s : container->GetComponentsInChildren<IShowable>(includeInactive)) out.emplace_back(s);
    return out;
}

}  // namespace Pelmora::TomLevel
