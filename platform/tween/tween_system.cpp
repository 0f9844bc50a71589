/*
 * Steps a world's parentless tweens once per Tweens phase and kills, completes or lists them in
 * bulk. While the pass runs, killed tweens stay in tweens_ and Compact is held back by updating_,
 * so a callback that kills tweens cannot shift the entries being walked. The bulk calls iterate
 * over a copied list of shared pointers, which keeps each tween alive through its own callbacks.
 */
#include "platform/tween/tween_system.h"

#include <algorithm>

namespace engine {

void TweenSystem::Add(std::shared_ptr<detail::TweenCore> tween) {
    // Stamped with the world's frame: a tween made during frame N first moves in frame N+1,
    // like every other wait, whether it was made before or after this frame's tween pass.
    tween->stamp = static_cast<uint64_t>(world_.frameCount());
    tweens_.push_back(std::move(tween));
}

void TweenSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Tweens || updating_) return;
    ++frame_;
    updating_ = true;
    const float gameDt = world_.deltaTime();
    const float realDt = world_.unscaledDeltaTime();
    const uint64_t now = static_cast<uint64_t>(world_.frameCount());
    // Tweens added by callbacks land past this count and wait for a later pass. The vector may
    // reallocate meanwhile, so each turn indexes it afresh.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        detail::TweenCore* t = tweens_[i].get();
        // With stamp 7, the tween is skipped while now is 7 and first moves when now is 8.
        if (t->killed || t->parent || t->stamp >= now) continue;
        if (!t->TargetAlive()) {
            t->Kill(false, true);
            continue;
        }
        if (t->paused) continue;
        t->Goto(t->position + double(t->ignoreTimeScale ? realDt : gameDt));
    }
    updating_ = false;
    Compact();
}

void TweenSystem::Compact() {
    std::erase_if(tweens_, [](const std::shared_ptr<detail::TweenCore>& t) { return t->killed || t->parent; });
}

std::vector<std::shared_ptr<detail::TweenCore>> TweenSystem::TweensOf(const GameObject* go) const {
    std::vector<std::shared_ptr<detail::TweenCore>> out;
    if (!go) return out;
    for (auto& t : tweens_)
        if (!t->killed && !t->parent && t->TargetAlive() && t->ActsOn(go)) out.push_back(t);
    return out;
}

int TweenSystem::Kill(const GameObject* go, bool complete) {
    auto list = TweensOf(go);
    for (auto& t : list) t->Kill(complete);
    if (!updating_) Compact();
    return static_cast<int>(list.size());
}

// CompleteNow may leave a tween unkilled, so it is then killed without completing again.
int TweenSystem::Complete(const GameObject* go) {
    auto list = TweensOf(go);
    for (auto& t : list) {
        t->CompleteNow();
        if (!t->killed) t->Kill(false);
    }
    if (!updating_) Compact();
    return static_cast<int>(list.size());
}

int TweenSystem::KillAll(bool complete) {
    std::vector<std::shared_ptr<detail::TweenCore>> list;
    for (auto& t : tweens_)
        if (!t->killed && !t->parent) list.push_back(t);
    for (auto& t : list) {
        // Unlike TweensOf, the list above keeps tweens whose target is gone; they count in the
        // result but are never completed.
        if (!t->TargetAlive()) t->Kill(false, true);
        else t->Kill(complete);
    }
    if (!updating_) Compact();
    return static_cast<int>(list.size());
}

int TweenSystem::PlayingCount() const {
    int n = 0;
    for (auto& t : tweens_)
        if (!t->killed && !t->parent && !t->paused && t->TargetAlive()) ++n;
    return n;
}

}  // namespace engine
