/*
 * Chooses camera sizes from the screen's shape: Awake sorts the table, then Adapt measures the
 * screen, looks up a row and raises the events. The lookup relies on that sort.
 */
#include "src/framework/UI/AdaptiveResolution.h"

#include <algorithm>

#include "platform/engine/screen.h"

namespace Framework {

void AdaptiveResolution::Awake() {
    std::stable_sort(_adaptiveInfos.begin(), _adaptiveInfos.end(),
                     [](const AdaptiveInfo& a, const AdaptiveInfo& b) { return a.minAspect > b.minAspect; });
    Adapt();
}

const AdaptiveResolution::AdaptiveInfo* AdaptiveResolution::GetAdaptiveInfo(float curAspect) const {
    // Rows run from largest to smallest, so the first match is the closest class below the aspect.
    // With the default table, 16:9 (about 1.78) skips 2 and takes 1.7; an aspect of exactly 2 also
    // takes 1.7.
    for (const auto& info : _adaptiveInfos)
        if (info.minAspect < curAspect) return &info;
    return nullptr;
}

void AdaptiveResolution::Adapt() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    const int longer = std::max(w, h), shorter = std::min(w, h);
    if (shorter <= 0) return;
    const float aspect = static_cast<float>(longer) / static_cast<float>(shorter);
    if (aspect == _curAspect) return;
    _curAspect = aspect;
    // With the default base of 16:9, a 2:1 screen gives 2 / 1.778 = 1.125, so an orthographic size
    // of 10 becomes 11.25; inverted, the scale is about 0.889.
    _aspectScale = _isInvert ? _baseAspect / aspect : aspect / _baseAspect;
    const AdaptiveInfo* info = GetAdaptiveInfo(aspect);
    if (!info) return;
    if (info->manualSetSize) {
        _curOrthoSize = info->manualOrthoSize;
        _curPerspectiveSize = info->manualPerspectiveSize;
    } else {
        _curOrthoSize = _baseOrthoSize * *_aspectScale;
        _curPerspectiveSize = _basePerspectiveSize * *_aspectScale;
    }
    OnAdapt.Invoke(*_curOrthoSize, *_curPerspectiveSize);
    OnAdaptOrthoSize.Invoke(*_curOrthoSize);
    OnAdaptPerspectiveSize.Invoke(*_curPerspectiveSize);
}

}  // namespace Framework
