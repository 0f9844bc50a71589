#pragma once
// A skeleton drawn in the world: every monster and many tools. It is the mesh renderer that would
// draw the skeleton (sorting layer and order, render layer of its object, bounds), so code that
// walks the mesh renderers under a monster finds it. Disabling the component stops its time as
// well as its drawing.
#include "platform/render/mesh_renderer.h"
#include "platform/skeleton/skeleton_behaviour.h"

namespace spine {

class SkeletonAnimation : public engine::MeshRenderer, public SkeletonBehaviour {
public:
    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation& o) : engine::MeshRenderer(o), SkeletonBehaviour(o) {}

    void Awake() override { AwakeSkeleton(world()); }
    engine::Component& OwnerComponent() override { return *this; }
};

}  // namespace spine
