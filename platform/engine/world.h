#pragma once
// The World: scenes, stored templates, asset references, simulated time, settings of the device,
// the frame loop and the per-world systems of the other stand-ins (tweens, skeletons, physics...).
//
// Frame order of Step(dt):
//   0. work posted with PostToMainThread
//   1. start pass (Start of every component enabled on an active object that has not started)
//   2. the simulated pointer is updated, then the Input systems (which send pointer handlers)
//   3. fixed steps (FixedUpdate every 0.02 s of game time, from an accumulator; during each one
//      deltaTime() is 0.02 and the FixedStep systems run after the FixedUpdate pass)
//   4. Update
//   5. routines, 6. tasks (scene loads and instantiations by asset reference complete first, so a
//      task awaiting one resumes in the same pass), 7. tweens, 8. skeletons and their events,
//   9. trigger notifications
//   10. LateUpdate, 11. end-of-frame waits, then EndOfFrame systems, 12. deferred destruction
// Within a pass: scenes in load order, roots in order, parents before children, components in
// their order on the object; components added or objects created during a pass join the next one.
// A wait begun in frame N is first tested in frame N+1, whatever its length.
// Time: game time is real time scaled by timeScale (which may be 0). Nothing reads the wall clock.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/object.h"

namespace engine {

// Per-world state of a stand-in (tweens, physics...), created on first use by World::System<T>().
// A system takes part in the frame at its phase.
enum class FramePhase {
    Input,        // before pointer handlers: the simulated pointer and the UI event system
    Tweens,       // after tasks
    Skeletons,    // after tweens
    Triggers,     // after skeletons
    EndOfFrame,   // after LateUpdate, before deferred destruction
    FixedStep,    // after the FixedUpdate pass of each fixed step
};
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void OnPhase(FramePhase /*phase*/) {}
    // Called when any object is really destroyed (after OnDestroy), so systems can drop state.
    virtual void OnObjectDestroyed(Object& /*o*/) {}
    // Called once on application quit, after every component's OnApplicationQuit (so a system
    // that persists state, like the preference store, writes what the components left in it).
    virtual void OnApplicationQuit() {}
};

enum class LoadSceneMode { Single, Additive };
enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };
enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer, Editor };

// Settings of the simulated device and build. Tests and the executable change them freely.
struct WorldSettings {
    std::string persistentDataPath = "pelmora-data";
    std::string deviceUniqueIdentifier = "sim-device-0001";
    NetworkReachability internetReachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    int screenWidth = 1080;
    int screenHeight = 1920;
    float screenDpi = 420;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    Rect safeArea{0, 0, 1080, 1920};
    RuntimePlatform platform = RuntimePlatform::Android;
    bool isEditor = false;
    int targetFrameRate = -1;
    int vSyncCount = 1;
    bool multiTouchEnabled = true;
    uint64_t randomSeed = 12345;
    // Local date and time at real time 0, as seconds since 1970-01-01 00:00:00 (local).
    int64_t startLocalTime = 1798761600;  // 2027-01-01 00:00:00
    int utcOffsetSeconds = 0;
    // Frames an asynchronous scene load takes before it reaches 0.9 (or completes).
    int sceneLoadFrames = 2;
};

// Handle of an asynchronous scene load or unload.
class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    // While false, a load parks at progress 0.9 and its scene is not activated.
    bool allowSceneActivation = true;
    // Called once when the operation completes (at once if it already has).
    void OnCompleted(std::function<void()> cb);

private:
    friend class World;
    friend struct detail::EngineCore;
    float progress_ = 0;
    bool isDone_ = false;
    int framesLeft_ = 0;
    std::vector<std::function<void()>> completed_;
};

// A loaded scene: its name and its root objects, in hierarchy order.
class Scene {
public:
    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    friend struct detail::EngineCore;
    std::string name_;
    bool loaded_ = false;
    std::vector<GameObject*> roots_;
};

