#pragma once
// Resizes its rectangle to keep an aspect ratio (width / height), as the engine's fitter does.
// It applies when enabled, when its settings change through the setters, and every late update.
#include "platform/ui/rect_transform.h"

namespace engine {

class AspectRatioFitter : public Component {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode() const { return mode_; }
    void set_aspectMode(AspectMode m) { mode_ = m; Apply(); }
    float aspectRatio() const { return ratio_; }
    void set_aspectRatio(float r) { ratio_ = r; Apply(); }

    void Apply();
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    AspectMode mode_ = AspectMode::None;
    float ratio_ = 1;
};

}  // namespace engine
