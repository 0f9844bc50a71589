#pragma once
// The cushion box of a makeup step (Karkerkur's and Bananini1's): an object with its own skeleton
// ("cushion" opens it, raising "open"; "cushion_close" closes it, raising "close"), a box collider
// with its click handler and its slide-in mover, inactive until the step's bar tap, and the tap
// hint over it. CushionBox makes it at `path` and sets it on the step.
#include <string>

#include "content/kit/LevelKit.h"
#include "platform/skeleton/skeleton_data.h"
#include "src/levels/Karkerkur/MakeupScratchCardStep.h"

namespace content {

spine::SkeletonDataAsset CushionData();

void CushionBox(LevelKit& kit, Pelmora::Karkerkur::MakeupScratchCardStep& step, const std::string& path,
                engine::Vector3 at, const std::string& hintPath);

}  // namespace content
