/*
 * Treats a layer mask as a 32-bit set, one bit for each layer, and derives new masks or readable
 * forms from it. The masks passed in are left unchanged, as results are returned as new values.
 * The readable forms build on one another: set bits become layer numbers, numbers become names,
 * and names become joined text.
 */
#include "src/framework/Extensions/LayerMaskExtension.h"

#include "src/framework/Helper/LayerMaskHelper.h"

namespace Framework {

int LayerMaskExtension::GetRaycastValue(engine::LayerMask mask) { return LayerMaskHelper::Bit(mask.value); }

bool LayerMaskExtension::Contains(engine::LayerMask mask, int layer) {
    return (mask.value & LayerMaskHelper::Bit(layer)) > 0;
}

engine::LayerMask LayerMaskExtension::Inverse(engine::LayerMask original) { return engine::LayerMask(~original.value); }

engine::LayerMask LayerMaskExtension::AddToMask(engine::LayerMask original, const std::vector<std::string>& layerNames) {
    return engine::LayerMask(original.value | LayerMaskHelper::NamesToMask(layerNames).value);
}

engine::LayerMask LayerMaskExtension::RemoveFromMask(engine::LayerMask original,
                                                     const std::vector<std::string>& layerNames) {
    return engine::LayerMask(original.value & ~LayerMaskHelper::NamesToMask(layerNames).value);
}

std::vector<std::string> LayerMaskExtension::MaskToNames(engine::LayerMask original) {
    std::vector<std::string> names;
    for (int layer : MaskToNumbers(original)) {
        std::string name = engine::LayerMask::LayerToName(layer);
        // Layers without a name are dropped here, which also lets MaskToString use an empty text
        // to mean that no name has been written yet.
        if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
}

std::vector<int> LayerMaskExtension::MaskToNumbers(engine::LayerMask original) {
    std::vector<int> numbers;
    // Unsigned bits keep the test of layer 31 clear of the sign bit. A value of 5 (binary 101)
    // yields layers 0 and 2.
    const unsigned bits = static_cast<unsigned>(original.value);
    for (int layer = 0; layer < 32; ++layer)
        if (bits & (1u << layer)) numbers.push_back(layer);
    return numbers;
}

std::string LayerMaskExtension::MaskToString(engine::LayerMask original) { return MaskToString(original, ", "); }

std::string LayerMaskExtension::MaskToString(engine::LayerMask original, const std::string& delimiter) {
    std::string text;
    for (const auto& name : MaskToNames(original)) {
        if (!text.empty()) text += delimiter;
        text += name;
    }
    return text;
}

}  // namespace Framework
