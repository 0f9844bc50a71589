#pragma once
// Frame-animation controllers, state only: a controller asset holds clips and parameters; an
// Animator plays one state (named after a clip) at a time and keeps its parameters' values.
// There is no state machine: Play chooses the state, parameters are only stored.
//
// Clip events: an event placed on a clip at a time calls a function by name on its object. Each
// update in which the state's time passes an event's time (once per loop of a looping clip; an
// event at 0 fires on the first update after the state is entered), the Animator hands the
// event's function name to every enabled component of its object that is an
// AnimationEventReceiver, in component order. Events of one update go in time order.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace engine {

struct AnimationEvent {
    float time = 0;            // seconds into the clip
    std::string functionName;  // the function it calls on the animated object
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    bool isLooping = false;
    std::vector<AnimationEvent> events{};  // in any order
};

// A component that takes the clip events of its object's Animator.
class AnimationEventReceiver {
public:
    virtual void ReceiveAnimationEvent(const std::string& functionName) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

class RuntimeAnimatorController : public Object {
public:
    std::vector<std::shared_ptr<AnimationClip>> animationClips;
    std::vector<AnimatorControllerParameter> parameters;
    // The state played when an Animator first runs ("" for the first clip).
    std::string defaultState;
};

class Animator : public Component {
public:
    float speed = 1;

    std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController() const { return controller_; }
    // Takes the controller's parameters at their defaults and enters its default state.
    void set_runtimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> c);

    const std::vector<AnimatorControllerParameter>& parameters() const;
    int parameterCount() const { return static_cast<int>(parameters().size()); }

    // Values by parameter name; a name that is not a parameter of that type logs a warning
    // "Parameter '<name>' does not exist." and changes nothing (getters give 0 / false).
    void SetFloat(const std::string& name, float v);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int v);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool v);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Enters the state named after a clip of the controller at a normalised time; an unknown
    // state logs a warning "Animator.Play: state '<name>' not found." and changes nothing.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0);
    const std::string& currentStateName() const { return state_; }
    // Time in the current state divided by its clip's length (grows past 1 unless looping).
    float normalizedTime() const;
    bool IsInState(const std::string& name) const { return state_ == name; }

    void Update() override;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    const AnimatorControllerParameter* FindParam(const std::string& name, AnimatorControllerParameterType t) const;
    const AnimationClip* FindClip(const std::string& name) const;
    // Sends the events of the current clip whose times lie in (from, to] (from 0 inclusive).
    void FireEvents(float from, float to);
    std::shared_ptr<RuntimeAnimatorController> controller_;
    std::vector<Value> values_;
    std::string state_;
    float stateTime_ = 0;
};

}  // namespace engine
