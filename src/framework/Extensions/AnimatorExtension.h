#pragma once
// Frame-animation controller helpers.
#include <memory>
#include <string>

#include "platform/render/animator.h"

namespace Framework {

class AnimatorExtension {
public:
    // False for an empty name; otherwise whether a parameter has exactly this name and type.
    static bool HasParameterOfType(const engine::Animator& animator, const std::string& paramName,
                                   engine::AnimatorControllerParameterType paramType);
    // Whether a clip of the controller has this name, both lower-cased (culture-independent).
    static bool ContainsAnimation(const engine::Animator& animator, const std::string& animationName);
    // Whether this very clip is among the controller's clips.
    static bool ContainsAnimation(const engine::Animator& animator, const std::shared_ptr<engine::AnimationClip>& animationClip);
    // The first clip whose name matches as above, with true; otherwise nothing and false.
    static bool TryGetAnimation(const engine::Animator& animator, const std::string& animationName,
                                std::shared_ptr<engine::AnimationClip>& animationClip);
};

}  // namespace Framework