// Names a stored template that can be instantiated asynchronously (an asset reference).
// (It has constructors rather than being an aggregate: g++ 12 destroys a brace-initialised
// aggregate temporary twice when it is written inside a co_await expression.)
struct AssetReference {
    AssetReference() = default;
    AssetReference(std::string k) : key(std::move(k)) {}
    AssetReference(const char* k) : key(k ? k : "") {}
    std::string key;
    bool RuntimeKeyIsValid() const { return !key.empty(); }
    bool operator==(const AssetReference&) const = default;
};

class World {
public:
    World();
    explicit World(WorldSettings settings);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The live world (the most recently constructed one still alive; destroying it makes the
    // previous one current again). Game code that has no component at hand reaches the engine
    // through it. Current() throws std::logic_error when no world exists.
    // Destroying a world runs no handler: every object is marked dead (Refs read empty) and freed,
    // routines and forgotten tasks are dropped.
    static World& Current();
    static World* CurrentOrNull();

    WorldSettings& settings() { return settings_; }
    const WorldSettings& settings() const { return settings_; }

    // ---- The frame loop ----
    // Advances the world by one frame of dt seconds of real time (game time: dt * timeScale).
    void Step(float dt = 1.0f / 60.0f);
    // Steps until `seconds` of real time have passed.
    void StepSeconds(float seconds, float dt = 1.0f / 60.0f);
    // Steps until pred() holds or maxSeconds of real time pass; returns whether it held.
    bool StepUntil(const std::function<bool()>& pred, float maxSeconds, float dt = 1.0f / 60.0f);
    // Steps n frames.
    void StepFrames(int n, float dt = 1.0f / 60.0f);

    // ---- Time ----
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }                  // game time since start
    double unscaledTime() const { return unscaledTime_; }  // real time since start
    float timeScale() const { return timeScale_; }
    void set_timeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static constexpr float fixedDeltaTime = 0.02f;
    int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }
    // Simulated local date-time: settings.startLocalTime + real time, in seconds since 1970.
    double NowLocalSeconds() const;
    double NowUtcSeconds() const;
    std::mt19937_64& random() { return random_; }

    // ---- Scenes ----
    using SceneBuilder = std::function<void(World&, Scene&)>;
    // Registers a scene by name; loading it runs the builder inside the new scene (objects created
    // with GameObject::Create during the builder land in it), then the creation handlers of all of
    // its objects, then the activation handlers, before any start handler.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    // An unregistered name logs "Scene '<name>' couldn't be loaded because it has not been
    // registered." and gives nullptr. The load advances from the next frame's task pass.
    AsyncOperation* LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at once (used by tests and the boot of the executable).
    Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads a loaded scene at the next frame's task pass (its objects are destroyed). A scene
    // that is not loaded logs "Scene '<name>' is not loaded and cannot be unloaded." and gives nullptr.
    AsyncOperation* UnloadSceneAsync(const std::string& name);
    Scene* GetSceneByName(const std::string& name) const;
    Scene* activeScene() const { return activeScene_; }
    void SetActiveScene(Scene* s) { activeScene_ = s; }
    std::vector<Scene*> loadedScenes() const;
    // Marks a root object to survive single scene loads (moves it to the persistent scene).
    void DontDestroyOnLoad(GameObject& go);
    // Changes whenever an object or a component is made or destroyed, an object moves in the
    // hierarchy, or a scene loads or unloads: what is derived from the hierarchy alone can be kept
    // while it stays the same.
    uint64_t hierarchyVersion() const;
    // Walks every loaded scene's objects depth-first in hierarchy order.
    void VisitObjects(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;
    // First component of type T on an active object with the component enabled, across loaded
    // scenes in hierarchy order (includeInactive also finds inactive ones). The components of each
    // type asked for are kept until the hierarchy changes, so asking every frame scans nothing.
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : ComponentsOfType(detail::CastTarget<T>(), &IsA<T>))
            if (includeInactive || (c->enabled() && c->gameObject().activeInHierarchy()))
                return detail::ComponentCast<T>(c);
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : ComponentsOfType(detail::CastTarget<T>(), &IsA<T>))
            if (includeInactive || (c->enabled() && c->gameObject().activeInHierarchy()))
                out.push_back(detail::ComponentCast<T>(c));
        return out;
    }

    // ---- Templates and asset references ----
    // A stored template: an object tree kept outside every scene, never run. Build it with
    // AddComponent and GameObject::Create(world, name, &templateRoot->transform()).
    GameObject* CreateTemplate(const std::string& name);
    GameObject* FindTemplate(const std::string& name) const;
    void RegisterAsset(const std::string& key, GameObject* templateRoot);
    GameObject* FindAsset(const std::string& key) const;
    // Makes instantiation of this key fail (for tests of a failed load).
    void SetAssetFailure(const std::string& key, bool fail);
    // Instantiates by reference; completes at the next task pass with the instance, or nullptr on
    // failure (a missing key or a scripted failure), logging an error. The instance's creation
    // handlers run before the callback. Errors:
    //   "InstantiateAsync: no asset with key '<key>'"
    //   "InstantiateAsync: loading asset '<key>' failed"
    //   "InstantiateAsync: the parent of '<key>' was destroyed"   (a parent given, gone by then)
    void InstantiateAsync(const AssetReference& ref, Transform* parent, std::function<void(GameObject*)> done);
    // Destroys an instance made from an asset reference (at the end of the frame). False (nothing
    // done) for an object that is not such an instance.
    bool ReleaseInstance(GameObject* instance);

    // ---- Systems of the other stand-ins ----
    template <class T> T& System() {
        auto it = systems_.find(std::type_index(typeid(T)));
        if (it != systems_.end()) return static_cast<T&>(*it->second);
        auto sys = std::make_unique<T>(*this);
        T& ref = *sys;
        systemOrder_.push_back(sys.get());
        systems_.emplace(std::type_index(typeid(T)), std::move(sys));
        return ref;
    }
    template <class T> T* FindSystem() const {
        auto it = systems_.find(std::type_index(typeid(T)));
        return it == systems_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    // ---- Application events ----
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();
    bool isQuitting() const { return quitting_; }

    // Runs fn on the main thread at the start of the next frame (thread-safe). Used by stand-ins
    // whose callbacks arrive from other threads.
    void PostToMainThread(std::function<void()> fn);
    bool IsMainThread() const;

    // Internal, used by GameObject/Component/Destroy; not for game code.
    struct Internal;
    Internal& internal() { return *internal_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend struct detail::EngineCore;
    // The components of the loaded scenes for which isA holds, in hierarchy order, kept under
    // key (the cast number of the type) until the hierarchy next changes.
    const std::vector<Component*>& ComponentsOfType(uint32_t key, bool (*isA)(Component*)) const;
    template <class T> static bool IsA(Component* c) { return detail::ComponentCast<T>(c) != nullptr; }
    WorldSettings settings_;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0;
    double time_ = 0, unscaledTime_ = 0;
    float timeScale_ = 1;
    int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
    bool quitting_ = false;
    std::mt19937_64 random_;
    Scene* activeScene_ = nullptr;
    std::map<std::type_index, std::unique_ptr<WorldSystem>> systems_;
    std::vector<WorldSystem*> systemOrder_;
    std::unique_ptr<Internal> internal_;
};

// Static-style access to the current world's clock, as gameplay code reads it.
namespace Time {
inline float deltaTime() { return World::Current().deltaTime(); }
inline float unscaledDeltaTime() { return World::Current().unscaledDeltaTime(); }
inline float time() { return static_cast<float>(World::Current().time()); }
inline float unscaledTime() { return static_cast<float>(World::Current().unscaledTime()); }
inline float realtimeSinceStartup() { return static_cast<float>(World::Current().unscaledTime()); }
inline float timeScale() { return World::Current().timeScale(); }
inline void set_timeScale(float s) { World::Current().set_timeScale(s); }
inline float fixedDeltaTime() { return World::fixedDeltaTime; }
inline int64_t frameCount() { return World::Current().frameCount(); }
}  // namespace Time

// Seeded randomness of the current world.
namespace Random {
int Range(int minInclusive, int maxExclusive);
float Range(float minInclusive, float maxInclusive);
float value();  // [0, 1]
}  // namespace Random

}  // namespace engine
