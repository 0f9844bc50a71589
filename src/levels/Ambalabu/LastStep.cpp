/*
 * Moves the extra eye to its layer, provided it is assigned and the name resolves.
 */
#include "src/levels/Ambalabu/LastStep.h"

#include "platform/render/layers.h"

namespace Pelmora::Ambalabu {

void LastStep::BeforeComplete() {
    const int layer = engine::Layers::NameToLayer(kEyeLayer);
    if (_goAdsEye && layer >= 0) _goAdsEye->set_layer(layer);
}

}  // namespace Pelmora::Ambalabu
