#pragma once
// EyeDropBottle: the eye-drop bottle's picture, switched off while a drop goes into an eye.
#include "platform/engine/object.h"

namespace Pelmora::TomLevel {

class EyeDropBottle : public engine::Component {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _go;  // the bottle's picture

    void SetActive(bool active) {
        if (engine::GameObject* go = _go.get()) go->SetActive(active);
    }
};

}  // namespace Pelmora::TomLevel
