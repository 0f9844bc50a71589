#pragma once
// GlueStep: one glue tool is dropped on the target once per pass; each pass plays the next config's
// PlayAnim and leaves its IdleAfterPlayAnim looping, and the tool comes back until every pass is
// done. A drag-then-animate step, except:
//   StartStep      the template's; a second pick-up handler hides the GoTutorial of every pass.
//   ShowTutorial   (once the tool has slid in) only the current pass's GoTutorial.
//   drop on the target
//                  the template's, playing the current pass's PlayAnim.
//   end of a pass  its IdleAfterPlayAnim loops on track 0 and the next pass begins: the tool is put
//                  home at once, switched on again (it slides in) and its drop heard again. After
//                  the last pass the step completes.
// The extra pick-up handler is dropped when the step's object is switched off. Leave the
// template's _idleAnimationName empty: each pass sets its own idle.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "src/steps/Template/DragThenAnimateStep.h"

namespace Pelmora::Madam::GlueStep {

struct GlueAnimConfig {
    std::string PlayAnim;                        // the animation of this pass
    std::string IdleAfterPlayAnim;               // looped after it
    engine::Ref<engine::GameObject> GoTutorial;  // the hint of this pass
};

class GlueStep : public Pelmora::DragThenAnimateStep {
public:
    // ---- Set in the editor ----
    std::vector<GlueAnimConfig> _animStrings;  // the passes, in order

    void StartStep() override;
    void ListReferences(Pelmora::StepReferences& out) const override;

    int currentAnimIndex() const { return _currentAnimIndex; }

protected:
    void ShowTutorial() override;
    void PlayAnimation() override;
    void CompleteStep() override;
    void OnDisable() override;

private:
    Pelmora::DragHandler* _dragHandler() const { return _draggableItem ? _draggableItem->dragHandler() : nullptr; }
    bool _isDone() const { return _currentAnimIndex >= _totalAnims; }
    const GlueAnimConfig* Current() const;
    void HideEveryTutorial(Pelmora::DraggableItem& item);

    engine::Runtime<int> _currentAnimIndex = 0;
    engine::Runtime<int> _totalAnims = 0;
    engine::ScopedConnection _hideTutorials;
};

}  // namespace Pelmora::Madam::GlueStep
