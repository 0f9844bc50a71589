#pragma once
// StandardShaderUtils: switches a lit material between opaque, cut-out, fading and transparent
// blending, as the material editor would.
//
//   mode         "_Mode" "_SrcBlend" "_DstBlend" "_ZWrite" keyword on            render queue
//   Opaque        0       1 one       0 zero      1                              -1 (the shader's)
//   Cutout        1       1 one       0 zero      1        "_ALPHATEST_ON"        2450
//   Fade          2       5 src alpha 10 1-src a  0        "_ALPHABLEND_ON"       3000
//   Transparent   3       1 one       10 1-src a  1        "_ALPHAPREMULTIPLY_ON" 3000
// The other two keywords are switched off. overrideZWrite other than -1 is written to "_ZWrite"
// instead. A value outside the four modes changes nothing.
#include "platform/render/material.h"

namespace Framework {

class StandardShaderUtils {
public:
    enum class BlendMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

    static void ChangeRenderMode(engine::Material& standardShaderMaterial, BlendMode blendMode,
                                 int overrideZWrite = -1);
};

}  // namespace Framework
