/*
 * Runs the step as a chain of callbacks: a tween, slide or animation is started and its end calls
 * the next handler. The way in goes from HandleItemBarClicked through BringBox, HandleBoxIn and
 * HandleBoxClicked to HandleBoxOpened; the way out starts in HandleItemDropped once every layer is
 * clean and runs through HandleToolHome and HandleBoxClosed to CompleteStep. Lambdas given to
 * tweens and movers hold an engine::Ref and test it, since the step may be gone when they run.
 * _click and _isClosing keep the opening and the closing from starting twice.
 */
#include "src/levels/Karkerkur/MakeupScratchCardStep.h"

#include "platform/engine/log.h"
#include "platform/physics2d/collider2d.h"
#include "platform/tween/tween.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/AudioHelper.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Karkerkur {

using Framework::AudioHelper;

namespace {
// Moves the object to world (x, y), each axis in its own tween; `then` runs when the y tween ends.
void MoveMonster(engine::Transform& t, engine::Vector2 to, float duration, std::function<void()> then) {
    // Both tweens share one duration, so the end of the y tween stands for the end of the whole
    // move. Only that one carries the callback; on both, `then` would run twice.
    engine::Tween::MoveX(t, to.x, duration);
    engine::Tween::MoveY(t, to.y, duration).OnComplete(std::move(then));
}
}  // namespace

void MakeupScratchCardStep::StartStep() {
    ScratchingStep::StartStep();
    OnStartStep.Invoke();
}

// kOpen and kClose are constants in the code, not editor fields, so they are added here by hand,
// with the cushion's skeleton that plays them.
void MakeupScratchCardStep::ListReferences(StepReferences& out) const {
    ScratchingStep::ListReferences(out);
    out.Animate(kOpen, "(code)", _cushionSpine.get());
    out.Animate(kClose, "(code)", _cushionSpine.get());
}

void MakeupScratchCardStep::SetTemplateHintsActive(bool active) { SetObjectsActive(_tutorialObjects, active); }

// Without a monster, or with _isMoveMonster false, there is no move to wait for and the box comes
// at once.
void MakeupScratchCardStep::HandleItemBarClicked() {
    spine::SkeletonAnimation* monster = _monsterSpine.get();
    if (!_isMoveMonster || !monster) {
        BringBox();
        return;
    }
    engine::Ref<MakeupScratchCardStep> self(this);
    MoveMonster(monster->transform(), kAside, kMoveDuration, [self] {
        if (self) self->BringBox();
    });
}

void MakeupScratchCardStep::BringBox() {
    if (MinionLevel::PreMoveInStep* box = _perMoveInStep.get()) {
        box->gameObject().SetActive(true);
        engine::Ref<MakeupScratchCardStep> self(this);
        box->PlayMoveInAnimation(EDirection::Right, kBoxSlide, [self] {
            if (self) self->HandleBoxIn();
        });
    }
    // Time scale 0 holds the box's skeleton still through the slide and the wait for the tap.
    // HandleBoxClicked must set it back to 1, or kOpen would not advance and its events and end
    // would not come.
    if (_cushionSpine) _cushionSpine->timeScale = 0;
}

void MakeupScratchCardStep::HandleBoxIn() {
    // The tap is connected only when the slide has ended, so a tap on the moving box does not open
    // it.
    if (ClickHandler* box = _clickHandler.get()) _click = box->OnClick.Connect(this, &MakeupScratchCardStep::HandleBoxClicked);
    if (_tutorial) _tutorial->SetActive(true);
    SetTemplateHintsActive(false);
}

