/*
 * Passes the first contact with the right tag on to the showable given by Init().
 */
#include "src/levels/Tom/Items/TriggerBox.h"

#include "platform/physics2d/collider2d.h"

namespace Pelmora::TomLevel {

void TriggerBox::Init(IShowable& foamable) { _foamable = &foamable; }

void TriggerBox::OnTriggerEnter2D(engine::Collider2D& other) {
    if (_isTriggered || !other.gameObject().CompareTag(_triggerTag)) return;
    // Set before Show(), so a contact raised during it cannot fire again.
    _isTriggered = true;
    if (IShowable* foamable = _foamable.get()) foamable->Show();
}

}  // namespace Pelmora::TomLevel
