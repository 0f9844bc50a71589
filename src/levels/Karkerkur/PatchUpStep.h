#pragma once
// PatchUpStep: a scratching step of the Karkerkur level with nothing of its own; the scratching
// template plays it as its fields say.
#include "src/steps/Scratch/ScratchingStep.h"

namespace Pelmora::Karkerkur {

class PatchUpStep : public ScratchingStep {};

}  // namespace Pelmora::Karkerkur
