#pragma once
// SoapBottle: the soap spray's nozzle (IToolAnimatable). OnUse gives it a press: its local Y to
// 2.75 in 0.15 s, then back to 3 in 0.15 s. OnUnUse does nothing.
#include "platform/engine/object.h"
#include "src/levels/Doll2/IToolAnimatable.h"

namespace Pelmora::Doll2 {

class SoapBottle : public engine::Component, public IToolAnimatable {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::Transform> _sprayNozzle;

    void OnUse() override;
    void OnUnUse() override {}

    static constexpr float kPressedY = 2.75f;
    static constexpr float kRestY = 3.0f;
    static constexpr float kPressDuration = 0.15f;
};

}  // namespace Pelmora::Doll2
