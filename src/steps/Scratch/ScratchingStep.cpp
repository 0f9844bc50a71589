/*
 * Runs one rubbing step from its start to its completion. Subscribe connects the tool and the
 * layers and opens the gate that Update checks; while the tool is dragged, Update stamps the
 * layers, and their progress reports come back to keep the sound going. Completion is decided on a
 * drop, not when the last layer becomes clean: HandleItemDropped hands over to
 * SlideOutAndComplete, whose callback ends in CompleteStep.
 */
#include "src/steps/Scratch/ScratchingStep.h"

#include "platform/engine/log.h"
#include "src/framework/Helper/EnumHelper.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora {

void ScratchingStep::StartStep() {
    StepController::StartStep();
    if (!_draggableItem) engine::Debug::LogWarning("ScratchingStep '" + gameObject().name() + "': no tool");
    for (const auto& layer : _scratchHandlers)
        if (!layer) {
            engine::Debug::LogWarning("ScratchingStep '" + gameObject().name() + "': a scratch layer is missing");
            break;
        }
    // Connected before the tool is switched on, so an appear event raised by that switch is not
    // missed.
    Subscribe();
    if (!_isShowItemBarWhenStart) {
        if (_draggableItem) _draggableItem->gameObject().SetActive(true);
        ShowTutorial();
    }
}

void ScratchingStep::ListReferences(StepReferences& out) const {
    out.Animate(_scratchingAnimation, "_scratchingAnimation");
    out.Animate(_idleAnimation, "_idleAnimation");
}

void ScratchingStep::Subscribe() {
    // Without this guard a second call would add another set of layer connections, and each
    // progress report would be handled twice.
    if (_isRunning) return;
    _isRunning = true;
    _isLeaving = false;
    if (DraggableItem* tool = _draggableItem.get()) {
        _appear = tool->OnAppearComplete.Connect(this, &ScratchingStep::HandleDraggableItemAppearComplete);
        _pickUp = tool->OnPickUp.Connect(this, &ScratchingStep::HandlePickItemUp);
        _drop = tool->OnDrop.Connect(this, &ScratchingStep::HandleItemDropped);
    }
    for (const auto& layer : _scratchHandlers)
        if (layer) _progress.push_back(layer->OnScratchProgressChanged.Connect(this, &ScratchingStep::HandleScratchProgressChanged));
}

void ScratchingStep::Unsubscribe() {
    _isRunning = false;
    _appear.Reset();
    _pickUp.Reset();
    _drop.Reset();
    _progress.clear();
}

void ScratchingStep::HandleItemBarClicked() {
    if (_draggableItem) _draggableItem->gameObject().SetActive(true);
}

void ScratchingStep::HandleDraggableItemAppearComplete(DraggableItem&) { ShowTutorial(); }

void ScratchingStep::ShowTutorial() {
    for (const auto& hint : _tutorialObjects)
        if (hint) hint->SetActive(true);
}

void ScratchingStep::LoopMonsterAnimation(const std::string& name) {
    if (name.empty()) return;
    SpineHelper::OnEvent(SpineHelper::SetAnimation(_monsterSpine.get(), name, true),
                         engine::Action<const std::string&>::Bind(this, &ScratchingStep::HandleSpineEvent));
}

void ScratchingStep::HandlePickItemUp(DraggableItem&) {
    LoopMonsterAnimation(_scratchingAnimation);
    for (const auto& hint : _tutorialObjects)
        if (hint) hint->SetActive(false);
}

void ScratchingStep::Update() {
    if (!_isRunning || _isLeaving) return;
    DraggableItem* tool = _draggableItem.get();
    if (!tool || !tool->IsDragging()) return;
    const engine::Vector3 tip = tool->HitPointPos();
    for (const auto& layer : _scratchHandlers)
        if (layer) layer->DoScratch(tip, _brushSize);
}

// The callers pass an uninitialised sound, so its value may be read only after a true result.
bool ScratchingStep::ScratchingSound(ESound& sound) const {
    return Framework::EnumHelper::TryParseEnum(_scratchingSound, sound);
}

void ScratchingStep::HandleScratchProgressChanged(float) {
    ESound sound;
    if (ScratchingSound(sound)) Framework::AudioHelper::PlaySoundIfNotPlaying(sound);
}

// An empty list also counts as clean, so a step without layers completes on its first drop.
bool ScratchingStep::AreAllLayersClean() const {
    for (const auto& layer : _scratchHandlers)
        if (layer && !layer->IsClean()) return false;
    return true;
}

void ScratchingStep::HandleItemDropped(DraggableItem& item) {
    ESound sound;
    if (ScratchingSound(sound)) Framework::AudioHelper::StopSound(sound);
    // Set before the slide begins, so the idle loop already runs while the tool leaves.
    LoopMonsterAnimation(_idleAnimation);
    if (!_isLeaving && AreAllLayersClean()) SlideOutAndComplete(item);
}

void ScratchingStep::SlideOutAndComplete(DraggableItem& tool) {
    if (_isLeaving) return;
    // Raised before the tool is touched, so a drop that arrives during the calls below or during
    // the slide cannot start a second one. It stays set until the next Subscribe.
    _isLeaving = true;
    // Switching the tool off stops its drag handler and its way home; the slide it may start of its
    // own is dropped before it moves, so that the slide below is the only one.
    tool.set_enabled(false);
    tool.StopOwnSlide();
    // The callback runs after the slide, when the step or the tool may be gone. Each is checked on
    // its own, so a destroyed tool does not keep the step from completing.
    engine::Ref<ScratchingStep> self(this);
    engine::Ref<DraggableItem> toolRef(&tool);
    tool.PlayMoveOutAnimation(EDirection::Left, kSlideOutDistance, [self, toolRef] {
        if (DraggableItem* t = toolRef.get()) {
            // Hidden first, so the jump back home is not seen. The tool is fully restored before
            // CompleteStep, so a following step that shares it finds it ready.
            t->gameObject().SetActive(false);
            t->ReturnDefaultPosition(true);
            t->set_enabled(true);
            t->SetActiveDraggable(true);
        }
        if (ScratchingStep* step = self.get()) step->CompleteStep();
    });
}

void ScratchingStep::CompleteStep() {
    // Disconnects before the base completes, so nothing the base sets off can reach this step
    // through a shared tool.
    Unsubscribe();
    StepController::CompleteStep();
}

void ScratchingStep::OnDestroy() {
    Unsubscribe();
    ESound sound;
    // Needed when the step is destroyed in mid-rub: the drop that would stop the sound is no
    // longer heard.
    if (ScratchingSound(sound)) Framework::AudioHelper::StopSound(sound);
}

}  // namespace Pelmora
