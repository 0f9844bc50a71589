/*
 * Turns the drag-then-animate template into a loop over _animStrings. _currentAnimIndex picks the
 * config for the hint, the animation and the idle; CompleteStep moves it on and either readies the
 * tool again or lets the base complete the step.
 */
#include "src/levels/Madam/Step_1/GlueStep.h"

#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Madam::GlueStep {

// Null when the index lies outside the list, as with an empty list or after the last pass; the
// callers then skip their part.
const GlueAnimConfig* GlueStep::Current() const {
    const int i = _currentAnimIndex;
    if (i < 0 || i >= static_cast<int>(_animStrings.size())) return nullptr;
    return &_animStrings[static_cast<size_t>(i)];
}

void GlueStep::StartStep() {
    DragThenAnimateStep::StartStep();
    _totalAnims = static_cast<int>(_animStrings.size());
    if (_draggableItem) _hideTutorials = _draggableItem->OnPickUp.Connect(this, &GlueStep::HideEveryTutorial);
}

void GlueStep::HideEveryTutorial(Pelmora::DraggableItem&) {
    for (const GlueAnimConfig& config : _animStrings)
        if (config.GoTutorial) config.GoTutorial->SetActive(false);
}

void GlueStep::ShowTutorial() {
    if (const GlueAnimConfig* config = Current(); config && config->GoTutorial) config->GoTutorial->SetActive(true);
}

void GlueStep::PlayAnimation() {
    // The template plays _animationName, so the pass's name has to be written there before the
    // base call.
    if (const GlueAnimConfig* config = Current()) _animationName = config->PlayAnim;
    DragThenAnimateStep::PlayAnimation();
}

void GlueStep::CompleteStep() {
    // Read before the index moves on, or the next pass's idle would play.
    if (const GlueAnimConfig* config = Current(); config && !config->IdleAfterPlayAnim.empty())
        SpineHelper::SetAnimation(_monsterSpine.get(), config->IdleAfterPlayAnim, true);
    *_currentAnimIndex += 1;
    // With three configs the passes end with the index at 1, 2 and 3; the first two ready the tool
    // again, and 3 >= 3 completes. An empty list completes after one pass, as 1 >= 0.
    if (_isDone()) {
        DragThenAnimateStep::CompleteStep();
        return;
    }
    if (Pelmora::DragHandler* handler = _dragHandler()) handler->ReturnDefaultPosition(true);
    ActivateTool();
    ListenToTool();
}

void GlueStep::OnDisable() { _hideTutorials.Reset(); }

void GlueStep::ListReferences(Pelmora::StepReferences& out) const {
    DragThenAnimateStep::ListReferences(out);
    for (size_t i = 0; i < _animStrings.size(); ++i) {
        const std::string field = "_animStrings[" + std::to_string(i) + "].";
        out.Animate(_animStrings[i].PlayAnim, field + "PlayAnim");
        out.Animate(_animStrings[i].IdleAfterPlayAnim, field + "IdleAfterPlayAnim");
    }
}

}  // namespace Pelmora::Madam::GlueStep
