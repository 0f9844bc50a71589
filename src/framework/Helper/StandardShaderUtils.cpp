/*
 * Switches a material between render modes by looking up a row of settings and writing it to the
 * shader properties, keywords and render queue.
 */
#include "src/framework/Helper/StandardShaderUtils.h"

namespace Framework {

namespace {
struct ModeRow {
    float mode;
    int srcBlend, dstBlend, zWrite;
    bool alphaTest, alphaBlend, alphaPremultiply;
    int renderQueue;
};

void Keyword(engine::Material& m, const char* keyword, bool on) {
    if (on) m.EnableKeyword(keyword);
    else m.DisableKeyword(keyword);
}
}  // namespace

void StandardShaderUtils::ChangeRenderMode(engine::Material& material, BlendMode blendMode, int overrideZWrite) {
    ModeRow row;
    switch (blendMode) {
        case BlendMode::Opaque: row = {0, 1, 0, 1, false, false, false, -1}; break;
        case BlendMode::Cutout: row = {1, 1, 0, 1, true, false, false, 2450}; break;
        case BlendMode::Fade: row = {2, 5, 10, 0, false, true, false, 3000}; break;
        case BlendMode::Transparent: row = {3, 1, 10, 1, false, false, true, 3000}; break;
        // An unknown mode returns before the first write, leaving the material untouched.
        default: return;
    }
    material.SetFloat("_Mode", row.mode);
    material.SetInt("_SrcBlend", row.srcBlend);
    material.SetInt("_DstBlend", row.dstBlend);
    // An override of -1 means the row's own value: Fade then writes 0, while an override of 1
    // writes 1.
    material.SetInt("_ZWrite", overrideZWrite != -1 ? overrideZWrite : row.zWrite);
    // Each keyword is set or cleared explicitly, so none lingers from the previous mode.
    Keyword(material, "_ALPHATEST_ON", row.alphaTest);
    Keyword(material, "_ALPHABLEND_ON", row.alphaBlend);
    Keyword(material, "_ALPHAPREMULTIPLY_ON", row.alphaPremultiply);
    material.renderQueue = row.renderQueue;
}

}  // namespace Framework
