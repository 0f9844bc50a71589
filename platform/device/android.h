#pragma once
// The bridge to Android platform objects, simulated.
//
// Game code reaches Android the way it would on a phone: AndroidJavaClass for a class (static
// fields and methods), AndroidJavaObject for an instance (methods), Dispose() to release a bridge
// object as soon as it is no longer needed. Behind it stands SimulatedAndroid, the World's
// simulated device, which tests configure (platform level, activity, vibrator, amplitude control,
// the VibrationEffect constants), which can be scripted to fail any call (the bridge then throws
// AndroidJavaException, as the real one does), and which keeps a journal of every call as text:
//
//     android.os.Build$VERSION.SDK_INT
//     engine.player.EnginePlayer.currentActivity
//     activity.getSystemService("vibrator")
//     vibrator.hasVibrator()
//     android.os.VibrationEffect.createOneShot(100, 255)
//     vibrator.vibrate(effect)
//     effect.dispose()
//
// Only the classes and members the game uses are answered; any other is an AndroidJavaException
// ("no such class/method"). When the World's platform is not Android there is no bridge: every
// use throws.
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine/world.h"

namespace engine {

// What the bridge throws: a failed or unknown call, a scripted failure, or no bridge at all.
class AndroidJavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The engine's player class on the Android side; its static field "currentActivity" is the activity.
inline constexpr const char* kAndroidPlayerClass = "engine.player.EnginePlayer";

namespace android_detail {
struct Instance;  // a simulated Java object or class
}

class AndroidJavaObject;

// A value passed to or returned by the bridge.
using JavaValue = std::variant<std::monostate, bool, int, int64_t, float, double, std::string,
                               std::vector<int64_t>, std::vector<int>, std::shared_ptr<android_detail::Instance>>;

class AndroidJavaObject {
public:
    AndroidJavaObject() = default;
    // Constructs a new Java object of the class with constructor arguments.
    template <class... Args>
    explicit AndroidJavaObject(const std::string& className, Args&&... args)
        : AndroidJavaObject(Construct(className, {ToValue(std::forward<Args>(args))...})) {}
    virtual ~AndroidJavaObject() = default;
    AndroidJavaObject(const AndroidJavaObject&) = default;
    AndroidJavaObject& operator=(const AndroidJavaObject&) = default;
    AndroidJavaObject(AndroidJavaObject&&) = default;
    AndroidJavaObject& operator=(AndroidJavaObject&&) = default;

    // False for a null Java reference (or one already disposed).
    explicit operator bool() const;
    bool IsNull() const { return !static_cast<bool>(*this); }

    template <class T>
    T GetStatic(const std::string& field) const { return As<T>(Invoke(Kind::GetStatic, field, {})); }
    template <class T = void, class... Args>
    T CallStatic(const std::string& method, Args&&... args) const {
        return As<T>(Invoke(Kind::CallStatic, method, {ToValue(std::forward<Args>(args))...}));
    }
    template <class T = void, class... Args>
    T Call(const std::string& method, Args&&... args) const {
        return As<T>(Invoke(Kind::Call, method, {ToValue(std::forward<Args>(args))...}));
    }
    // Releases the Java reference (journaled as "<label>.dispose()"). Later uses throw.
    void Dispose();

    // The label used in the journal ("vibrator", "effect", or the class name), empty for null.
    std::string Label() const;

    enum class Kind { GetStatic, CallStatic, Call };

protected:
    struct FromInstance {};
    AndroidJavaObject(FromInstance, std::shared_ptr<android_detail::Instance> i) : instance_(std::move(i)) {}
    static AndroidJavaObject Construct(const std::string& className, std::vector<JavaValue> args);
    JavaValue Invoke(Kind kind, const std::string& member, std::vector<JavaValue> args) const;

    template <class A>
    static JavaValue ToValue(A&& a) {
        using D = std::decay_t<A>;
        if constexpr (std::is_base_of_v<AndroidJavaObject, D>) return JavaValue(a.instance_);
        else if constexpr (std::is_same_v<D, bool>) return JavaValue(static_cast<bool>(a));
        else if constexpr (std::is_same_v<D, int>) return JavaValue(static_cast<int>(a));
        else if constexpr (std::is_same_v<D, long> || std::is_same_v<D, long long>) return JavaValue(static_cast<int64_t>(a));
        else if constexpr (std::is_same_v<D, float>) return JavaValue(static_cast<float>(a));
        else if constexpr (std::is_same_v<D, double>) return JavaValue(static_cast<double>(a));
        else if constexpr (std::is_convertible_v<D, std::string>) return JavaValue(std::string(a));
        else if constexpr (std::is_same_v<D, std::vector<int64_t>> || std::is_same_v<D, std::vector<int>>) return JavaValue(a);
        else static_assert(sizeof(D) == 0, "type not passable through the Android bridge");
    }

