#pragma once
// Operations on a layer mask: its ray-cast value, membership, complement, adding and removing
// named layers, and the mask as names, numbers or text.
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace Framework {

class LayerMaskExtension {
public:
    // 1 shifted left by the mask's value (the count taken modulo 32).
    static int GetRaycastValue(engine::LayerMask mask);
    // Whether mask AND (1 << layer mod 32) is above zero as a signed value: layer 31 never counts.
    static bool Contains(engine::LayerMask mask, int layer);
    static engine::LayerMask Inverse(engine::LayerMask original);
    static engine::LayerMask AddToMask(engine::LayerMask original, const std::vector<std::string>& layerNames);
    static engine::LayerMask RemoveFromMask(engine::LayerMask original, const std::vector<std::string>& layerNames);
    // Layers 0..31 whose bit is set and that have a name, in order.
    static std::vector<std::string> MaskToNames(engine::LayerMask original);
    static std::vector<int> MaskToNumbers(engine::LayerMask original);
    // MaskToNames joined with ", " (or the delimiter).
    static std::string MaskToString(engine::LayerMask original);
    static std::string MaskToString(engine::LayerMask original, const std::string& delimiter);
};

}  // namespace Framework
