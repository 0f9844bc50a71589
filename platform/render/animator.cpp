/*
 * Runs one animation state at a time for an object and sends out the clip events its time passes.
 * Assigning a controller fills the parameter values and picks the first state, Play switches
 * state, and Update advances the state time and hands the old and new times to FireEvents.
 * Parameters are stored and read back by name but do not influence which state plays. State time
 * is kept in seconds and is not wrapped, so looping is worked out where the time is read.
 */
#include "platform/render/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/world.h"

namespace engine {

namespace {
// Whether an event at `at` falls in an update from `from` to `to`: in (from, to], counted with a
// tolerance so that state time summed frame by frame reaches an event placed at a whole time (1.5 s
// after 90 frames of 1/60 s); an event at 0 falls in the first update after the state is entered.
constexpr float kEventTolerance = 1e-4f;
// Both ends of the window shift by the same tolerance, so neighbouring updates meet without
// overlapping: an event at 1.5 falls in an update ending at 1.49995 and not again in the one
// starting there.
bool Falls(float at, float from, float to) {
    if (from == 0 && at <= kEventTolerance) return true;
    return at > from + kEventTolerance && at <= to + kEventTolerance;
}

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
    // One value per parameter, in the same order. The accessors index values_ by a parameter's
    // position, so the controller's parameter list must keep its size and order while it is
    // assigned.
    for (auto& p : controller_->parameters) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    // The default state is not checked against the clips. With no default and no first clip the
    // state stays empty and Update does nothing.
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
    // A trigger uses the bool slot and stays set until ResetTrigger or a newly assigned
    // controller; playing states does not consume it.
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
    // A normalised time of 0.5 in a 2 s clip starts at 1 s, and events before that point are not
    // sent.
    stateTime_ = normalizedTime * clip->length;
}

float Animator::normalizedTime() const {
    const AnimationClip* clip = FindClip(state_);
    if (!clip || clip->length <= 0) return 0;
    float n = stateTime_ / clip->length;
    // For a looping clip only the fraction is kept, so 2.25 loops read as 0.25.
    return clip->isLooping ? n - std::floor(n) : n;
}

void Animator::Update() {
    if (state_.empty()) return;
    const float from = stateTime_;
    // Stored before the events go out, so a receiver that calls Play keeps the time it set.
    stateTime_ += world().deltaTime() * speed;
    FireEvents(from, stateTime_);
}

void Animator::FireEvents(float from, float to) {
    const AnimationClip* clip = FindClip(state_);
    // Without the last test, a state paused at 0 would fire its event at 0 on every update. Time
    // running backwards sends nothing.
    if (!clip || clip->events.empty() || to <= from) return;
    std::vector<AnimationEvent> events = clip->events;
    // Sorts a copy, leaving the shared clip as it is; events at the same time keep their order in
    // the clip.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // The times at which each event falls: once for a clip that plays once, every loop otherwise.
    std::vector<std::string> due;
    const float length = clip->length;
    if (!clip->isLooping || length <= 0) {
        for (const AnimationEvent& e : events)
            if (Falls(e.time, from, to)) due.push_back(e.functionName);
    } else {
        // With a length of 1, an update from 0.9 to 2.1 walks loops 0 to 2, and an event at 0.5
        // fires once, at 1.5. The cap of 256 loops bounds the work when a clip is very short or a
        // step very long.
        const int firstLoop = static_cast<int>(std::floor(from / length));
        const int lastLoop = static_cast<int>(std::floor(to / length));
        for (int loop = firstLoop; loop <= lastLoop && loop - firstLoop < 256; ++loop)
            for (const AnimationEvent& e : events) {
                if (Falls(static_cast<float>(loop) * length + e.time, from, to)) due.push_back(e.functionName);
            }
    }
    if (due.empty()) return;
    // A receiver may switch its object off or destroy components: walk references.
    std::vector<Ref<Component>> receivers;
    for (Component* c : gameObject().GetComponents<Component>())
        if (dynamic_cast<AnimationEventReceiver*>(c)) receivers.emplace_back(c);
    // Only the copied names are used from here on, because a receiver may change the state or the
    // controller and the clip may go with it.
    for (const std::string& name : due)
        for (const Ref<Component>& r : receivers) {
            Component* c = r.get();
            // Checked again for each event, since an earlier call may have destroyed or disabled
            // this receiver.
            if (!c || !c->enabled()) continue;
            if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(c)) receiver->ReceiveAnimationEvent(name);
        }
}

}  // namespace engine
