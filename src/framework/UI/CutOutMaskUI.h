#pragma once
// CutOutMaskUI: a UI image that shows only where an enclosing UI mask does not cover, turning the
// mask into a cut-out. It renders with a copy of the material the image would use whose integer
// "_StencilComp" is 6 (the stencil test "not equal"). The copy is made once and kept; a new one is
// made only when the image's material changes. A copied image makes its own.
#include <memory>

#include "platform/engine/runtime.h"
#include "platform/ui/image.h"

namespace Framework {

class CutOutMaskUI : public engine::Image {
public:
    std::shared_ptr<engine::Material> materialForRendering() const override;

private:
    mutable engine::Runtime<std::shared_ptr<engine::Material>> _cutOut;  // the copy
    mutable engine::Runtime<std::shared_ptr<engine::Material>> _copiedFrom;
};

}  // namespace Framework
