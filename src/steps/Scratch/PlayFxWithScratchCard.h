#pragma once
// PlayFxWithScratchCard: plays a particle system whenever one of its scratch layers reports
// progress (one that is playing already goes on). It starts listening when it first runs.
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "platform/render/particle_system.h"
#include "src/steps/Scratch/ScratchHandler.h"

namespace Pelmora {

class PlayFxWithScratchCard : public engine::Component {
public:
    // ---- Set in the editor ----
    std::vector<engine::Ref<ScratchHandler>> _scratchHandler;
    engine::Ref<engine::ParticleSystem> _fx;

protected:
    void Start() override;

private:
    void HandleProgress(float progress);

    std::vector<engine::ScopedConnection> _progress;
};

}  // namespace Pelmora
