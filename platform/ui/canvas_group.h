#pragma once
// A canvas group: alpha, interactable and ray-cast blocking for everything at and below its object.
// - blocksRaycasts false: nothing at or below it takes the pointer (ray casts go through).
// - interactable false: selectables at or below it (buttons) do not react.
// - ignoreParentGroups: groups above this one no longer count for what is at and below it.
// - alpha multiplies the alpha of everything below (state only; see EffectiveAlpha).
// A disabled group counts for nothing.
#include "platform/engine/object.h"

namespace engine {

class CanvasGroup : public Component {
public:
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float alpha() const { return alpha_; }
    void set_alpha(float a) { alpha_ = a < 0 ? 0 : (a > 1 ? 1 : a); }

    // Whether the groups at and above an object let it interact / take ray casts.
    static bool GroupsAllowInteraction(const GameObject& go);
    static bool GroupsAllowRaycasts(const GameObject& go);
    // The product of the alphas of the groups at and above an object (up to ignoreParentGroups).
    static float EffectiveAlpha(const GameObject& go);

private:
    float alpha_ = 1;
};

}  // namespace engine
