/*
 * Sends vibrations to the Android vibrator service, choosing the call by platform level. The three
 * vibrate methods share one path: Initialize fills the current World's VibrationState, Initialized
 * and HasVibratorUnchecked turn away a device that can't vibrate, and then an effect or a legacy
 * call goes to the vibrator. The helpers named Unchecked let bridge exceptions through, and the
 * public methods catch and log them. The query methods read the state without initializing it.
 */
#include "src/framework/Vibration/Vibration.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "platform/device/android.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "src/framework/Helper/EnumHelper.h"

namespace Framework {

namespace {

// What Vibration keeps about the device of one World (a World is one run of the game).
struct VibrationState : engine::WorldSystem {
    explicit VibrationState(engine::World&) {}
    engine::AndroidJavaObject vibrator;
    engine::AndroidJavaClass vibrationEffectClass;
    int defaultAmplitude = 255;
    // Level 1 fails both Supports checks, so nothing newer is tried before the real level is
    // known.
    int ApiLevel = 1;
    bool isInitialized = false;
};

VibrationState* State() {
    engine::World* w = engine::World::CurrentOrNull();
    // Null without a current World, so callers must test the result before using it.
    return w ? &w->System<VibrationState>() : nullptr;
}

bool IsAndroid() {
    engine::World* w = engine::World::CurrentOrNull();
    return w && w->settings().platform == engine::RuntimePlatform::Android;
}

// VibrationEffect exists from level 26; before that the service takes plain durations and
// patterns.
bool SupportsEffects(const VibrationState& s) { return s.ApiLevel > 25; }
bool SupportsPredefined(const VibrationState& s) { return s.ApiLevel > 28; }

void LogInfo(const std::string& text) {
    // Warning is the most verbose level: it lets info lines through as well, while Info hides
    // warnings.
    if (Vibration::LogLevel == Vibration::logLevel::Info || Vibration::LogLevel == Vibration::logLevel::Warning)
        engine::Debug::Log(text);
}
void LogWarning(const std::string& text) {
    if (Vibration::LogLevel == Vibration::logLevel::Warning) engine::Debug::LogWarning(text);
}
void LogBridgeFailure(const std::string& prefix, const std::exception& e) {
    engine::Debug::LogError(prefix + ": " + e.what());
}

const char* Flag(bool b) { return b ? "True" : "False"; }

std::string OneShotPrefix(int64_t ms, int amplitude, bool cancel) {
    return "Vibrate (" + std::to_string(ms) + ", " + std::to_string(amplitude) + ", " + Flag(cancel) + ")";
}

template <class T>
std::string Join(const std::vector<T>* values) {
    if (!values) return "null";
    std::string s;
    for (size_t i = 0; i < values->size(); ++i) s += (i ? ", " : "") + std::to_string((*values)[i]);
    return s;
}

std::string WaveformPrefix(const std::vector<int64_t>& pattern, const std::vector<int>* amplitudes, int repeat, bool cancel) {
    return "Vibrate ((" + Join(&pattern) + "), (" + Join(amplitudes) + "), " + std::to_string(repeat) + ", " + Flag(cancel) + ")";
}

// Releases a temporary bridge object when the scope ends, also when a call threw.
struct DisposeAtExit {
    engine::AndroidJavaObject& o;
    ~DisposeAtExit() { o.Dispose(); }
};

// Obtains the vibrator once per World. A bridge failure leaves nothing half-kept (the objects
// obtained so far are released) and the next vibration tries again.
void Initialize() {
    VibrationState* s = State();
    // Returns without an error when there is no World or it doesn't run on Android; callers learn
    // of it from Initialized().
    if (!s || s->isInitialized) return;
    if (!IsAndroid()) return;

    engine::AndroidJavaObject vibrator;
    engine::AndroidJavaClass effectClass;
    bool committed = false;
    // Declared after the two objects and so destroyed before them. It holds committed by reference
    // to see its value at scope exit, whether by the normal end or a throw.
    struct Rollback {
        engine::AndroidJavaObject& a;
        engine::AndroidJavaObject& b;
        const bool& committed;
        ~Rollback() {
            if (!committed) {
                a.Dispose();
                b.Dispose();
            }
        }
    } rollback{vibrator, effectClass, committed};

    int apiLevel = 1;
    {
        // The version class is needed for a single read, so this scope releases it before the
        // activity is fetched.
        engine::AndroidJavaClass version("android.os.Build$VERSION");
        DisposeAtExit release{version};
        apiLevel = version.GetStatic<int>("SDK_INT");
    }
    engine::AndroidJavaObject activity;
    {
        engine::AndroidJavaClass player(engine::kAndroidPlayerClass);
        DisposeAtExit release{player};
        activity = player.GetStatic<engine::AndroidJavaObject>("currentActivity");
    }
    // The activity is needed until getSystemService has returned; it is released on leaving
    // Initialize, whether or not the commit was reached.
    DisposeAtExit releaseActivity{activity};

    int defaultAmplitude = s->defaultAmplitude;
    bool predefined = false;
    int click = 0, doubleClick = 0, heavyClick = 0, tick = 0;
    // Without an activity the vibrator stays empty; the commit still happens, and
    // HasVibratorUnchecked then returns false.
    if (activity) {
        vibrator = activity.Call<engine::AndroidJavaObject>("getSystemService", "vibrator");
        if (apiLevel > 25) {
            effectClass = engine::AndroidJavaClass("android.os.VibrationEffect");
            defaultAmplitude = std::clamp(effectClass.GetStatic<int>("DEFAULT_AMPLITUDE"), 1, 255);
        }
        if (apiLevel > 28) {
            click = effectClass.GetStatic<int>("EFFECT_CLICK");
            doubleClick = effectClass.GetStatic<int>("EFFECT_DOUBLE_CLICK");
            heavyClick = effectClass.GetStatic<int>("EFFECT_HEAVY_CLICK");
            tick = effectClass.GetStatic<int>("EFFECT_TICK");
            predefined = true;
        }
    }

    // All bridge reads are done by now, so a throw above leaves the state and the effect ids as
    // they were.
    s->ApiLevel = apiLevel;
    s->vibrator = vibrator;
    s->vibrationEffectClass = effectClass;
    s->defaultAmplitude = defaultAmplitude;
    // These ids are static and so outlive the World, unlike the rest of the state; below level 29
    // they keep their values.
    if (predefined) {
        Vibration::PredefinedEffect::EFFECT_CLICK = click;
        Vibration::PredefinedEffect::EFFECT_DOUBLE_CLICK = doubleClick;
        Vibration::PredefinedEffect::EFFECT_HEAVY_CLICK = heavyClick;
        Vibration::PredefinedEffect::EFFECT_TICK = tick;
    }
    // Has to be set before the scope ends, or Rollback would dispose the objects just stored in
    // the state.
    committed = true;
    LogInfo("Vibration component initialized");
    s->isInitialized = true;
}

bool Initialized() {
    VibrationState* s = State();
    return s && s->isInitialized;
}

bool HasVibratorUnchecked() {
    VibrationState* s = State();
    if (!s || !s->vibrator) return false;
    return s->vibrator.Call<bool>("hasVibrator");
}

bool HasAmplitudeControlUnchecked() {
    VibrationState* s = State();
    // HasVibratorUnchecked goes first because it rules out a null s before SupportsEffects reads
    // it. Levels up to 25 answer false without asking the bridge about amplitude control.
    if (!HasVibratorUnchecked() || !SupportsEffects(*s)) return false;
    return s->vibrator.Call<bool>("hasAmplitudeControl");
}

void CancelUnchecked() {
    if (!HasVibratorUnchecked()) return;
    State()->vibrator.Call("cancel");
    LogInfo("Cancel (): Called");
}

}  // namespace

void Vibration::Vibrate(int64_t milliseconds, int amplitude, bool cancel) {
    if (!IsVibrationOn) return;
    // Done before the prefix is built, so log lines show the 100 ms actually used.
    if (milliseconds == 0) milliseconds = 100;
    // Lives outside the try so that the catch can log it, and is rebuilt below as amplitude
    // changes.
    std::string prefix = OneShotPrefix(milliseconds, amplitude, cancel);
    if (milliseconds < 0) {
        LogWarning(prefix + ": Negative duration, nothing vibrated");
        return;
    }
    try {
        Initialize();
        if (!Initialized()) {
            LogWarning(prefix + ": Not initialized");
            return;
        }
        if (!HasVibratorUnchecked()) {
            LogWarning(prefix + ": Device doesn't have Vibrator");
            return;
        }
        // Comes after the checks, so a call rejected above leaves a running vibration going.
        if (cancel) CancelUnchecked();
        VibrationState& s = *State();
        if (SupportsEffects(s)) {
            // The default -1 becomes 255 here, as does 300, and so brings no warning below; 0
            // passes through and is replaced by the default amplitude.
            if (amplitude < 0 || amplitude > 255) amplitude = 255;
            prefix = OneShotPrefix(milliseconds, amplitude, cancel);
            if (amplitude != 255 && !HasAmplitudeControlUnchecked())
                LogWarning(prefix + ": Device doesn't have Amplitude Control, but Amplitude was set");
            if (amplitude == 0) amplitude = s.defaultAmplitude;
            // Without amplitude control the requested strength gives way to 255: 80 is warned
            // about above and then sent as 255.
            if (!HasAmplitudeControlUnchecked()) amplitude = 255;
            prefix = OneShotPrefix(milliseconds, amplitude, cancel);
            engine::AndroidJavaObject effect =
                s.vibrationEffectClass.CallStatic<engine::AndroidJavaObject>("createOneShot", milliseconds, amplitude);
            {
                DisposeAtExit release{effect};
                s.vibrator.Call("vibrate", effect);
            }
            LogInfo(prefix + ": Effect called");
        } else {
            // The legacy call takes the duration alone, so amplitude has no effect up to level 25.
            s.vibrator.Call("vibrate", milliseconds);
            LogInfo(prefix + ": Legacy called");
        }
    } catch (const std::exception& e) {
        LogBridgeFailure(prefix, e);
    }
}

void Vibration::Vibrate(const std::vector<int64_t>& pattern, std::vector<int>* amplitudes, int repeat, bool cancel) {
    std::string prefix = WaveformPrefix(pattern, amplitudes, repeat, cancel);
    try {
        Initialize();
        if (!Initialized()) {
            LogWarning(prefix + ": Not initialized");
            return;
        }
        if (!HasVibratorUnchecked()) {
            LogWarning(prefix + ": Device doesn't have Vibrator");
            return;
        }
        // A mismatch drops the amplitudes and leaves the caller's list unclamped: three durations
        // with two amplitudes play as a plain pattern.
        if (amplitudes && amplitudes->size() != pattern.size()) {
            LogWarning(prefix + ": Length of Amplitudes array is not equal to Pattern array. Amplitudes will be ignored.");
            amplitudes = nullptr;
        } else if (amplitudes) {
            for (int& a : *amplitudes) a = std::clamp(a, 1, 255);
        }
        prefix = WaveformPrefix(pattern, amplitudes, repeat, cancel);
        if (cancel) CancelUnchecked();
        VibrationState& s = *State();
        if (SupportsEffects(s)) {
            if (amplitudes && !HasAmplitudeControlUnchecked()) {
                LogWarning(prefix + ": Device doesn't have Amplitude Control, but Amplitudes was set");
                // Clears the local pointer alone; the caller's list keeps its clamped values.
                amplitudes = nullptr;
                prefix = WaveformPrefix(pattern, amplitudes, repeat, cancel);
            }
            engine::AndroidJavaObject effect =
                amplitudes ? s.vibrationEffectClass.CallStatic<engine::AndroidJavaObject>("createWaveform", pattern, *amplitudes, repeat)
                           : s.vibrationEffectClass.CallStatic<engine::AndroidJavaObject>("createWaveform", pattern, repeat);
            {
                DisposeAtExit release{effect};
                s.vibrator.Call("vibrate", effect);
            }
            LogInfo(prefix + (amplitudes ? ": Effect with amplitudes called" : ": Effect called"));
        } else {
            s.vibrator.Call("vibrate", pattern, repeat);
            LogInfo(prefix + ": Legacy called");
        }
    } catch (const std::exception& e) {
        LogBridgeFailure(prefix, e);
    }
}

void Vibration::VibratePredefined(int effectId, bool cancel) {
    // IsVibrationOn is not consulted here, so a caller that wants the player's setting respected
    // must test it first.
    const std::string prefix = "VibratePredefined (" + std::to_string(effectId) + ")";
    try {
        Initialize();
        if (!Initialized()) {
            LogWarning(prefix + ": Not initialized");
            return;
        }
        if (!HasVibratorUnchecked()) {
            LogWarning(prefix + ": Device doesn't have Vibrator");
            return;
        }
        VibrationState& s = *State();
        // Checked before cancelling, so on an older device a running vibration goes on.
        if (!SupportsPredefined(s)) {
            LogWarning(prefix + ": Device doesn't support Predefined Effects (Api Level >= 29)");
            return;
        }
        if (cancel) CancelUnchecked();
        engine::AndroidJavaObject effect = s.vibrationEffectClass.CallStatic<engine::AndroidJavaObject>("createPredefined", effectId);
        {
            DisposeAtExit release{effect};
            s.vibrator.Call("vibrate", effect);
        }
        LogInfo(prefix + ": Predefined effect called");
    } catch (const std::exception& e) {
        LogBridgeFailure(prefix, e);
    }
}

std::vector<int64_t> Vibration::ParsePattern(std::optional<std::string_view> pattern) {
    std::vector<int64_t> out;
    // No pattern gives an empty list, whereas an empty string still yields one element, because
    // the loop pushes before it tests for the end.
    if (!pattern) return out;
    std::string_view text = detail::TrimBlanks(*pattern);
    size_t start = 0;
    while (true) {
        size_t comma = text.find(',', start);
        std::string_view piece = detail::TrimBlanks(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        auto value = detail::ParseDecimal(piece);
        int64_t v = 0;
        // Values outside the 32-bit range become 0, not the nearest limit: "3000000000, 20" gives
        // {0, 20}.
        if (value && *value >= std::numeric_limits<int32_t>::min() && *value <= std::numeric_limits<int32_t>::max())
            v = std::max<int64_t>(0, *value);
        out.push_back(v);
        if (comma == std::string_view::npos) break;
        // After a trailing comma start equals the text's length, which substr accepts, so one more
        // piece is read: "10," gives two elements.
        start = comma + 1;
    }
    return out;
}

int Vibration::GetApiLevel() {
    VibrationState* s = State();
    // A result of 1 can also mean that no vibration has initialized this World yet.
    return s ? s->ApiLevel : 1;
}

int Vibration::GetDefaultAmplitude() {
    VibrationState* s = State();
    return s ? s->defaultAmplitude : 255;
}

bool Vibration::HasVibrator() {
    try {
        // False until a vibration call has initialized the World, even on a phone with a vibrator.
        return HasVibratorUnchecked();
    } catch (const std::exception& e) {
        LogBridgeFailure("HasVibrator ()", e);
        return false;
    }
}

bool Vibration::HasAmplitudeControl() {
    try {
        return HasAmplitudeControlUnchecked();
    } catch (const std::exception& e) {
        LogBridgeFailure("HasAmplitudeControl ()", e);
        return false;
    }
}

void Vibration::Cancel() {
    try {
        CancelUnchecked();
    } catch (const std::exception& e) {
        LogBridgeFailure("Cancel ()", e);
    }
}

}  // namespace Framework
