/*
 * Combines the canvas groups met while walking from an object up through its parents. The three
 * queries differ in where they stop and how they combine: the two permission checks fail at the
 * first refusing group, while alpha is a running product.
 */
#include "platform/ui/canvas_group.h"

#include "platform/ui/canvas.h"

namespace engine {

bool CanvasGroup::GroupsAllowInteraction(const GameObject& go) {
    for (Transform* t = &go.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (g->enabled() && !g->interactable) return false;
            // Stopping waits until the inner loop ends, so other groups on the same object still
            // count.
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return true;
}

bool CanvasGroup::GroupsAllowRaycasts(const GameObject& go) {
    bool ignoreParents = false;
    for (Transform* t = &go.transform(); t; t = t->parent()) {
        bool continueUp = true;
        for (auto& c : t->gameObject().components()) {
            // A canvas that overrides sorting ends the walk after its own object, so groups above
            // it have no say.
            if (auto* canvas = detail::ComponentCast<Canvas>(c.get()); canvas && canvas->enabled() && canvas->overrideSorting)
                continueUp = false;
            auto* g = detail::ComponentCast<CanvasGroup>(c.get());
            if (!g || !g->enabled()) continue;
            // The group that sets ignoreParentGroups still decides by its own blocksRaycasts;
            // groups met after it are passed over.
            if (!ignoreParents && g->ignoreParentGroups) {
                ignoreParents = true;
                if (!g->blocksRaycasts) return false;
            } else if (!ignoreParents && !g->blocksRaycasts) {
                return false;
            }
        }
        if (!continueUp) break;
    }
    return true;
}

float CanvasGroup::EffectiveAlpha(const GameObject& go) {
    float a = 1;
    for (Transform* t = &go.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // Two nested groups at 0.5 each give 0.25.
            a *= g->alpha();
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return a;
}

}  // namespace engine
