/*
 * Simulates the Java side of Android in memory, so code that uses the bridge can run and be
 * checked without a device. Handles hold a shared Instance; calls on them pass through DeviceOf to
 * SimulatedAndroid::Invoke, which journals the call, throws a failure set for it, and then picks
 * the behaviour by class name, argument types and apiLevel. Java errors surface as
 * AndroidJavaException carrying the Java exception's name. The results to inspect are the journal,
 * the vibrations in milliseconds and the actions of started activities.
 */
#include "platform/device/android.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace android_detail {
// The state behind a Java handle, shared by its copies, so disposing one disposes them all. The
// device pointer does not own its target and may be followed only while deviceAlive still locks
// and holds true.
struct Instance {
    SimulatedAndroid* device = nullptr;
    std::weak_ptr<bool> deviceAlive;
    std::string className;
    std::string label;
    bool isClass = false;
    bool disposed = false;
    // Effects: the vibration they stand for; intents: their action.
    int64_t effectMillis = 0;
    std::string action;
};
}  // namespace android_detail

using android_detail::Instance;

namespace {

constexpr const char* kVersionClass = "android.os.Build$VERSION";
constexpr const char* kEffectClass = "android.os.VibrationEffect";
constexpr const char* kIntentClass = "android.content.Intent";

// Gate for making new objects and finding classes: it needs a current World whose platform setting
// is Android, and throws otherwise. Existing handles go through DeviceOf instead.
SimulatedAndroid& Device() {
    World* w = World::CurrentOrNull();
    if (!w) throw AndroidJavaException("no World: the Android bridge is not available");
    auto& d = w->System<SimulatedAndroid>();
    if (!d.Available()) throw AndroidJavaException("not running on Android: the Android bridge is not available");
    return d;
}

// The checks run from null handle to lost device to disposed object, and the raw pointer is
// followed only once all three pass.
SimulatedAndroid& DeviceOf(const std::shared_ptr<Instance>& i) {
    if (!i) throw AndroidJavaException("java.lang.NullPointerException");
    auto alive = i->deviceAlive.lock();
    if (!alive || !*alive) throw AndroidJavaException("the Android bridge of this object is gone");
    if (i->disposed) throw AndroidJavaException("the Java object was disposed");
    return *i->device;
}

template <class A>
std::string JoinArray(const A& a) {
    std::string s = "[";
    for (size_t k = 0; k < a.size(); ++k) s += (k ? ", " : "") + std::to_string(a[k]);
    return s + "]";
}

// Gives the argument text used in journal entries, which Count compares exactly. Texts are quoted,
// objects show their label, and floating-point values get six decimals, so 1.5 becomes 1.500000.
std::string Format(const JavaValue& v) {
    struct V {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(int64_t i) const { return std::to_string(i); }
        std::string operator()(float f) const { return std::to_string(f); }
        std::string operator()(double d) const { return std::to_string(d); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(const std::vector<int64_t>& a) const { return JoinArray(a); }
        std::string operator()(const std::vector<int>& a) const { return JoinArray(a); }
        std::string operator()(const std::shared_ptr<Instance>& o) const { return o ? o->label : "null"; }
    };
    return std::visit(V{}, v);
}

// An int and an int64_t of the same value print alike, so both forms of a 50 ms call read
// vibrator.vibrate(50).
std::string FormatCall(const std::string& target, const std::string& member, const std::vector<JavaValue>& args) {
    std::string s = target + "." + member + "(";
    for (size_t k = 0; k < args.size(); ++k) s += (k ? ", " : "") + Format(args[k]);
    return s + ")";
}

// An int is accepted where Java wants a long, matching Java's widening of arguments. Check this
// before calling LongOf, whose std::get throws on other types.
bool IsLong(const JavaValue& v) { return std::holds_alternative<int64_t>(v) || std::holds_alternative<int>(v); }
int64_t LongOf(const JavaValue& v) {
    if (auto* p = std::get_if<int64_t>(&v)) return *p;
    return std::get<int>(v);
}
bool IsInt(const JavaValue& v) { return std::holds_alternative<int>(v); }
bool IsLongArray(const JavaValue& v) { return std::holds_alternative<std::vector<int64_t>>(v); }
bool IsIntArray(const JavaValue& v) { return std::holds_alternative<std::vector<int>>(v); }
// Null stands both for a value that is no object and for a null object, so callers treat the two
// alike.
std::shared_ptr<Instance> ObjectOf(const JavaValue& v) {
    if (auto* p = std::get_if<std::shared_ptr<Instance>>(&v)) return *p;
    return nullptr;
}

[[noreturn]] void NoSuch(const std::string& what) { throw AndroidJavaException("java.lang.NoSuchMethodError: " + what); }
[[noreturn]] void IllegalArgument(const std::string& what) {
    throw AndroidJavaException("java.lang.IllegalArgumentException: " + what);
}

}  // namespace

// ---- AndroidJavaObject ----

AndroidJavaObject::operator bool() const { return instance_ && !instance_->disposed; }

std::string AndroidJavaObject::Label() const { return instance_ ? instance_->label : std::string(); }

AndroidJavaObject AndroidJavaObject::Construct(const std::string& className, std::vector<JavaValue> args) {
    return AndroidJavaObject(FromInstance{}, Device().New(className, args));
}

JavaValue AndroidJavaObject::Invoke(Kind kind, const std::string& member, std::vector<JavaValue> args) const {
    SimulatedAndroid& d = DeviceOf(instance_);
    return d.Invoke(*instance_, kind, member, args);
}

// Repeated calls do nothing, so the journal entry and the live count change once per object. If
// the device is already gone, the handle is still marked disposed without touching it.
void AndroidJavaObject::Dispose() {
    if (!instance_ || instance_->disposed) return;
    auto alive = instance_->deviceAlive.lock();
    if (alive && *alive) instance_->device->Dispose(*instance_);
    instance_->disposed = true;
}

AndroidJavaClass::AndroidJavaClass(const std::string& className)
    : AndroidJavaObject(FromInstance{}, Device().FindClass(className)) {}

// ---- SimulatedAndroid ----

void SimulatedAndroid::FailOn(const std::string& key, const std::string& message) { failures_[key] = message; }

size_t SimulatedAndroid::Count(const std::string& entry) const {
    return static_cast<size_t>(std::count(journal_.begin(), journal_.end(), entry));
}

size_t SimulatedAndroid::CountPrefix(const std::string& prefix) const {
    // Searching backwards from position 0 can match only at the start of the entry, which makes
    // this a prefix test.
    return static_cast<size_t>(std::count_if(journal_.begin(), journal_.end(),
                                             [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
}

bool SimulatedAndroid::Available() const { return world_.settings().platform == RuntimePlatform::Android; }

std::shared_ptr<Instance> SimulatedAndroid::Make(std::string className, std::string label, bool isClass) {
    auto i = std::make_shared<Instance>();
    i->device = this;
    i->deviceAlive = alive_;
    i->className = std::move(className);
    i->label = std::move(label);
    i->isClass = isClass;
    // Counts classes as well as objects; Dispose takes the same one off again.
    ++live_;
    return i;
}

// The entry is stored before the failure is thrown, so a failed call can still be counted. The key
// has no arguments: a failure set on vibrator.vibrate hits each overload, and it stays in force
// for later calls.
void SimulatedAndroid::Record(const std::string& key, const std::string& entry) {
    journal_.push_back(entry);
    auto it = failures_.find(key);
    if (it != failures_.end()) throw AndroidJavaException(it->second);
}

// The effect class exists from API level 26 on; below that, looking it up fails as on an old
// phone. The lookup itself is not journaled, and the class name doubles as the label in later
// entries.
std::shared_ptr<Instance> SimulatedAndroid::FindClass(const std::string& className) {
    bool known = className == kVersionClass || className == kAndroidPlayerClass || className == kIntentClass ||
                 (className == kEffectClass && apiLevel >= 26);
    if (!known) throw AndroidJavaException("java.lang.ClassNotFoundException: " + className);
    return Make(className, className, true);
}

std::shared_ptr<Instance> SimulatedAndroid::New(const std::string& className, const std::vector<JavaValue>& args) {
    std::string entry = "new " + className + "(";
    for (size_t k = 0; k < args.size(); ++k) entry += (k ? ", " : "") + Format(args[k]);
    entry += ")";
    // Runs before the constructor is matched, so an attempt that ends in NoSuchMethodError is in
    // the journal too.
    Record("new " + className, entry);
    if (className == kIntentClass && args.size() == 1 && std::holds_alternative<std::string>(args[0])) {
        auto i = Make(className, "intent", false);
        i->action = std::get<std::string>(args[0]);
        return i;
    }
    throw AndroidJavaException("java.lang.NoSuchMethodError: no constructor " + entry);
}

void SimulatedAndroid::Dispose(Instance& self) {
    journal_.push_back(self.label + ".dispose()");
    --live_;
}

// Answers a call in three steps: journal it, check that its kind suits the handle, then match
// class, member and arguments. A Java null or void result is std::monostate, and a call that
// matches nothing ends in NoSuch.
JavaValue SimulatedAndroid::Invoke(Instance& self, AndroidJavaObject::Kind kind, const std::string& member,
                                   const std::vector<JavaValue>& args) {
    using Kind = AndroidJavaObject::Kind;
    const std::string key = self.label + "." + member;
    // A static field read is journaled by its bare name, without parentheses, which tells it apart
    // from a method call.
    if (kind == Kind::GetStatic) Record(key, key);
    else Record(key, FormatCall(self.label, member, args));
    const std::string call = FormatCall(self.label, member, args);

    // Class handles take static calls and field reads, object handles take instance calls; a mix
    // of the two is refused as a missing method.
    if (self.isClass != (kind != Kind::Call)) NoSuch(call);

    if (self.className == kVersionClass) {
        if (kind == Kind::GetStatic && member == "SDK_INT") return apiLevel;
        NoSuch(call);
    }
    if (self.className == kAndroidPlayerClass) {
        if (kind == Kind::GetStatic && member == "currentActivity") {
            // Without an activity the field reads as Java null, not as an error, so callers have
            // to test the result.
            if (!hasActivity) return std::monostate{};
            return Make("android.app.Activity", "activity", false);
        }
        NoSuch(call);
    }
    if (self.className == kEffectClass) {
        if (kind == Kind::GetStatic) {
            if (member == "DEFAULT_AMPLITUDE") return DEFAULT_AMPLITUDE;
            // The predefined effects appear at API level 29; below it these names fall through to
            // NoSuchFieldError.
            if (apiLevel >= 29) {
                if (member == "EFFECT_CLICK") return EFFECT_CLICK;
                if (member == "EFFECT_DOUBLE_CLICK") return EFFECT_DOUBLE_CLICK;
                if (member == "EFFECT_TICK") return EFFECT_TICK;
                if (member == "EFFECT_HEAVY_CLICK") return EFFECT_HEAVY_CLICK;
            }
            throw AndroidJavaException("java.lang.NoSuchFieldError: " + key);
        }
        if (member == "createOneShot" && args.size() == 2 && IsLong(args[0]) && IsInt(args[1])) {
            int64_t ms = LongOf(args[0]);
            int amp = std::get<int>(args[1]);
            if (ms <= 0) IllegalArgument("Timing must be positive: " + std::to_string(ms));
            // -1 is DEFAULT_AMPLITUDE and is let through. Zero is refused here, although a
            // waveform accepts it as silence.
            if (amp != -1 && (amp < 1 || amp > 255)) IllegalArgument("Amplitude must be 1..255 or DEFAULT_AMPLITUDE");
            auto e = Make("android.os.VibrationEffect", "effect", false);
            e->effectMillis = ms;
            return e;
        }
        // Two forms share this branch: timings and repeat, or timings, amplitudes and repeat. The
        // repeat index is last in both, hence args.back().
        if (member == "createWaveform" && (args.size() == 2 || args.size() == 3) && IsLongArray(args[0]) &&
            IsInt(args.back()) && (args.size() == 2 || IsIntArray(args[1]))) {
            const auto& timings = std::get<std::vector<int64_t>>(args[0]);
            int repeat = std::get<int>(args.back());
            // -1 means no repeat. The cast to int matters: compared with an unsigned size, -1
            // would become huge and be refused. With empty timings only -1 passes.
            if (repeat < -1 || repeat >= static_cast<int>(timings.size())) IllegalArgument("repeat index out of range");
            int64_t on = 0;
            for (size_t k = 0; k < timings.size(); ++k) {
                if (timings[k] < 0) IllegalArgument("timings must be non-negative");
                // Without amplitudes the timings alternate off and on, beginning with off: 0, 50,
                // 100, 50 gives 100 ms on. The three-argument form adds nothing here and is summed
                // from its amplitudes below.
                if (args.size() == 2 ? (k % 2 == 1) : false) on += timings[k];
            }
            if (args.size() == 3) {
                const auto& amps = std::get<std::vector<int>>(args[1]);
                if (amps.size() != timings.size()) IllegalArgument("timing and amplitude arrays must be of equal length");
                for (size_t k = 0; k < amps.size(); ++k) {
                    if (amps[k] != -1 && (amps[k] < 0 || amps[k] > 255)) IllegalArgument("amplitudes must be 0..255");
                    // Each step with a non-zero amplitude counts as on, the default -1 included:
                    // timings 100, 50, 200 with amplitudes 0, 128, 255 give 250 ms.
                    if (amps[k] != 0) on += timings[k];
                }
            }
            auto e = Make("android.os.VibrationEffect", "effect", false);
            e->effectMillis = on;
            return e;
        }
        if (member == "createPredefined" && args.size() == 1 && IsInt(args[0]) && apiLevel >= 29) {
            auto e = Make("android.os.VibrationEffect", "effect", false);
            // A predefined effect carries no duration of its own, so playing it shows up as a
            // vibration of 0 ms.
            e->effectMillis = 0;
            return e;
        }
        NoSuch(call);
    }
    if (self.className == "android.app.Activity") {
        // An unknown service name and a missing vibrator service both give Java null.
        if (member == "getSystemService" && args.size() == 1 && std::holds_alternative<std::string>(args[0])) {
            if (std::get<std::string>(args[0]) == "vibrator" && hasVibratorService)
                return Make("android.os.Vibrator", "vibrator", false);
            return std::monostate{};
        }
        if (member == "startActivity" && args.size() == 1) {
            auto intent = ObjectOf(args[0]);
            // Checked before the action is stored, so startedActivities_ holds only actions of
            // live intents.
            if (!intent || intent->disposed || intent->className != kIntentClass)
                IllegalArgument("startActivity needs an Intent");
            startedActivities_.push_back(intent->action);
            return std::monostate{};
        }
        NoSuch(call);
    }
    if (self.className == "android.os.Vibrator") {
        if (member == "hasVibrator" && args.empty()) return hasVibrator;
        if (member == "hasAmplitudeControl" && args.empty() && apiLevel >= 26) return hasAmplitudeControl;
        if (member == "cancel" && args.empty()) return std::monostate{};
        if (member == "vibrate") {
            // A null effect does not match this overload and ends in NoSuch, as does an effect
            // below API level 26.
            if (args.size() == 1 && ObjectOf(args[0]) && apiLevel >= 26) {
                auto effect = ObjectOf(args[0]);
                if (effect->disposed || effect->className != kEffectClass) IllegalArgument("vibrate needs a VibrationEffect");
                // On a device without a vibrator the call succeeds and is journaled, but no
                // vibration is added. The other overloads do the same.
                if (hasVibrator) vibrations_.push_back(effect->effectMillis);
                return std::monostate{};
            }
            if (args.size() == 1 && IsLong(args[0])) {
                // Zero or less is accepted quietly and adds no vibration, whereas createOneShot
                // throws for it.
                if (hasVibrator && LongOf(args[0]) > 0) vibrations_.push_back(LongOf(args[0]));
                return std::monostate{};
            }
            if (args.size() == 2 && IsLongArray(args[0]) && IsInt(args[1])) {
                const auto& p = std::get<std::vector<int64_t>>(args[0]);
                int repeat = std::get<int>(args[1]);
                if (repeat < -1 || repeat >= static_cast<int>(p.size())) throw AndroidJavaException("java.lang.ArrayIndexOutOfBoundsException");
                int64_t on = 0;
                // Odd positions are the on times, and a negative one counts as zero: 0, 40, 60, -5
                // gives 40. A repeating pattern is still added once, as the sum of a single pass.
                for (size_t k = 1; k < p.size(); k += 2) on += std::max<int64_t>(0, p[k]);
                if (hasVibrator) vibrations_.push_back(on);
                return std::monostate{};
            }
        }
        NoSuch(call);
    }
    if (self.className == kIntentClass) NoSuch(call);
    NoSuch(call);
}

}  // namespace engine
