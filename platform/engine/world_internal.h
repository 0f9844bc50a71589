#pragma once
// Private state of the World and the engine's internal operations. Only the engine's own sources
// include this header.
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/engine/input.h"
#include "platform/engine/log.h"
#include "platform/engine/routine.h"
#include "platform/engine/task.h"
#include "platform/engine/world.h"

namespace engine {

// Phases of a frame, as recorded while Step runs (0 between frames).
enum class StepPhase : int {
    Idle = 0, Posted, Start, Input, Fixed, Update, Routines, Tasks, Tweens, Skeletons, Triggers,
    LateUpdate, EndOfFrame, Destruction
};

namespace detail {

struct RoutineEntry {
    uint64_t id = 0;
    Component* host = nullptr;
    LifeWatch hostLife;
    std::vector<RoutineHandleT> stack;  // outermost first; the last one runs
    bool stopped = false;
    bool running = false;
    ~RoutineEntry();
};

struct RoutineScheduler {
    uint64_t nextId = 1;
    std::vector<std::unique_ptr<RoutineEntry>> entries;
    int passDepth = 0;
};

struct InputState {
    struct Event {
        enum Kind { Press, Move, Release } kind;
        int finger;
        Vector2 position;
    };
    struct Finger {
        bool down = false;
        bool downThisFrame = false;
        bool upThisFrame = false;
        bool moved = false;
        Vector2 position;
        // What the driver asked for (queued or applied).
        bool commandedDown = false;
        Vector2 commandedPosition;
    };
    std::vector<Event> queue;
    Finger fingers[2];
    void Apply();
};

// The live components of the loaded scenes in hierarchy order, and the lists each pass walks,
// rebuilt after any change to the hierarchy. A pass holds the lists it walks, so objects made
// during the pass join the next one.
struct PassLists {
    std::vector<Component*> all;
    std::vector<Component*> start;  // not started when built; the start pass drops those it started
    std::vector<Component*> update, lateUpdate, fixedUpdate;  // those whose type overrides the handler
};

// Private operations on objects; a friend of every engine type.
struct EngineCore {
    // Handler calls with the engine's exception report.
    template <class F>
    static void Call(World& w, Component& c, const char* handler, F&& f);
    static void ReportException(Component& c, const char* handler, std::exception_ptr e);

    static bool ActiveChain(const GameObject& g);  // walks the parents (the kept flag is activeChain_)
    // Recomputes the kept activity of g and its subtree from g's parent; called wherever an
    // object's own flag or its place in the hierarchy changes.
    static void RefreshActivity(GameObject& g);
    // Tells the engine that c is exactly a T (for components it makes itself).
    template <class T>
    static void MarkExactType(Component& c) {
        c.passes_ = PassesOf<T>();
        c.type_ = ComponentTypeOf<T>();
    }
    static bool IsDestroying(const Object& o) { return o.destroying_; }
    static void MarkDestroyPending(Object& o) { o.destroyPending_ = true; }
    static void ActivateTree(GameObject& root);    // Awake, then OnEnable, of every live component
    static void DeactivateTree(GameObject& root);  // OnDisable of the subtree, routines stopped
    static void CollectTree(GameObject& root, std::vector<GameObject*>& out);
    static void DestroyObjectNow(GameObject& g);
    static void DestroyComponentNow(Component& c);
    static void Detach(GameObject& g);  // from its parent or from its scene's / the template roots
    static void SetSceneRecursive(GameObject& g, Scene* scene, bool isTemplate);
    static GameObject* NewObject(World& w, std::string name);
    static bool Suppressed(const GameObject& g);  // its scene is being built
    static void FlushGraveyard(World& w);
    static void OrderChanged(World& w);
    static Component* InstantiateImpl(const GameObject& original, Transform* parent, bool wps,
                                      const Component* counterpartOf, bool usePose, Vector3 pos,
                                      Quaternion rot, GameObject** rootOut);
    static void ReplaceTransform(GameObject& g, std::unique_ptr<Component> t);
    static void PlaceRoot(World& w, GameObject& g, Transform* parent);
    static void NotifyDestroyed(World& w, Object& o);
    static void ActivateComponents(World& w, const std::vector<Component*>& comps);

