#pragma once
// A sorting group: the renderers at and below its object are sorted together, by the group's
// layer and order, against everything outside it.
#include <string>

#include "platform/engine/object.h"
#include "platform/render/layers.h"

namespace engine {

class SortingGroup : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    int sortingLayerID() const { return SortingLayers::NameToID(sortingLayerName); }
};

// Where an object draws among the others: the rank of its sorting layer, then its order.
struct SortingKey {
    int layerValue = 0;
    int order = 0;
    auto operator<=>(const SortingKey&) const = default;
};
// The sorting of an object: the nearest enabled SortingGroup on it or its ancestors, otherwise
// its first enabled renderer, otherwise {0, 0}.
SortingKey EffectiveSorting(const GameObject& go);

}  // namespace engine
