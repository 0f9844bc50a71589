/*
 * Looks up an Animator's parameters and its controller's clips by linear scan. Searching by name
 * goes through TryGetAnimation, which one ContainsAnimation overload reuses with a throwaway
 * result, while the other overload compares clip pointers. An animator without a controller counts
 * as having no clips.
 */
#include "src/framework/Extensions/AnimatorExtension.h"

#include "src/framework/Extensions/StringExtension.h"

namespace Framework {

bool AnimatorExtension::HasParameterOfType(const engine::Animator& animator, const std::string& paramName,
                                           engine::AnimatorControllerParameterType paramType) {
    if (paramName.empty()) return false;
    for (auto& p : animator.parameters())
        if (p.name == paramName && p.type == paramType) return true;
    return false;
}

bool AnimatorExtension::TryGetAnimation(const engine::Animator& animator, const std::string& animationName,
                                        std::shared_ptr<engine::AnimationClip>& animationClip) {
    // Cleared before the early return, so a failed search never leaves the caller with a clip from
    // an earlier one.
    animationClip.reset();
    auto controller = animator.runtimeAnimatorController();
    if (!controller) return false;
    // Lower-cased once, outside the loop: "Run" and "RUN" both match, and the first in controller
    // order wins.
    std::string wanted = StringExtension::ToLowerInvariant(animationName);
    for (auto& clip : controller->animationClips) {
        if (clip && StringExtension::ToLowerInvariant(clip->name) == wanted) {
            animationClip = clip;
            return true;
        }
    }
    return false;
}

bool AnimatorExtension::ContainsAnimation(const engine::Animator& animator, const std::string& animationName) {
    std::shared_ptr<engine::AnimationClip> clip;
    return TryGetAnimation(animator, animationName, clip);
}

bool AnimatorExtension::ContainsAnimation(const engine::Animator& animator,
                                          const std::shared_ptr<engine::AnimationClip>& animationClip) {
    auto controller = animator.runtimeAnimatorController();
    if (!controller || !animationClip) return false;
    // Pointer equality: a different clip object with the same name does not match.
    for (auto& clip : controller->animationClips)
        if (clip == animationClip) return true;
    return false;
}

}  // namespace Framework
