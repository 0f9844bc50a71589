#pragma once
// Vibration: short haptic pulses through the Android vibrator service.
//
// The vibrator is obtained once (lazily, on the first vibration of a World that runs on Android)
// through the engine's Android bridge; newer platforms (level 26+) get one-shot, waveform and
// (29+) predefined effects, older ones the plain timed vibration. IsVibrationOn mirrors the
// player's setting and gates Vibrate(milliseconds). What the class writes to the log depends on
// LogLevel (Disabled by default: nothing).
//
// The bridge is asked anew every time about the vibrator and its amplitude control; only the
// vibrator, the VibrationEffect class, the platform level and the default amplitude are kept.
//
// A failing bridge call never reaches gameplay: it is logged as one error line
// "<message prefix>: <what>" (whatever LogLevel is) and the vibration is skipped. A duration that
// is still negative after 0 became 100 ms vibrates nothing.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Framework {

class Vibration {
public:
    enum class logLevel { Disabled = 0, Info = 1, Warning = 2 };

    // The platform's predefined effects, filled from android.os.VibrationEffect on level 29+.
    struct PredefinedEffect {
        static inline int EFFECT_CLICK = 0;
        static inline int EFFECT_DOUBLE_CLICK = 0;
        static inline int EFFECT_HEAVY_CLICK = 0;
        static inline int EFFECT_TICK = 0;
    };

    static inline bool IsVibrationOn = true;
    static inline logLevel LogLevel = logLevel::Disabled;

    // One pulse; 0 ms means 100 ms. amplitude -1 is the default (full) amplitude.
    static void Vibrate(int64_t milliseconds, int amplitude = -1, bool cancel = false);
    // A waveform (alternating off and on durations); amplitudes, when given, are clamped to 1..255
    // in place. Not gated by IsVibrationOn.
    static void Vibrate(const std::vector<int64_t>& pattern, std::vector<int>* amplitudes = nullptr, int repeat = -1,
                        bool cancel = false);
    static void VibratePredefined(int effectId, bool cancel = false);
    // "10, x, -5" -> {10, 0, 0}: comma-separated numbers, unparsable or negative pieces give 0.
    static std::vector<int64_t> ParsePattern(std::optional<std::string_view> pattern);

    static int GetApiLevel();
    static int GetDefaultAmplitude();
    static bool HasVibrator();
    static bool HasAmplitudeControl();
    static void Cancel();
};

}  // namespace Framework
