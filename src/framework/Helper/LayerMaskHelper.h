#pragma once
// LayerMaskHelper: layer masks from layer names or numbers. A layer's bit is 1 shifted left by its
// number taken modulo 32 (the low five bits), so a name that names no layer (number -1) sets bit 31.
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace Framework {

class LayerMaskHelper {
public:
    static engine::LayerMask NamesToMask(const std::vector<std::string>& layerNames);
    static engine::LayerMask Create(const std::vector<std::string>& layerNames) { return NamesToMask(layerNames); }
    static engine::LayerMask LayerNumbersToMask(const std::vector<int>& layerNumbers);
    static engine::LayerMask Create(const std::vector<int>& layerNumbers) { return LayerNumbersToMask(layerNumbers); }
    // 1 << (number mod 32), as a signed 32-bit value.
    static int Bit(int number);
};

}  // namespace Framework
