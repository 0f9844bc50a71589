#pragma once
// ExtMakeupStep: no step, a component that dresses the makeup step of this level: each time the
// watched MakeupScratchCardStep starts, it switches on every object of _scratchHandlers in list
// order (the layers the makeup paints here), then switches _olderScratch off. It listens from
// its creation for as long as it lives.
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "src/levels/Karkerkur/MakeupScratchCardStep.h"

namespace Pelmora {

class ExtMakeupStep : public engine::Component {
public:
    // ---- Set in the editor ----
    engine::Ref<Karkerkur::MakeupScratchCardStep> _makeupScratchCardStep;
    std::vector<engine::Ref<engine::GameObject>> _scratchHandlers;  // the layers to show
    engine::Ref<engine::GameObject> _olderScratch;                  // the look to hide

protected:
    void Awake() override;

private:
    void HandleMakeupStarted();

    engine::ScopedConnection _started;
};

}  // namespace Pelmora
