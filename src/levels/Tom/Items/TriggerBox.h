#pragma once
// TriggerBox: a 2D trigger that shows its object once, the first time a collider whose object is
// tagged _triggerTag enters it. Colliders with another tag pass through without effect; after it
// has fired, the box ignores every contact for the life of the object (a later Show() by code is
// still the object's own business).
#include <string>

#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "src/levels/Tom/Items/IShowable.h"

namespace Pelmora::TomLevel {

class TriggerBox : public engine::Component {
public:
    // ---- Set in the editor ----
    std::string _triggerTag = "Sponge";  // the tag of the tool collider that fires the box
    engine::Ref<IShowable> _foamable;    // the object to show (set by Init)

    void Init(IShowable& foamable);
    bool IsTriggered() const { return _isTriggered; }

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Runtime<bool> _isTriggered = false;
};

}  // namespace Pelmora::TomLevel
