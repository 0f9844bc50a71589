#pragma once
// ClearBloodStep: the blood wiped off the monster, a scratching step as the template plays it.
#include "src/steps/Scratch/ScratchingStep.h"

namespace Pelmora::WaffleWalter {

class ClearBloodStep : public Pelmora::ScratchingStep {};

}  // namespace Pelmora::WaffleWalter
