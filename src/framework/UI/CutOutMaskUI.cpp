/*
 * Renders with a private copy of the image's material, so that changing the stencil test leaves
 * other users of the base material untouched.
 */
#include "src/framework/UI/CutOutMaskUI.h"

namespace Framework {

std::shared_ptr<engine::Material> CutOutMaskUI::materialForRendering() const {
    std::shared_ptr<engine::Material> base = engine::Image::materialForRendering();
    if (!base) return nullptr;
    if (!*_cutOut || *_copiedFrom != base) {
        auto copy = std::make_shared<engine::Material>(*base);
        copy->SetInt("_StencilComp", 6);
        _cutOut = copy;
        // Holding the base keeps it alive, so a later material cannot reuse its address and be
        // mistaken for it.
        _copiedFrom = base;
    }
    return *_cutOut;
}

}  // namespace Framework
