/*
 * Works as a two-state loop driven by the drag: _isHavingWire sends each dragged frame to Grip or
 * to PlugIn, and _currentLineInfor carries the held wire from one to the other. PlugIn takes the
 * wire out of _lines, so that list is both what can still be gripped and the test for the end of
 * the step.
 */
#include "src/levels/Doll2/ConnectWireStep.h"

#include <algorithm>

#include "src/framework/DelayedCall/DelayedCallExtension.h"
#include "src/framework/Helper/EnumHelper.h"
#include "src/framework/Vibration/Vibration.h"
#include "src/shell/Utility/SpineHelper.h"

namespace Pelmora::Doll2 {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (engine::GameObject* g = go.get()) g->SetActive(active);
}
}  // namespace

void ConnectWireStep::HandleItemBarClicked() {
    Plier* pliers = _tool.get();
    if (!pliers) return;
    pliers->gameObject().SetActive(true);
    pliers->Subscribe(engine::Action<>::Bind(this, &ConnectWireStep::OnPliersPickUp),
                      engine::Action<>::Bind(this, &ConnectWireStep::OnPliersDrop),
                      engine::Action<>::Bind(this, &ConnectWireStep::OnPliersDrag),
                      engine::Action<>::Bind(this, &ConnectWireStep::OnPliersAppear));
}

void ConnectWireStep::OnPliersAppear() {
    SetActive(_tutorialGo, true);
    for (const LineInfor& line : _lines) {
        SetActive(line.CircleTutorial, true);
        SetActive(line.CircleInLine, true);
    }
}

void ConnectWireStep::OnPliersPickUp() { SetActive(_tutorialGo, false); }

void ConnectWireStep::OnPliersDrag() {
    // Once the last wire is in, dragged frames that still arrive are ignored.
    if (completeCount() > 0) return;
    if (_isHavingWire) PlugIn();
    else Grip();
}

void ConnectWireStep::PlayPluginSound() {
    ESound sound;
    // The sound is set by name; a name that does not parse to an ESound plays nothing, and the
    // wire is handled as usual.
    if (_audioManager && Framework::EnumHelper::TryParseEnum(_pluginSound, sound))
        _audioManager->PlaySound(sound, 1, 0, false, false, 0);
}

void ConnectWireStep::Grip() {
    Plier* pliers = _tool.get();
    Pelmora::DraggableItem* item = pliers ? pliers->Movement() : nullptr;
    if (!item) return;
    // Wires without a head collider are passed over. If the tip touches two heads at once, the one
    // earlier in the list is taken.
    auto wire = std::find_if(_lines.begin(), _lines.end(), [&](const LineInfor& line) {
        return line.HeadLineCollider && item->IsTouching(line.HeadLineCollider.get());
    });
    if (wire == _lines.end()) return;
    Framework::Vibration::Vibrate(100);
    SetActive(wire->CircleInLine, false);
    SetActive(wire->Thunder, false);
    PlayPluginSound();
    // The wire is copied, not pointed at, because erasing from _lines in PlugIn shifts the
    // elements behind the erased one.
    _currentLineInfor = *wire;
    _isHavingWire = true;
    if (LineHandler* cable = wire->LineHandler.get()) {
        cable->_isCalculating = true;
        cable->CalculateLine();
        if (engine::Transform* head = pliers->Head()) cable->UpdatePlugPosition(*head);
    }
    pliers->OnUse();
}

void ConnectWireStep::PlugIn() {
    Plier* pliers = _tool.get();
    Pelmora::DraggableItem* item = pliers ? pliers->Movement() : nullptr;
    // With no wire held this gives an empty LineInfor, and its missing socket collider ends the
    // call at the next check.
    const LineInfor held = _currentLineInfor->value_or(LineInfor{});
    if (!item || !held.PlugDestinationCollider || !item->IsTouching(held.PlugDestinationCollider.get())) return;
    Framework::Vibration::Vibrate(100);
    SetActive(held.CircleTutorial, false);
    PlayPluginSound();
    if (LineHandler* cable = held.LineHandler.get()) {
        cable->_isUpdatePosition = false;
        cable->SetPlugPosition(held.PlugDestinationCollider->transform());
        engine::Ref<LineHandler> handler(cable);
        // Calculation stays on for two more frames so the cable is still redrawn with its end in
        // the socket; switched off at once, it could stay drawn to where it was last dragged.
        Framework::DelayedCallExtension::InvokeDelayFrame(*cable, kLastRedrawFrames, [handler] {
            if (LineHandler* h = handler.get()) h->_isCalculating = false;
        });
    }
    // The wire is found again by its head collider. With 3 wires the list shrinks to 2, 1 and then
    // 0, and only 0 gets past the check for remaining wires below.
    std::erase_if(_lines, [&](const LineInfor& line) { return line.HeadLineCollider == held.HeadLineCollider; });
    _currentLineInfor = std::nullopt;
    // Clearing the held state makes the next dragged frame look for a head again, so several wires
    // can be plugged in one drag.
    _isHavingWire = false;
    pliers->OnUnUse();
    engine::Ref<ConnectWireStep> self(this);
    SpineHelper::OnComplete(SpineHelper::SetAnimation(_monsterSpine.get(), kElectricAnimation, false), [self] {
        if (ConnectWireStep* step = self.get()) SpineHelper::SetAnimation(step->_monsterSpine.get(), kIdleAnimation, true);
    });
    if (!_lines.empty()) return;
    // Reached with the last wire only: the dragging is switched off before the step completes.
    item->set_enabled(false);
    CompleteStep();
}

void ConnectWireStep::ListReferences(Pelmora::StepReferences& out) const {
    out.Animate(kElectricAnimation, "electric (a wire plugged)");
    out.Animate(kIdleAnimation, "idle2 (after electric)");
}

}  // namespace Pelmora::Doll2
