#pragma once
// The UI twin of SkeletonAnimation: a skeleton drawn on a canvas (the level tiles' thumbnails).
// It is a graphic of the UI (colour, material, ray-cast target) with the same skeleton, state,
// skins and time as the world component.
#include "platform/skeleton/skeleton_behaviour.h"
#include "platform/ui/graphic.h"

namespace spine {

class SkeletonGraphic : public engine::Graphic, public SkeletonBehaviour {
public:
    SkeletonGraphic() = default;
    SkeletonGraphic(const SkeletonGraphic& o) : engine::Graphic(o), SkeletonBehaviour(o) {}

    void Awake() override { AwakeSkeleton(world()); }
    engine::Component& OwnerComponent() override { return *this; }
};

}  // namespace spine
