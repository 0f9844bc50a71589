#pragma once
// HairBurnController: the player drags a burning tool over the Minion's hair. Every tuft (Fire) the
// tool touches catches fire; once every tuft's flame has grown, the monster plays "step_2": its
// event "lua2" plays SFX_Fire_1 again and its event "hide" switches every tuft off. When "step_2"
// ends the tool is made undraggable, sent home and switched off, the step completes and the monster
// loops "idle_2".
//
//   StartStep   listens to the tool's arrival (hints on, when the step shows the bar) and pick-up
//               (hints off); without the bar the tool and the hints come on at once.
//   bar tap     switches the tool on (its own slide brings it in).
//   each frame  every tuft the tool touches, in list order, is set on fire ("Fire" logged).
// Warning: "idle_2" is set after the step has completed, so it replaces whatever the next step
// sets when it starts: the next step must set no animation until a bar tap or a delay.
#include <string>
#include <vector>

#include "platform/engine/connection.h"
#include "platform/engine/runtime.h"
#include "src/levels/Minion/Fire.h"
#include "src/steps/Bases/StepController.h"
#include "src/steps/Common/DraggableItem.h"

namespace Pelmora::MinionLevel {

class HairBurnController : public StepController {
public:
    // ---- Set in the editor ----
    engine::Ref<DraggableItem> _draggableItem;               // the burning tool
    std::vector<engine::Ref<Fire>> _targetHair;              // the tufts; at least one
    std::vector<engine::Ref<engine::GameObject>> _tutorialObjects;

    static constexpr const char* kBurnAnimation = "step_2";
    static constexpr const char* kIdleAnimation = "idle_2";
    static constexpr const char* kFireEvent = "lua2";
    static constexpr const char* kHideEvent = "hide";

    void StartStep() override;
    void ListReferences(StepReferences& out) const override;
    int fireCount() const { return _fireCount; }

protected:
    void HandleItemBarClicked() override;
    void CompleteStep() override;
    virtual void ShowTutorial();
    void Update() override;

private:
    void HandleAppearComplete(DraggableItem& item);
    void HandlePickUp(DraggableItem& item);
    void HandleTuftFired();
    void HandleBurnEvent(const std::string& eventName);
    void HandleBurnComplete();
    void SetTutorialActive(bool active);

    engine::Runtime<int> _fireCount = 0;  // tufts whose flame has grown
    engine::ScopedConnection _appear, _pickUp;
};

}  // namespace Pelmora::MinionLevel
