/*
 * Puts a slide before and after the template's drag and animation, and listens for one animation
 * event in between. The tool can be dragged only once its slide in is over.
 */
#include "src/levels/Doll2/PrepareStep.h"

#include "platform/tween/tween.h"

namespace Pelmora::Doll2 {

void PrepareStep::StartStep() {
    DragThenAnimateStep::StartStep();
    if (spine::SkeletonAnimation* monster = _monsterSpine.get())
        _events = monster->AnimationState().Event.Connect(this, &PrepareStep::OnAnimationEvent);
}

void PrepareStep::OnAnimationEvent(spine::TrackEntry&, const spine::Event& e) {
    if (e.Name != _triggerAnimationName) return;
    // Let go at the first match, so a later event of the same name does not switch the objects off
    // again.
    _events.Reset();
    SetObjectsActive(_disabaleGos, false);
}

void PrepareStep::HandleItemBarClicked() {
    Pelmora::DraggableItem* tool = _draggableItem.get();
    if (!tool) return;
    tool->gameObject().SetActive(true);
    if (spine::SkeletonAnimation* monster = _monsterSpine.get())
        engine::Tween::LocalMoveX(monster->transform(), kMonsterShiftX, kShiftDuration);
    engine::Ref<PrepareStep> self(this);
    engine::Tween::LocalMoveX(tool->transform(), kToolX, kShiftDuration).OnComplete([self] {
        PrepareStep* step = self.get();
        Pelmora::DraggableItem* item = step ? step->_draggableItem.get() : nullptr;
        if (!item) return;
        step->ShowTutorial();
        // Read at the end of the slide, so the tool's home is the spot where it became draggable.
        item->SetDefaultPosition(item->transform().position());
        item->SetActiveDraggable(true);
    });
}

void PrepareStep::CompleteStep() {
    DragThenAnimateStep::CompleteStep();
    if (spine::SkeletonAnimation* monster = _monsterSpine.get())
        engine::Tween::LocalMoveX(monster->transform(), 0.0f, kShiftDuration);
    Pelmora::DraggableItem* tool = _draggableItem.get();
    if (!tool) return;
    // The tool's object has its own Ref, because the slide out ends after CompleteStep has
    // returned and needs nothing from the step by then.
    engine::Ref<engine::GameObject> toolGo(&tool->gameObject());
    engine::Tween::LocalMoveX(tool->transform(), kToolOutX, kShiftDuration).OnComplete([toolGo] {
        if (engine::GameObject* go = toolGo.get()) go->SetActive(false);
    });
}

}  // namespace Pelmora::Doll2
