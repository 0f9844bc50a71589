#pragma once
// TriggerChecker: reports every 2D collider entering its object's trigger through OnTriggerEnter.
#include "platform/engine/event.h"
#include "platform/engine/object.h"

namespace Pelmora::Doll2 {

class TriggerChecker : public engine::Component {
public:
    engine::Event<engine::Collider2D&> OnTriggerEnter;

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnTriggerEnter.Invoke(other); }
};

}  // namespace Pelmora::Doll2
