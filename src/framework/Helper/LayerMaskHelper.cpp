/*
 * Builds layer masks by OR-ing one bit per layer, so duplicates change nothing and an empty list
 * gives 0.
 */
#include "src/framework/Helper/LayerMaskHelper.h"

namespace Framework {

int LayerMaskHelper::Bit(int number) {
    // Masking keeps the shift within 0..31, and shifting an unsigned 1 keeps bit 31 well defined.
    // Number 33 gives 2.
    return static_cast<int>(1u << (static_cast<unsigned>(number) & 31u));
}

engine::LayerMask LayerMaskHelper::NamesToMask(const std::vector<std::string>& layerNames) {
    int mask = 0;
    for (const auto& name : layerNames) mask |= Bit(engine::LayerMask::NameToLayer(name));
    return engine::LayerMask(mask);
}

engine::LayerMask LayerMaskHelper::LayerNumbersToMask(const std::vector<int>& layerNumbers) {
    int mask = 0;
    for (int n : layerNumbers) mask |= Bit(n);
    return engine::LayerMask(mask);
}

}  // namespace Framework