void MakeupScratchCardStep::HandleBoxClicked() {
    engine::Debug::Log("OnClickCushion");
    if (_tutorial) _tutorial->SetActive(false);
    // Dropping the connection makes the tap count once; a second one would start kOpen over again.
    _click.Reset();
    if (ClickHandler* box = _clickHandler.get())
        if (auto* collider = box->GetComponent<engine::BoxCollider2D>()) collider->set_enabled(false);
    spine::SkeletonAnimation* cushion = _cushionSpine.get();
    if (!cushion) return;
    cushion->timeScale = 1;
    // The result of SetAnimation goes through OnEvent and then OnComplete, so both handlers hang
    // on this one run of kOpen: HandleBoxEvent gets its events, HandleBoxOpened its end.
    SpineHelper::OnComplete(
        SpineHelper::OnEvent(SpineHelper::SetAnimation(cushion, kOpen, false),
                             engine::Action<const std::string&>::Bind(this, &MakeupScratchCardStep::HandleBoxEvent)),
        engine::Action<>::Bind(this, &MakeupScratchCardStep::HandleBoxOpened));
}

// Serves both kOpen and kClose; the event's name alone decides what happens, and other names are
// ignored. The tool goes on or off at the event inside the animation, not at the animation's end.
void MakeupScratchCardStep::HandleBoxEvent(const std::string& eventName) {
    if (eventName == kOpenEvent) {
        AudioHelper::PlaySound(ESound::SFX_cushion);
        Framework::Vibration::Vibrate(100);
        if (_draggableItem) _draggableItem->gameObject().SetActive(true);
    } else if (eventName == kCloseEvent) {
        AudioHelper::PlaySound(ESound::SFX_Click);
        Framework::Vibration::Vibrate(100);
        if (_draggableItem) _draggableItem->gameObject().SetActive(false);
    }
}

void MakeupScratchCardStep::HandleBoxOpened() { SetTemplateHintsActive(true); }

void MakeupScratchCardStep::HandleItemDropped(DraggableItem& tool) {
    if (!_idleAnimation.empty()) SpineHelper::SetAnimation(_monsterSpine.get(), _idleAnimation, true);
    // A drop with a layer still unfinished stops here and leaves the tool on. Once the closing has
    // begun, a further drop gets the idle but cannot start a second closing chain.
    if (_isClosing || !AreAllLayersClean()) return;
    _isClosing = true;
    // Switching the tool off ends its drags; its own slide-out is dropped, so that the way home
    // is the only move.
    tool.set_enabled(false);
    tool.StopOwnSlide();
    engine::Ref<MakeupScratchCardStep> self(this);
    tool.ReturnDefaultPosition(false, [self] {
        if (self) self->HandleToolHome();
    });
}

// The box closes only after the tool's way home has ended, because kCloseEvent switches the tool's
// object off.
void MakeupScratchCardStep::HandleToolHome() {
    engine::Debug::Log("ReturnDefaultPosition");
    SpineHelper::OnComplete(
        SpineHelper::OnEvent(SpineHelper::SetAnimation(_cushionSpine.get(), kClose, false),
                             engine::Action<const std::string&>::Bind(this, &MakeupScratchCardStep::HandleBoxEvent)),
        engine::Action<>::Bind(this, &MakeupScratchCardStep::HandleBoxClosed));
}

// Builds the ending from its last link backwards: the box's slide-out runs `out`, which moves the
// monster back and then runs `complete`. A missing box or monster, or _isMoveMonster false, skips
// that move and runs the next link at once, so the step still completes.
void MakeupScratchCardStep::HandleBoxClosed() {
    engine::Ref<MakeupScratchCardStep> self(this);
    auto complete = [self] {
        if (self) self->CompleteStep();
    };
    // The step is tested here after the box's slide and again in `complete` after the monster's
    // 0.5 s, as it may go during either move.
    auto out = [self, complete] {
        MakeupScratchCardStep* step = self.get();
        if (!step) return;
        spine::SkeletonAnimation* monster = step->_monsterSpine.get();
        if (step->_isMoveMonster && monster) MoveMonster(monster->transform(), kBack, kMoveDuration, complete);
        else complete();
    };
    if (MinionLevel::PreMoveInStep* box = _perMoveInStep.get()) box->PlayMoveOutAnimation(EDirection::Left, kBoxSlide, out);
    else out();
}

}  // namespace Pelmora::Karkerkur
