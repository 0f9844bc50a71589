/*
 * Builds hint objects whose hands follow level objects named by path. Each path is resolved at
 * once through the kit, so the named objects must already exist; a missing one is reported there
 * and its reference left unset.
 */
#include "content/kit/Hints.h"

#include "src/steps/Tutorial/DragPathTutorialHand.h"
#include "src/steps/Tutorial/DragTutorialHand.h"

namespace content {

engine::GameObject* DragHint(LevelKit& kit, const std::string& path, const std::string& from, const std::string& to) {
    engine::GameObject* start = kit.Find(from);
    engine::GameObject* end = kit.Find(to);
    // Without a start object the hint is still made, at the origin.
    engine::GameObject* hint = kit.Hint(path, start ? start->transform().position() : engine::Vector3{});
    if (!hint) return nullptr;
    auto* hand = hint->AddComponent<Pelmora::DragTutorialHand>();
    if (start) hand->_fromTransform = &start->transform();
    if (end) hand->_toTransform = &end->transform();
    return hint;
}

engine::GameObject* PathHint(LevelKit& kit, const std::string& path, const std::vector<std::string>& waypoints) {
    engine::GameObject* first = waypoints.empty() ? nullptr : kit.Find(waypoints.front());
    engine::GameObject* hint = kit.Hint(path, first ? first->transform().position() : engine::Vector3{});
    if (!hint) return nullptr;
    auto* hand = hint->AddComponent<Pelmora::DragPathTutorialHand>();
    // Unresolved names are skipped: three names with one missing leave two waypoints, in order.
    for (const std::string& w : waypoints)
        if (engine::GameObject* go = kit.Find(w)) hand->_waypoints.emplace_back(&go->transform());
    return hint;
}

}  // namespace content
