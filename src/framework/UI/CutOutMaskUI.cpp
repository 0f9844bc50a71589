#include "src/framework/UI/CutOutMaskUI.h"

namespace Framework {

std::shared_ptr<engine::Material> CutOutMaskUI::materialForRendering() const {
    std::shared_ptr<engine::Material> base = engine::Image::materialForRendering();
    if (!base) return nullptr;
    if (!_cutOut || _copiedFrom != base) {
        _cutOut = std::make_shared<engine::Material>(*base);
        _cutOut->SetInt("_StencilComp", 6);
        _copiedFrom = base;
    }
    return _cutOut;
}

}  // namespace Framework
