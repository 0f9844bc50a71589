/*
 * Cycles sprites from a coroutine whose handle stays in _routine, so that OnEnable and OnDisable
 * can stop it and two cycles never compete for the renderer.
 */
#include "src/levels/Capuchino/Step2/SpriteSwap.h"

#include "platform/engine/log.h"

namespace Pelmora::Capuchino::Step2 {

void SpriteSwap::OnEnable() {
    if (*_routine) engine::StopCoroutine(*this, *_routine);
    _routine = engine::RoutineHandle{};
    if (_spriteList.empty()) {
        engine::Debug::LogWarning("SpriteSwap '" + gameObject().name() + "': no sprites to swap");
        return;
    }
    _routine = engine::StartCoroutine(*this, Swap());
}

void SpriteSwap::OnDisable() {
    if (*_routine) engine::StopCoroutine(*this, *_routine);
    _routine = engine::RoutineHandle{};
}

engine::Routine SpriteSwap::Swap() {
    // Checked again each round: if the list is emptied meanwhile, the routine ends instead of
    // spinning without a wait. Three sprites at 0.25 s make a round of 0.75 s.
    while (!_spriteList.empty()) {
        for (size_t i = 0; i < _spriteList.size(); ++i) {
            if (_srUseToSwap) _srUseToSwap->sprite = _spriteList[i];
            co_await engine::WaitForSeconds{_interval};
        }
    }
}

}  // namespace Pelmora::Capuchino::Step2
