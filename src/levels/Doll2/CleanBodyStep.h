#pragma once
// CleanBodyStep: a scratching step over the body's dirt layers; the monster idles in "idle5" from
// the start. The tool's trigger (_checker) also takes away each foam blob of _foamables it touches
// while it shows (hidden, with a 100 ms vibration), from the start to the completion. The layers'
// objects come on at the start and go off at the completion. Scratching, sounds, the tool's
// slide-out and the completion once every layer is clean are the template's.
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/object.h"
#include "src/levels/Doll2/TriggerChecker.h"
#include "src/levels/Tom/Items/Foam.h"
#include "src/steps/Scratch/ScratchingStep.h"

namespace Pelmora::Doll2 {

// What both cleaning steps do with a collider their tool's trigger reports: a shown blob of the
// list is hidden, with a 100 ms vibration.
void HideTouchedFoam(engine::Collider2D& col, const std::vector<engine::Ref<Pelmora::TomLevel::Foam>>& foams);

class CleanBodyStep : public Pelmora::ScratchingStep {
public:
    // ---- Set in the editor ----
    engine::Ref<TriggerChecker> _checker;
    std::vector<engine::Ref<Pelmora::TomLevel::Foam>> _foamables;

    static constexpr const char* kIdleAnimation = "idle5";

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

protected:
    void CompleteStep() override;

private:
    void OnTriggerEnterChecker(engine::Collider2D& col);

    engine::ScopedConnection _checked;
};

}  // namespace Pelmora::Doll2