    // Scenes and the frame (world.cpp)
    static Scene* NewScene(World& w, const std::string& name);
    static Scene* EnsureActiveScene(World& w);
    static void UnloadSceneNow(World& w, Scene* s);
    static Scene* BuildScene(World& w, const std::string& name, LoadSceneMode mode);
    static void RunSceneOps(World& w);
    static void RunAssetRequests(World& w);
    static void RunStartPass(World& w);
    static void BuildPassLists(World& w, PassLists& out);
    static void RunPass(World& w, void (Component::*fn)(), const char* handler, std::vector<Component*> PassLists::*list);
    static void RunSystems(World& w, FramePhase phase);
    static void RunDeferredDestruction(World& w);
    static void DrainPosted(World& w);
};

// Keeps destroyed objects' memory alive while engine code or handlers run (the graveyard is freed
// when the outermost guard ends).
struct DepthGuard {
    World& w;
    explicit DepthGuard(World& world);
    ~DepthGuard();
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

}  // namespace detail

struct World::Internal {
    explicit Internal(World& w) : world(w) {}
    World& world;
    std::thread::id mainThread = std::this_thread::get_id();
    StepPhase phase = StepPhase::Idle;

    // Objects: the world owns every GameObject; the hierarchy only points at them.
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> owned;
    std::vector<std::unique_ptr<Scene>> allScenes;  // kept alive for the world's life
    std::vector<Scene*> loaded;                     // load order
    Scene* ddol = nullptr;
    Scene* building = nullptr;
    std::vector<GameObject*> templateRoots;
    std::map<std::string, World::SceneBuilder> sceneBuilders;
    std::map<std::string, GameObject*> assets;
    std::set<std::string> assetFailures;
    std::set<const GameObject*> assetInstances;

    struct AssetRequest {
        AssetReference ref;
        Ref<Transform> parent;
        bool hasParent = false;
        std::function<void(GameObject*)> done;
    };
    std::vector<AssetRequest> assetRequests;

    struct SceneOp {
        AsyncOperation* op = nullptr;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
        bool unload = false;
        int64_t startFrame = 0;
        int totalFrames = 1;
        int framesDone = 0;
    };
    std::vector<std::unique_ptr<AsyncOperation>> operations;
    std::vector<SceneOp> sceneOps;

    struct PendingDestroy {
        Object* object;
        detail::LifeWatch life;
        double due;
    };
    std::vector<PendingDestroy> pendingDestroy;
    std::vector<std::unique_ptr<GameObject>> graveObjects;
    std::vector<std::unique_ptr<Component>> graveComponents;
    int callDepth = 0;  // handlers and passes running; the graveyard is freed at depth 0

    bool orderDirty = true;
    uint64_t orderVersion = 0;  // bumped by every change to the hierarchy
    std::shared_ptr<detail::PassLists> order;
    std::shared_ptr<detail::PassLists> Order();
    // FindObject(s)OfType's answers by cast number, each valid for one orderVersion.
    struct TypeList {
        uint64_t version = 0;
        bool built = false;
        std::vector<Component*> components;
    };
    std::vector<TypeList> byType;

    double fixedAccumulator = 0;

    std::mutex postMutex;
    std::vector<std::function<void()>> posted;

    detail::RoutineScheduler routines;
    std::shared_ptr<detail::TaskScheduler> tasks;
    std::unordered_map<const GameObject*, CancellationTokenSource> destroySources;

    detail::InputState input;
    bool tearingDown = false;
};

namespace detail {

template <class F>
void EngineCore::Call(World& w, Component& c, const char* handler, F&& f) {
    auto& in = w.internal();
    ++in.callDepth;
    try {
        f();
    } catch (...) {
        ReportException(c, handler, std::current_exception());
    }
    if (--in.callDepth == 0) FlushGraveyard(w);
}

// Routines (routine.cpp)
void StopRoutinesWhere(World& w, const std::function<bool(const RoutineEntry&)>& pred);
void StopRoutinesOfInactiveHosts(World& w);
void RunRoutinePass(World& w, bool endOfFrame);
void ShutdownRoutines(World& w);

// Tasks (task.cpp)
std::shared_ptr<TaskScheduler> CreateTaskScheduler(World& w);
void RunTaskPass(TaskScheduler& s);
void ShutdownTaskScheduler(TaskScheduler& s);

}  // namespace detail
}  // namespace engine
