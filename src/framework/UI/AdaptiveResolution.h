#pragma once
// AdaptiveResolution: works out, once when it is created, a camera size for the screen's aspect
// from a base size and a table of aspect classes, and broadcasts the sizes; whatever listens (a
// camera's orthographic size or field of view, say) applies them.
//
// At creation the rows are sorted by minAspect, largest first (equal ones keep their order). The
// aspect is the longer screen side over the shorter (the same in portrait and landscape). When it
// differs from CurAspect: CurAspect takes it, AspectScale = aspect / _baseAspect (inverted with
// _isInvert), and the first row whose minAspect is strictly below the aspect gives the sizes: the
// row's manual sizes, or the base sizes times AspectScale; then OnAdapt(ortho, perspective),
// OnAdaptOrthoSize(ortho) and OnAdaptPerspectiveSize(perspective) are raised in that order. No
// row: nothing more (sizes and events untouched). A screen without pixels changes nothing.
#include <string>
#include <vector>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"

namespace Framework {

class AdaptiveResolution : public engine::Component {
public:
    struct AdaptiveInfo {
        std::string name;
        float minAspect = 0;
        bool manualSetSize = false;
        float manualOrthoSize = 10;
        float manualPerspectiveSize = 60;
    };

    // Shared by every instance: (orthographic size, perspective size).
    static inline engine::Event<float, float> OnAdapt;

    // Set in the editor.
    float _baseAspect = 16.0f / 9.0f;
    float _baseOrthoSize = 10;
    float _basePerspectiveSize = 60;
    bool _isInvert = false;
    std::vector<AdaptiveInfo> _adaptiveInfos{{"IphoneX", 2}, {"Iphone8", 1.7f}, {"Ipad", 1.3f}};
    engine::Event<float> OnAdaptOrthoSize;
    engine::Event<float> OnAdaptPerspectiveSize;

    float CurAspect() const { return _curAspect; }
    float AspectScale() const { return _aspectScale; }
    float CurOrthoSize() const { return _curOrthoSize; }
    float CurPerspectiveSize() const { return _curPerspectiveSize; }

    void Awake() override;

private:
    void Adapt();
    const AdaptiveInfo* GetAdaptiveInfo(float curAspect) const;
    engine::Runtime<float> _curAspect = 0;
    engine::Runtime<float> _aspectScale = 0;
    engine::Runtime<float> _curOrthoSize = 0;
    engine::Runtime<float> _curPerspectiveSize = 0;
};

}  // namespace Framework
