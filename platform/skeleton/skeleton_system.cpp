/*
 * Keeps skeletons in registration order and advances them when the world reaches the Skeletons
 * phase; each entry pairs a component reference, which tells whether the object still lives, with
 * the skeleton to call.
 */
#include "platform/skeleton/skeleton_system.h"

#include <algorithm>

#include "platform/skeleton/skeleton_behaviour.h"

namespace spine {

void SkeletonSystem::Register(SkeletonBehaviour& skeleton) {
    engine::Component& c = skeleton.OwnerComponent();
    for (auto& it : items_)
        if (it.skeleton == &skeleton && it.component.get() == &c) return;
    items_.push_back(Item{engine::Ref<engine::Component>(&c), &skeleton});
}

void SkeletonSystem::Update(float deltaTime) {
    // Indexing up to a count taken first lets UpdateSkeleton register more skeletons, though
    // push_back may move the array.
    const size_t count = items_.size();
    for (size_t i = 0; i < count; ++i) {
        engine::Component* c = items_[i].component.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        SkeletonBehaviour* s = items_[i].skeleton;
        s->UpdateSkeleton(deltaTime);
    }
    // Dead entries go only after the loop, which keeps its indices steady.
    items_.erase(std::remove_if(items_.begin(), items_.end(), [](const Item& it) { return !it.component; }),
                 items_.end());
}

void SkeletonSystem::OnPhase(engine::FramePhase phase) {
    if (phase == engine::FramePhase::Skeletons) Update(world_.deltaTime());
}

size_t SkeletonSystem::Count() const {
    return static_cast<size_t>(
        std::count_if(items_.begin(), items_.end(), [](const Item& it) { return static_cast<bool>(it.component); }));
}

}  // namespace spine
