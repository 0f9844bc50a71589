/*
 * Adds foam removal to the template's scratching, through a second listener on the tool's trigger.
 * The template's own start runs first, then the monster, the layers and the trigger are set up;
 * CompleteStep undoes the listener and the layers around the template's completion.
 */
#include "src/levels/Doll2/CleanBodyStep.h"

#include <algorithm>

#include "platform/physics2d/collider2d.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/Scratch/ScratchHandler.h"

namespace Pelmora::Doll2 {

void HideTouchedFoam(engine::Collider2D& col, const std::vector<engine::Ref<Pelmora::TomLevel::Foam>>& foams) {
    auto* foam = col.gameObject().GetComponent<Pelmora::TomLevel::Foam>();
    if (!foam || !foam->IsShowed()) return;
    // Only blobs in the caller's list count, so a tool passing over foam that belongs elsewhere
    // leaves it alone and gives no vibration.
    if (std::none_of(foams.begin(), foams.end(), [&](const auto& f) { return f.get() == foam; })) return;
    foam->Hide();
    Framework::Vibration::Vibrate(100);
}

void CleanBodyStep::StartStep() {
    ScratchingStep::StartStep();
    SpineHelper::SetAnimation(_monsterSpine.get(), kIdleAnimation, true);
    for (const auto& layer : _scratchHandlers)
        if (layer) layer->gameObject().SetActive(true);
    if (TriggerChecker* checker = _checker.get())
        _checked = checker->OnTriggerEnter.Connect(this, &CleanBodyStep::OnTriggerEnterChecker);
}

void CleanBodyStep::OnTriggerEnterChecker(engine::Collider2D& col) { HideTouchedFoam(col, _foamables); }

void CleanBodyStep::CompleteStep() {
    // Disconnected before the template completes, so contacts from then on no longer hide foam.
    _checked.Reset();
    ScratchingStep::CompleteStep();
    for (const auto& layer : _scratchHandlers)
        if (layer) layer->gameObject().SetActive(false);
}

void CleanBodyStep::ListReferences(Pelmora::StepReferences& out) const {
    ScratchingStep::ListReferences(out);
    out.Animate(kIdleAnimation, "idle5 (while the body is cleaned)");
}

}  // namespace Pelmora::Doll2
