#pragma once
// MakeupObj: a makeup box with an open and a closed look, which squashes as it opens and bulges
// as it closes.
//   OpenBoxMakeup(done)    the box's scale jumps to (0.95, 0.75, its z) and returns to its scale in
//                          0.3 s (OutSine), twice; at the end of each of the two squashes the open
//                          look comes on, the closed look goes off and `done` runs (so twice).
//   CloseBoxMakeup(done)   the open look goes off, the closed look on; the x scale jumps to 1.1
//                          times itself and returns in 0.3 s; then `done` runs.
// `done` may be empty.
#include <functional>

#include "platform/engine/object.h"

namespace Pelmora {

class MakeupObj : public engine::Component {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::GameObject> _makeupBoxOpen;
    engine::Ref<engine::GameObject> _makeupBoxClose;

    void OpenBoxMakeup(std::function<void()> callback = nullptr);
    void CloseBoxMakeup(std::function<void()> callback = nullptr);

    static constexpr float kDuration = 0.3f;
};

}  // namespace Pelmora
