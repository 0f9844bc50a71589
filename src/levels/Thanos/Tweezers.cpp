/*
 * Polls for contact each frame until the first touch, then sets a flag that ends the polling.
 */
#include "src/levels/Thanos/Tweezers.h"

#include "platform/engine/log.h"
#include "src/shell/Utility/AudioHelper.h"

namespace Pelmora::Thanos {

void Tweezers::Update() {
    if (_isDetect || !IsTouching(_maskTarget.get())) return;
    engine::Debug::Log("Pliers touched");
    Framework::AudioHelper::PlaySound(ESound::SFX_Pick);
    // Raised before _isDetect is set, so a listener that reads IsDetect() here still gets false.
    OnTouching.Invoke();
    if (engine::Collider2D* mask = _maskTarget.get()) mask->gameObject().SetActive(false);
    _isDetect = true;
    if (_pliersOpen) _pliersOpen->SetActive(false);
    if (_pliersClosed) _pliersClosed->SetActive(true);
}

}  // namespace Pelmora::Thanos
