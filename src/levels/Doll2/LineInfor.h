#pragma once
// LineInfor: one loose wire of ConnectWireStep: its cable, its socket, the head the pliers grip and
// the markers on both.
#include "platform/engine/object.h"
#include "platform/physics2d/collider2d.h"
#include "src/levels/Doll2/LineHandler.h"

namespace Pelmora::Doll2 {

struct LineInfor {
    engine::Ref<Pelmora::Doll2::LineHandler> LineHandler;
    engine::Ref<engine::Collider2D> PlugDestinationCollider;  // the socket
    engine::Ref<engine::Collider2D> HeadLineCollider;         // the wire's head, where the pliers grip
    engine::Ref<engine::GameObject> CircleTutorial;           // marker on the socket
    engine::Ref<engine::GameObject> CircleInLine;             // marker on the wire's head
    engine::Ref<engine::GameObject> Thunder;                  // spark on the wire's head
};

}  // namespace Pelmora::Doll2
