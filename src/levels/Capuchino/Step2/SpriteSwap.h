#pragma once
// SpriteSwap: an animated look. While enabled it puts each sprite of _spriteList in turn on
// _srUseToSwap, each for _interval seconds of game time, then starts again from the first; every
// enable starts afresh from the first sprite, and disabling it stops the cycle.
// An empty _spriteList shows nothing and logs the warning
//   "SpriteSwap '<object>': no sprites to swap"
// (without a sprite to wait on, the cycle would restart itself for ever within one frame).
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/engine/runtime.h"
#include "platform/render/sprite_renderer.h"

namespace Pelmora::Capuchino::Step2 {

class SpriteSwap : public engine::Component {
public:
    // ---- Set in the editor ----
    std::vector<engine::Sprite> _spriteList;            // at least one
    engine::Ref<engine::SpriteRenderer> _srUseToSwap;   // whose sprite is replaced
    float _interval = 0.25f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Swap();

    engine::Runtime<engine::RoutineHandle> _routine;
};

}  // namespace Pelmora::Capuchino::Step2
