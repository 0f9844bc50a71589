#pragma once
// Plug: the power adapter's plug; its metal head goes off once it is in the socket.
#include "platform/engine/object.h"

namespace Pelmora::Doll2 {

class Plug : public engine::Component {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _goHead;  // the plug's metal head

    engine::GameObject* GOHead() const { return _goHead.get(); }
};

}  // namespace Pelmora::Doll2
