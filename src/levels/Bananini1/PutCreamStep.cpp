/*
 * Puts two short shows before the scratching, each started by the end of the one before: the bar
 * tap plays the jar, the jar's completion starts the swing, and the swing's completion hands over
 * to the template by attaching its listeners and showing the tool and layers. Without a jar the
 * chain ends after the tap's sounds; without a swinging look only the turn is skipped.
 */
#include "src/levels/Bananini1/PutCreamStep.h"

#include "platform/tween/tween.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"
#include "src/steps/ItemBar/LevelItemBar.h"

namespace Pelmora::Bananini1::Step3 {

using Framework::AudioHelper;

void PutCreamStep::SetLayersActive(bool active) {
    for (const auto& layer : _scratchHandlers)
        if (layer) layer->gameObject().SetActive(active);
}

void PutCreamStep::Init(spine::SkeletonAnimation* monsterSpine, LevelItemBar* itemsBar) {
    ScratchingStep::Init(monsterSpine, itemsBar);
    // Hidden here so that the objects start off whatever state the scene gives them.
    if (_tfCreamToolAnim) _tfCreamToolAnim->gameObject().SetActive(false);
    if (_creamSpine) _creamSpine->gameObject().SetActive(false);
    SetLayersActive(false);
}

void PutCreamStep::StartStep() {
    // The step protocol's start, with the bar always shown and the step's object left alone; the
    // scratching template's own start (its listeners, its tool) waits for the jar.
    const bool showBar = _isShowItemBarWhenStart;
    const bool activate = _isActiveWhenStart;
    // Both flags are changed just for the base call and put back after it, so the editor's values
    // survive a later start.
    _isShowItemBarWhenStart = true;
    _isActiveWhenStart = false;
    StepController::StartStep();
    _isShowItemBarWhenStart = showBar;
    _isActiveWhenStart = activate;
    // An index below 0 names no button, so the bar is left alone.
    if (_isPlayIntro && _itemIndex >= 0)
        if (LevelItemBar* bar = _itemsBar.get()) bar->Show(_itemIndex, nullptr);
}

void PutCreamStep::ListReferences(StepReferences& out) const {
    ScratchingStep::ListReferences(out);
    out.Animate(_creamAnim, "_creamAnim", _creamSpine.get());
    out.Animate(_endAnim, "_endAnim");
}

void PutCreamStep::HandleItemBarClicked() {
    AudioHelper::PlaySound(ESound::SFX_ScoopCream);
    AudioHelper::PlaySound(ESound::SFX_FaceCream, 1, kFaceCreamDelay);
    spine::SkeletonAnimation* jar = _creamSpine.get();
    if (!jar) return;
    jar->gameObject().SetActive(true);
    SpineHelper::OnComplete(SpineHelper::SetAnimation(jar, _creamAnim, false),
                            engine::Action<>::Bind(this, &PutCreamStep::HandleJarComplete));
}

void PutCreamStep::HandleJarComplete() {
    if (_creamSpine) _creamSpine->gameObject().SetActive(false);
    engine::Transform* look = _tfCreamToolAnim.get();
    if (!look) {
        // With nothing to turn, the next stage is called directly, as the tween would have done.
        HandleSwung();
        return;
    }
    look->gameObject().SetActive(true);
    engine::Ref<PutCreamStep> self(this);
    // The tween takes an end angle, so the swing is added to the present one: from z = 20 the look
    // ends at -150. FastBeyond360 follows the given angle instead of seeking the shortest way.
    engine::Tween::LocalRotate(*look, look->localEulerAngles() + engine::Vector3(0, 0, kSwingAngle), kSwingDuration,
                               engine::RotateMode::FastBeyond360)
        .OnComplete([self] {
            if (self) self->HandleSwung();
        });
}

void PutCreamStep::HandleSwung() {
    if (_tfCreamToolAnim) _tfCreamToolAnim->gameObject().SetActive(false);
    // Attached before the tool and layers come on, so their first reports are already heard.
    Subscribe();
    // The tool comes in whatever _isShowItemBarWhenStart says: the bar's tap went to the jar, so
    // nothing else would bring it.
    if (_draggableItem) _draggableItem->gameObject().SetActive(true);
    ShowTutorial();
    SetLayersActive(true);
}

void PutCreamStep::HandleScratchProgressChanged(float progress) {
    // A report of 0.99 reaches the template; one of 1 does not.
    if (progress < 1) ScratchingStep::HandleScratchProgressChanged(progress);
}

void PutCreamStep::CompleteStep() {
    ScratchingStep::CompleteStep();
    if (!_endAnim.empty()) SpineHelper::SetAnimation(_monsterSpine.get(), _endAnim, true);
}

}  // namespace Pelmora::Bananini1::Step3