    template <class T>
    static T As(const JavaValue& v) {
        if constexpr (std::is_void_v<T>) {
            return;
        } else if constexpr (std::is_same_v<T, AndroidJavaObject>) {
            if (std::holds_alternative<std::monostate>(v)) return T();
            if (auto* p = std::get_if<std::shared_ptr<android_detail::Instance>>(&v)) return T(FromInstance{}, *p);
            throw AndroidJavaException("the Java value is not an object");
        } else if constexpr (std::is_same_v<T, int64_t>) {
            if (auto* p = std::get_if<int64_t>(&v)) return *p;
            if (auto* p = std::get_if<int>(&v)) return *p;
            throw AndroidJavaException("the Java value is not a long");
        } else {
            if (auto* p = std::get_if<T>(&v)) return *p;
            throw AndroidJavaException("the Java value is not of the requested type");
        }
    }

    std::shared_ptr<android_detail::Instance> instance_;
};

// A Java class: its static fields and methods.
class AndroidJavaClass : public AndroidJavaObject {
public:
    AndroidJavaClass() = default;
    explicit AndroidJavaClass(const std::string& className);
};

// The simulated Android device of a World (World::System<SimulatedAndroid>()).
class SimulatedAndroid : public WorldSystem {
public:
    explicit SimulatedAndroid(World& world) : world_(world) {}
    ~SimulatedAndroid() override { *alive_ = false; }

    // ---- The device, as tests configure it ----
    int apiLevel = 30;               // android.os.Build$VERSION.SDK_INT
    bool hasActivity = true;         // the player class's currentActivity is set
    bool hasVibratorService = true;  // getSystemService("vibrator") answers an object
    bool hasVibrator = true;         // vibrator.hasVibrator()
    bool hasAmplitudeControl = true; // vibrator.hasAmplitudeControl()
    // The VibrationEffect constants (level 26+; the EFFECT_ ones from level 29).
    int DEFAULT_AMPLITUDE = -1;
    int EFFECT_CLICK = 0;
    int EFFECT_DOUBLE_CLICK = 1;
    int EFFECT_TICK = 2;
    int EFFECT_HEAVY_CLICK = 5;

    // Makes every call whose journal key ("vibrator.vibrate", "android.os.Build$VERSION.SDK_INT",
    // "new android.content.Intent") matches throw AndroidJavaException(message). The call is
    // journaled before it throws.
    void FailOn(const std::string& key, const std::string& message = "scripted failure");
    void ClearFailures() { failures_.clear(); }

    // ---- What the game did ----
    const std::vector<std::string>& Journal() const { return journal_; }
    size_t Count(const std::string& entry) const;
    // Entries starting with a prefix ("vibrator.vibrate(").
    size_t CountPrefix(const std::string& prefix) const;
    void ClearJournal() { journal_.clear(); }
    // Bridge objects handed out and not yet disposed.
    int LiveObjects() const { return live_; }
    // Every vibration the vibrator carried out, in milliseconds (a waveform's "on" segments summed).
    const std::vector<int64_t>& Vibrations() const { return vibrations_; }
    // Every activity started, by the intent's action.
    const std::vector<std::string>& StartedActivities() const { return startedActivities_; }

    // Whether the bridge exists (the World runs on Android).
    bool Available() const;

    // ---- Used by the bridge objects ----
    std::shared_ptr<android_detail::Instance> FindClass(const std::string& className);
    std::shared_ptr<android_detail::Instance> New(const std::string& className, const std::vector<JavaValue>& args);
    JavaValue Invoke(android_detail::Instance& self, AndroidJavaObject::Kind kind, const std::string& member,
                     const std::vector<JavaValue>& args);
    void Dispose(android_detail::Instance& self);

private:
    std::shared_ptr<android_detail::Instance> Make(std::string className, std::string label, bool isClass);
    void Record(const std::string& key, const std::string& entry);
    World& world_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<std::string> journal_;
    std::map<std::string, std::string> failures_;
    std::vector<int64_t> vibrations_;
    std::vector<std::string> startedActivities_;
    int live_ = 0;
};

}  // namespace engine
