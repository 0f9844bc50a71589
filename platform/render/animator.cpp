#include "platform/render/animator.h"

#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace engine {

namespace {
const std::vector<AnimatorControllerParameter>& NoParams() {
    static const std::vector<AnimatorControllerParameter> none;
    return none;
}
}  // namespace

void Animator::set_runtimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> c) {
    controller_ = std::move(c);
    values_.clear();
    state_.clear();
    stateTime_ = 0;
    if (!controller_) return;
    for (auto& p : controller_->parameters) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    if (!controller_->defaultState.empty()) state_ = controller_->defaultState;
    else if (!controller_->animationClips.empty() && controller_->animationClips[0]) state_ = controller_->animationClips[0]->name;
}

const std::vector<AnimatorControllerParameter>& Animator::parameters() const {
    return controller_ ? controller_->parameters : NoParams();
}

const AnimatorControllerParameter* Animator::FindParam(const std::string& name, AnimatorControllerParameterType t) const {
    if (controller_)
        for (auto& p : controller_->parameters)
            if (p.name == name && p.type == t) return &p;
    Debug::LogWarning("Parameter '" + name + "' does not exist.");
    return nullptr;
}

const AnimationClip* Animator::FindClip(const std::string& name) const {
    if (controller_)
        for (auto& c : controller_->animationClips)
            if (c && c->name == name) return c.get();
    return nullptr;
}

#define PELMORA_ANIMATOR_INDEX(p) static_cast<size_t>((p) - controller_->parameters.data())

void Animator::SetFloat(const std::string& name, float v) {
    if (auto* p = FindParam(name, AnimatorControllerParameterType::Float)) values_[PELMORA_ANIMATOR_INDEX(p)].f = v;
}
float Animator::GetFloat(const std::string& name) const {
    auto* p = FindParam(name, AnimatorControllerParameterType::Float);
    return p ? values_[PELMORA_ANIMATOR_INDEX(p)].f : 0.0f;
}
void Animator::SetInteger(const std::string& name, int v) {
    if (auto* p = FindParam(name, AnimatorControllerParameterType::Int)) values_[PELMORA_ANIMATOR_INDEX(p)].i = v;
}
int Animator::GetInteger(const std::string& name) const {
    auto* p = FindParam(name, AnimatorControllerParameterType::Int);
    return p ? values_[PELMORA_ANIMATOR_INDEX(p)].i : 0;
}
void Animator::SetBool(const std::string& name, bool v) {
    if (auto* p = FindParam(name, AnimatorControllerParameterType::Bool)) values_[PELMORA_ANIMATOR_INDEX(p)].b = v;
}
bool Animator::GetBool(const std::string& name) const {
    auto* p = FindParam(name, AnimatorControllerParameterType::Bool);
    return p ? values_[PELMORA_ANIMATOR_INDEX(p)].b : false;
}
void Animator::SetTrigger(const std::string& name) {
    if (auto* p = FindParam(name, AnimatorControllerParameterType::Trigger)) values_[PELMORA_ANIMATOR_INDEX(p)].b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (auto* p = FindParam(name, AnimatorControllerParameterType::Trigger)) values_[PELMORA_ANIMATOR_INDEX(p)].b = false;
}

#undef PELMORA_ANIMATOR_INDEX

void Animator::Play(const std::string& stateName, int /*layer*/, float normalizedTime) {
    const AnimationClip* clip = FindClip(stateName);
    if (!clip) {
        Debug::LogWarning("Animator.Play: state '" + stateName + "' not found.");
        return;
    }
    state_ = stateName;
    stateTime_ = normalizedTime * clip->length;
}

float Animator::normalizedTime() const {
    const AnimationClip* clip = FindClip(state_);
    if (!clip || clip->length <= 0) return 0;
    float n = stateTime_ / clip->length;
    return clip->isLooping ? n - std::floor(n) : n;
}

void Animator::Update() {
    if (state_.empty()) return;
    stateTime_ += world().deltaTime() * speed;
}

}  // namespace engine
