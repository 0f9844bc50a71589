#pragma once
// PurifyStep: a plain drag-then-animate step (the tool onto the monster, its animation).
#include "src/steps/Template/DragThenAnimateStep.h"

namespace Pelmora::Ambalabu::Step1 {

class PurifyStep : public Pelmora::DragThenAnimateStep {};

}  // namespace Pelmora::Ambalabu::Step1
