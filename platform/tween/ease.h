#pragma once
// Easing curves of the tween stand-in: each maps the normalised time t of one loop (0..1) to the
// eased fraction of the change. Curves may overshoot (the Back family goes past 1 and below 0).
//
// The default ease of a tween is OutQuad; sequences, punches, shakes and delayed calls default to
// Linear. The Back family uses the overshoot given to SetEase (1.70158 by default).
namespace engine {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased fraction at t (t is not clamped; callers pass 0..1).
float EaseEvaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
