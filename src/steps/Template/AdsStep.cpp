/*
 * Hands the panel's answer to the subclass through HandleWatchAdsButtonClicked; StartStep connects
 * to the panel, and the subclass must complete the step.
 */
#include "src/steps/Template/AdsStep.h"

#include "platform/engine/log.h"
#include "src/steps/Common/LevelAdsPanel.h"

namespace Pelmora {

void AdsStep::StartStep() {
    StepController::StartStep();
    LevelAdsPanel* panel = _adsPanel.get();
    if (!panel) {
        engine::Debug::LogError(gameObject().name() + ": no ad panel to offer the bonus on; taken as declined");
        HandleWatchAdsButtonClicked(false);
        return;
    }
    panel->Show();
    _answer = panel->OnWatchAdsButtonClicked.Connect(this, &AdsStep::OnPanelAnswer);
}

void AdsStep::OnPanelAnswer(bool isWatch) {
    // Released before the handler runs, since the handler may complete the step and start what
    // follows.
    _answer.Reset();
    HandleWatchAdsButtonClicked(isWatch);
}

void AdsStep::CompleteStep() {
    _answer.Reset();
    StepController::CompleteStep();
}

}  // namespace Pelmora
