#include "platform/ui/ui_particle.h"

#include "platform/engine/world.h"

namespace engine {

void UIParticle::Play() {
    playing_ = true;
    time_ = 0;
    ++playCount_;
}

void UIParticle::Stop() { playing_ = false; }

void UIParticle::Update() {
    if (!playing_ || loop) return;
    time_ += world().deltaTime();
    if (time_ + 1e-4f >= duration) playing_ = false;  // float frame sums drift below whole seconds
}

}  // namespace engine
