#include "src/steps/Template/AdsStep.h"

namespace Pelmora {

void AdsStep::StartStep() { StepController::StartStep(); }

}  // namespace Pelmora
