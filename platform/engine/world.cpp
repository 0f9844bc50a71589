/*
 * Drives a world's frame and manages its lifetime, scenes, templates, assets and application
 * events. Step advances the clocks and then goes through its phases in a set order; asynchronous
 * scene and asset calls only queue work, which the task phase carries out. Component passes walk
 * lists cached by Internal::Order, and structural changes here are followed by OrderChanged.
 * Handlers may change the world while a loop runs, so loops use copies, indices or a held shared
 * list. The newest living world is the current one.
 */
#include "platform/engine/world.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "platform/engine/world_internal.h"

namespace engine {

namespace {
constexpr double kTimeTolerance = 1e-6;

// Guards g_worlds. g_current is atomic, so reading the current world needs no lock.
std::mutex g_worldsMutex;
std::vector<World*> g_worlds;
std::atomic<World*> g_current{nullptr};
}  // namespace

// ---------------------------------------------------------------------------------------------
// AsyncOperation, Scene

void AsyncOperation::OnCompleted(std::function<void()> cb) {
    if (!cb) return;
    // On a finished operation the callback runs inside this call; otherwise RunSceneOps runs it on
    // completion.
    if (isDone_) cb();
    else completed_.push_back(std::move(cb));
}

std::vector<GameObject*> Scene::GetRootGameObjects() const { return roots_; }

// Returns the cached lists, rebuilding them when the order is dirty. A rebuild makes a new object
// and does not refill the old one, so a pass that holds the earlier pointer can finish its walk
// undisturbed.
std::shared_ptr<detail::PassLists> World::Internal::Order() {
    if (!orderDirty && order) return order;
    auto lists = std::make_shared<detail::PassLists>();
    if (order) {
        // The previous sizes are a good guess for the new ones and save regrowth.
        lists->all.reserve(order->all.size());
        lists->update.reserve(order->update.size());
    }
    detail::EngineCore::BuildPassLists(world, *lists);
    order = std::move(lists);
    orderDirty = false;
    return order;
}

// ---------------------------------------------------------------------------------------------
// World: construction and teardown

World::World() : World(WorldSettings{}) {}

// The internals must exist before the scheduler and the first scene are made, since both are
// stored there. The new world becomes current only at the end, once it can be used.
World::World(WorldSettings settings)
    : settings_(std::move(settings)), random_(settings_.randomSeed), internal_(std::make_unique<Internal>(*this)) {
    internal_->tasks = detail::CreateTaskScheduler(*this);
    activeScene_ = detail::EngineCore::NewScene(*this, "Untitled");
    std::lock_guard<std::mutex> lock(g_worldsMutex);
    g_worlds.push_back(this);
    g_current = this;
}

World::~World() {
    auto& in = *internal_;
    in.tearingDown = true;
    // Queued loads and requests are dropped, not finished: their completion callbacks do not run.
    in.sceneOps.clear();
    in.assetRequests.clear();
    // No handler runs at teardown: tests keep locals that components point at, and those may be
    // gone by now. Everything is marked dead and freed; systems hear of nothing.
    detail::ShutdownRoutines(*this);
    // Runs while the objects are still in memory, because destroying task frames runs the
    // destructors of their locals, which may refer to those objects.
    detail::ShutdownTaskScheduler(*in.tasks);
    systemOrder_.clear();
    systems_.clear();
    // Marking is a separate loop from freeing, so every owned object already reads as dead when
    // the first one is released.
    for (auto& [g, owned] : in.owned) {
        for (auto& c : owned->components()) const_cast<Component&>(*c).MarkDead();
        owned->MarkDead();
    }
    in.owned.clear();
    in.graveComponents.clear();
    in.graveObjects.clear();
    {
        std::lock_guard<std::mutex> lock(g_worldsMutex);
        g_worlds.erase(std::remove(g_worlds.begin(), g_worlds.end(), this), g_worlds.end());
        // The newest remaining world takes over, also when the destroyed one was not the current
        // one.
        g_current = g_worlds.empty() ? nullptr : g_worlds.back();
    }
}

World& World::Current() {
    World* w = g_current.load();
    if (!w) throw std::logic_error("engine::World::Current(): no World exists");
    return *w;
}

World* World::CurrentOrNull() { return g_current.load(); }

// Wall-clock time is simulated: it starts at the configured value and advances with the unscaled
// steps, not with the system clock.
double World::NowLocalSeconds() const { return static_cast<double>(settings_.startLocalTime) + unscaledTime_; }
double World::NowUtcSeconds() const {
    // With startLocalTime 10000, utcOffsetSeconds 3600 and 5 s elapsed, local time is 10005 and
    // UTC is 6405.
    return static_cast<double>(settings_.startLocalTime) - settings_.utcOffsetSeconds + unscaledTime_;
}

bool World::IsMainThread() const { return std::this_thread::get_id() == internal_->mainThread; }

// The function waits for DrainPosted at the start of the next Step. An empty one is dropped here,
// since calling it would throw.
void World::PostToMainThread(std::function<void()> fn) {
    if (!fn) return;
    std::lock_guard<std::mutex> lock(internal_->postMutex);
    internal_->posted.push_back(std::move(fn));
}

// ---------------------------------------------------------------------------------------------
// The frame

void World::Step(float dt) {
    auto& in = *internal_;
    // Written as a negation so that NaN, like a negative step, becomes 0.
    if (!(dt >= 0)) dt = 0;
    detail::DepthGuard guard(*this);
    using P = StepPhase;
    // Counted before the phases, so waits and scene operations begun between two steps carry the
    // previous number and are eligible in this one.
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    deltaTime_ = dt * timeScale_;
    unscaledTime_ += dt;
    // The product is formed in double for the running clocks; deltaTime_ keeps only float
    // precision.
    double scaled = static_cast<double>(dt) * timeScale_;
    time_ += scaled;
    in.fixedAccumulator += scaled;

    in.phase = P::Posted;
    detail::EngineCore::DrainPosted(*this);

    in.phase = P::Start;
    detail::EngineCore::RunStartPass(*this);

    in.phase = P::Input;
    in.input.Apply();
    detail::EngineCore::RunSystems(*this, FramePhase::Input);

    in.phase = P::Fixed;
    // Runs as many fixed steps as the scaled time covers and keeps the rest. With a fixed step of
    // 0.02 and 0.05 accumulated it runs twice and leaves 0.01 for the next frame. The tolerance
    // lets a sum just short of a full step count.
    while (in.fixedAccumulator >= fixedDeltaTime - kTimeTolerance) {
        in.fixedAccumulator -= fixedDeltaTime;
        inFixedStep_ = true;
        // Fixed handlers see the fixed step as deltaTime; the frame's own value is put back for
        // Update and the later phases.
        float saved = deltaTime_;
        deltaTime_ = fixedDeltaTime;
        detail::EngineCore::RunPass(*this, &Component::FixedUpdate, "FixedUpdate", &detail::PassLists::fixedUpdate);
        detail::EngineCore::RunSystems(*this, FramePhase::FixedStep);
        deltaTime_ = saved;
        inFixedStep_ = false;
    }

    in.phase = P::Update;
    detail::EngineCore::RunPass(*this, &Component::Update, "Update", &detail::PassLists::update);

    in.phase = P::Routines;
    detail::RunRoutinePass(*this, false);

    in.phase = P::Tasks;
    // Scene operations and asset requests come before the task pass, so a task waiting for an
    // operation can resume in the same frame that completes it.
    detail::EngineCore::RunSceneOps(*this);
    detail::EngineCore::RunAssetRequests(*this);
    detail::RunTaskPass(*in.tasks);

    in.phase = P::Tweens;
    detail::EngineCore::RunSystems(*this, FramePhase::Tweens);
    in.phase = P::Skeletons;
    detail::EngineCore::RunSystems(*this, FramePhase::Skeletons);
    in.phase = P::Triggers;
    detail::EngineCore::RunSystems(*this, FramePhase::Triggers);

    in.phase = P::LateUpdate;
    detail::EngineCore::RunPass(*this, &Component::LateUpdate, "LateUpdate", &detail::PassLists::lateUpdate);

    in.phase = P::EndOfFrame;
    detail::RunRoutinePass(*this, true);
    detail::EngineCore::RunSystems(*this, FramePhase::EndOfFrame);

    // Queued destructions are carried out last, after all the frame's passes have run.
    in.phase = P::Destruction;
    detail::EngineCore::RunDeferredDestruction(*this);
    in.phase = P::Idle;
}

void World::StepSeconds(float seconds, float dt) {
    if (!(dt > 0)) return;
    double elapsed = 0;
    while (elapsed < seconds - kTimeTolerance) {
        Step(dt);
        elapsed += dt;
    }
}

// The predicate is tested before the first step and after each one, so a condition that already
// holds costs no frame. Without a positive dt only that first test counts.
bool World::StepUntil(const std::function<bool()>& pred, float maxSeconds, float dt) {
    if (pred()) return true;
    if (!(dt > 0)) return false;
    double elapsed = 0;
    while (elapsed < maxSeconds - kTimeTolerance) {
        Step(dt);
        elapsed += dt;
        if (pred()) return true;
    }
    return false;
}

void World::StepFrames(int n, float dt) {
    for (int i = 0; i < n; ++i) Step(dt);
}

// ---------------------------------------------------------------------------------------------
// Scenes

void World::RegisterScene(const std::string& name, SceneBuilder builder) {
    // Registering a name again replaces its builder; scenes already built are not touched.
    internal_->sceneBuilders[name] = std::move(builder);
}

// Only queues the load. The name is checked now, so an unknown scene gives nullptr and no
// operation.
AsyncOperation* World::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    auto& in = *internal_;
    if (!in.sceneBuilders.count(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered.");
        return nullptr;
    }
    // The operation is held apart from the queue entry, so the returned pointer stays valid after
    // RunSceneOps erases that entry.
    in.operations.push_back(std::make_unique<AsyncOperation>());
    AsyncOperation* op = in.operations.back().get();
    Internal::SceneOp so;
    so.op = op;
    so.name = name;
    so.mode = mode;
    so.startFrame = frameCount_;
    // At least one frame of loading. With 3 frames, a load requested in frame 10 advances in
    // frames 11, 12 and 13 and is built in 13, if activation is allowed.
    so.totalFrames = std::max(1, settings_.sceneLoadFrames);
    in.sceneOps.push_back(so);
    return op;
}

// Builds the scene before returning, so creation handlers run inside this call; LoadSceneAsync
// leaves that to the task phase.
Scene* World::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!internal_->sceneBuilders.count(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered.");
        return nullptr;
    }
    return detail::EngineCore::BuildScene(*this, name, mode);
}

AsyncOperation* World::UnloadSceneAsync(const std::string& name) {
    auto& in = *internal_;
    // Only checks that the scene is loaded now. RunSceneOps looks the name up again, and if the
    // scene has gone by then the operation still completes.
    if (!GetSceneByName(name)) {
        Debug::LogError("Scene '" + name + "' is not loaded and cannot be unloaded.");
        return nullptr;
    }
    in.operations.push_back(std::make_unique<AsyncOperation>());
    AsyncOperation* op = in.operations.back().get();
    Internal::SceneOp so;
    so.op = op;
    so.name = name;
    so.unload = true;
    so.startFrame = frameCount_;
    in.sceneOps.push_back(so);
    return op;
}

// Names need not be unique; the first match in the loaded order wins.
Scene* World::GetSceneByName(const std::string& name) const {
    for (Scene* s : internal_->loaded)
        if (s->name() == name) return s;
    return nullptr;
}

std::vector<Scene*> World::loadedScenes() const { return internal_->loaded; }

void World::DontDestroyOnLoad(GameObject& go) {
    auto& in = *internal_;
    if (!go.IsAlive() || go.isTemplate()) return;
    if (go.transform().parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    if (in.ddol && go.scene() == in.ddol) return;
    // The persistent scene is made on first use, so worlds that never need it do not list it.
    if (!in.ddol) in.ddol = detail::EngineCore::NewScene(*this, "DontDestroyOnLoad");
    // Taken out of its old place before it joins the persistent roots; listed in both, it would be
    // visited twice by the passes.
    detail::EngineCore::Detach(go);
    in.ddol->roots_.push_back(&go);
    detail::EngineCore::SetSceneRecursive(go, in.ddol, false);
    detail::EngineCore::RefreshActivity(go);
    detail::EngineCore::OrderChanged(*this);
}

uint64_t World::hierarchyVersion() const { return internal_->orderVersion; }

// Caches one list for each key and refills it when the hierarchy version has moved. A valid cache
// is returned without calling isA, so a key must always come with the same test. A later call may
// refill the returned list, so copy it before running code that changes the world.
const std::vector<Component*>& World::ComponentsOfType(uint32_t key, bool (*isA)(Component*)) const {
    auto& in = *internal_;
    if (key >= in.byType.size()) in.byType.resize(key + 1);
    auto& list = in.byType[key];
    if (!list.built || list.version != in.orderVersion) {
        auto order = in.Order();
        list.components.clear();
        for (Component* c : order->all)
            if (isA(c)) list.components.push_back(c);
        list.version = in.orderVersion;
        list.built = true;
    }
    return list.components;
}

void World::VisitObjects(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
    // Carries the visitor's refusal out of the tree walk, so the remaining roots and scenes are
    // skipped too.
    bool stop = false;
    std::vector<Scene*> scenes = internal_->loaded;
    for (Scene* s : scenes) {
        for (GameObject* r : s->GetRootGameObjects()) {
            r->VisitTree(includeInactive, [&](GameObject& g) {
                if (!visit(g)) stop = true;
                return !stop;
            });
            if (stop) return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Templates and assets

GameObject* World::CreateTemplate(const std::string& name) {
    GameObject* g = detail::EngineCore::NewObject(*this, name);
    g->isTemplate_ = true;
    // Templates are listed here and not among scene roots, which are what the pass lists are built
    // from.
    internal_->templateRoots.push_back(g);
    return g;
}

GameObject* World::FindTemplate(const std::string& name) const {
    for (GameObject* g : internal_->templateRoots)
        if (g->name() == name) return g;
    return nullptr;
}

// Stores a plain pointer without taking ownership; RunAssetRequests tests it for null and for a
// dead template before use.
void World::RegisterAsset(const std::string& key, GameObject* templateRoot) { internal_->assets[key] = templateRoot; }

GameObject* World::FindAsset(const std::string& key) const {
    auto it = internal_->assets.find(key);
    return it == internal_->assets.end() ? nullptr : it->second;
}

// Looked up when a request is carried out, so it also affects requests already queued for that
// key.
void World::SetAssetFailure(const std::string& key, bool fail) {
    if (fail) internal_->assetFailures.insert(key);
    else internal_->assetFailures.erase(key);
}

void World::InstantiateAsync(const AssetReference& ref, Transform* parent, std::function<void(GameObject*)> done) {
    Internal::AssetRequest r;
    r.ref = ref;
    r.parent = Ref<Transform>(parent);
    // Tells a request made without a parent from one whose parent has been destroyed since; in
    // both cases the Ref reads as empty.
    r.hasParent = parent != nullptr;
    r.done = std::move(done);
    internal_->assetRequests.push_back(std::move(r));
}

// Accepts only instances recorded by RunAssetRequests, and each of them once: the record is erased
// before Destroy, so a second call returns false.
bool World::ReleaseInstance(GameObject* instance) {
    auto& in = *internal_;
    if (!instance || !instance->IsAlive() || !in.assetInstances.count(instance)) return false;
    in.assetInstances.erase(instance);
    Destroy(instance);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Application events

namespace {
template <class F>
void ToEveryComponent(World& w, const char* handler, F&& f) {
    detail::DepthGuard guard(w);
    auto order = w.internal().Order();
    for (Component* c : order->all) {
        // An earlier handler in this loop may have destroyed the component. Activity is not
        // tested, so inactive and disabled components get the event too.
        if (!c->IsAlive()) continue;
        detail::EngineCore::Call(w, *c, handler, [&] { f(*c); });
    }
}
}  // namespace

void World::SendApplicationPause(bool paused) {
    ToEveryComponent(*this, "OnApplicationPause", [&](Component& c) { c.OnApplicationPause(paused); });
}
void World::SendApplicationFocus(bool focused) {
    ToEveryComponent(*this, "OnApplicationFocus", [&](Component& c) { c.OnApplicationFocus(focused); });
}
void World::SendApplicationQuit() {
    // Set before the handlers, so they already see the world as quitting.
    quitting_ = true;
    ToEveryComponent(*this, "OnApplicationQuit", [&](Component& c) { c.OnApplicationQuit(); });
    // Walks a copy, because a system's handler may change systemOrder_.
    for (WorldSystem* sys : std::vector<WorldSystem*>(systemOrder_)) sys->OnApplicationQuit();
}

// ---------------------------------------------------------------------------------------------
// EngineCore: scenes and passes

namespace detail {

Scene* EngineCore::NewScene(World& w, const std::string& name) {
    auto& in = w.internal();
    // allScenes keeps the Scene object after unloading, which only takes it out of the loaded
    // list, so an old Scene pointer can still be asked whether it is loaded.
    in.allScenes.push_back(std::make_unique<Scene>());
    Scene* s = in.allScenes.back().get();
    s->name_ = name;
    s->loaded_ = true;
    in.loaded.push_back(s);
    OrderChanged(w);
    return s;
}

// Returns a scene that can take objects, never choosing the persistent one as a fallback: first
// the active scene, then the first other loaded one, then a new one.
Scene* EngineCore::EnsureActiveScene(World& w) {
    if (w.activeScene_ && w.activeScene_->loaded_) return w.activeScene_;
    auto& in = w.internal();
    for (Scene* s : in.loaded)
        if (s != in.ddol) return w.activeScene_ = s;
    return w.activeScene_ = NewScene(w, "Untitled");
}

void EngineCore::UnloadSceneNow(World& w, Scene* s) {
    auto& in = w.internal();
    DepthGuard guard(w);
    // Destruction handlers may create new roots in this scene, so the sweep repeats. The limit of
    // 16 rounds stops handlers that keep spawning from looping forever.
    for (int round = 0; round < 16 && !s->roots_.empty(); ++round) {
        // Destroying a root changes roots_, so each round walks a copy.
        std::vector<GameObject*> roots = s->roots_;
        for (GameObject* r : roots) DestroyObjectNow(*r);
    }
    s->loaded_ = false;
    s->roots_.clear();
    in.loaded.erase(std::remove(in.loaded.begin(), in.loaded.end(), s), in.loaded.end());
    if (in.ddol == s) in.ddol = nullptr;
    if (w.activeScene_ == s) {
        // Another ordinary scene becomes active. If only the persistent scene is left, this stays
        // null until BuildScene or EnsureActiveScene sets it.
        w.activeScene_ = nullptr;
        for (Scene* o : in.loaded)
            if (o != in.ddol) { w.activeScene_ = o; break; }
    }
    OrderChanged(w);
}

Scene* EngineCore::BuildScene(World& w, const std::string& name, LoadSceneMode mode) {
    auto& in = w.internal();
    DepthGuard guard(w);
    if (mode == LoadSceneMode::Single) {
        // UnloadSceneNow erases from in.loaded, so the loop needs its own copy.
        std::vector<Scene*> old = in.loaded;
        for (Scene* s : old)
            if (s != in.ddol) UnloadSceneNow(w, s);
    }
    Scene* s = NewScene(w, name);
    if (mode == LoadSceneMode::Single || !w.activeScene_) w.activeScene_ = s;
    // Keep the persistent scene last in the hierarchy order.
    if (in.ddol) {
        in.loaded.erase(std::remove(in.loaded.begin(), in.loaded.end(), in.ddol), in.loaded.end());
        in.loaded.push_back(in.ddol);
    }
    // A builder may itself load a scene; the outer one becomes the building scene again when the
    // inner call returns.
    Scene* prev = in.building;
    in.building = s;
    // Copied, so the running builder survives being registered again under the same name from
    // within.
    auto builder = in.sceneBuilders[name];
    try {
        if (builder) builder(w, *s);
    } catch (const std::exception& e) {
        // A failing builder does not undo the load: whatever it had made stays and is activated
        // below.
        Debug::LogException(e);
    } catch (...) {
        Debug::LogError("[Exception] unknown exception while building scene '" + name + "'");
    }
    in.building = prev;
    OrderChanged(w);
    // Components are gathered after the builder has ended and before any is activated, so handlers
    // meet a complete scene and cannot disturb the walk. An inactive object is skipped with its
    // whole subtree.
    std::vector<Component*> comps;
    std::function<void(GameObject&)> walk = [&](GameObject& g) {
        if (!g.activeSelf_) return;
        for (auto& c : g.components_) comps.push_back(c.get());
        for (Transform* t : g.transform_->children_) walk(*t->gameObject_);
    };
    for (GameObject* r : s->roots_) walk(*r);
    // Objects the builder moved to the persistent scene still wait for their creation handlers.
    if (in.ddol && in.ddol != s)
        for (GameObject* r : in.ddol->roots_) walk(*r);
    ActivateComponents(w, comps);
    return s;
}

// Advances each queued operation by one frame. The loop uses an index and a copy of the entry,
// because builders, handlers and callbacks may queue more operations and reallocate the vector.
void EngineCore::RunSceneOps(World& w) {
    auto& in = w.internal();
    for (size_t i = 0; i < in.sceneOps.size(); ++i) {
        World::Internal::SceneOp so = in.sceneOps[i];
        if (so.startFrame >= w.frameCount_ || so.op->isDone_) continue;
        bool done = false;
        if (so.unload) {
            if (Scene* s = w.GetSceneByName(so.name)) UnloadSceneNow(w, s);
            done = true;
        } else {
            if (so.framesDone < so.totalFrames) {
                ++so.framesDone;
                // Loading fills only the first 0.9: with 3 frames progress goes 0.3, 0.6, 0.9. It
                // stays there while allowSceneActivation is false and becomes 1 when the scene is
                // built.
                so.op->progress_ = 0.9f * static_cast<float>(so.framesDone) / static_cast<float>(so.totalFrames);
            }
            if (so.framesDone >= so.totalFrames && so.op->allowSceneActivation) {
                BuildScene(w, so.name, so.mode);
                done = true;
            }
        }
        // Written back by index, since the copy was advanced and the vector may have moved during
        // BuildScene.
        in.sceneOps[i].framesDone = so.framesDone;
        if (done) {
            so.op->progress_ = 1.0f;
            // Set before the callbacks, so they see a finished operation, and one that calls
            // OnCompleted again runs its function at once and leaves the list alone.
            so.op->isDone_ = true;
            auto callbacks = std::move(so.op->completed_);
            so.op->completed_.clear();
            for (auto& cb : callbacks) {
                try {
                    cb();
                } catch (const std::exception& e) {
                    Debug::LogException(e);
                } catch (...) {
                }
            }
        }
    }
    // Erased only after the loop, so indices stay stable while operations run.
    auto& ops = in.sceneOps;
    ops.erase(std::remove_if(ops.begin(), ops.end(), [](const World::Internal::SceneOp& o) { return o.op->isDone_; }),
              ops.end());
}

void EngineCore::RunAssetRequests(World& w) {
    auto& in = w.internal();
    // The whole queue is taken first, so requests made by a callback wait for the next frame.
    auto requests = std::move(in.assetRequests);
    in.assetRequests.clear();
    for (auto& r : requests) {
        GameObject* result = nullptr;
        const std::string& key = r.ref.key;
        auto it = in.assets.find(key);
        if (it == in.assets.end() || !it->second || !it->second->IsAlive()) {
            Debug::LogError("InstantiateAsync: no asset with key '" + key + "'");
        } else if (in.assetFailures.count(key)) {
            Debug::LogError("InstantiateAsync: loading asset '" + key + "' failed");
        } else if (r.hasParent && !r.parent) {
            Debug::LogError("InstantiateAsync: the parent of '" + key + "' was destroyed");
        } else {
            result = Instantiate(*it->second, r.parent.get(), false);
            // Recorded so that ReleaseInstance can recognise it.
            if (result) in.assetInstances.insert(result);
        }
        if (!r.done) continue;
        try {
            // Called with nullptr on failure too; otherwise a task awaiting the instance would
            // stay suspended.
            r.done(result);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
        }
    }
}

namespace {
// Walks depth first, parent before children and components in their order on the object, which
// makes the hierarchy order the execution order.
void CollectPasses(GameObject& g, PassLists& out) {
    for (auto& owned : g.components()) {
        Component* c = owned.get();
        out.all.push_back(c);
        if (!c->started()) out.start.push_back(c);
    }
    for (Transform* t : g.transform().children()) CollectPasses(t->gameObject(), out);
}
}  // namespace

void EngineCore::BuildPassLists(World& w, PassLists& out) {
    for (Scene* s : w.internal().loaded)
        for (GameObject* r : s->roots_) CollectPasses(*r, out);
    // Filtering the complete list keeps that order in each pass list, and components without a
    // pass bit cost nothing in that pass.
    for (Component* c : out.all) {
        if (c->passes_ & kUpdatePass) out.update.push_back(c);
        if (c->passes_ & kLateUpdatePass) out.lateUpdate.push_back(c);
        if (c->passes_ & kFixedUpdatePass) out.fixedUpdate.push_back(c);
    }
}

void EngineCore::RunStartPass(World& w) {
    auto order = w.internal().Order();
    // A reference into the shared lists, so the pruning below lasts until the next rebuild and
    // started components are not tested every frame.
    std::vector<Component*>& pending = order->start;
    for (size_t i = 0; i < pending.size(); ++i) {
        Component* c = pending[i];
        if (c->started_ || !c->awakened_ || !c->enabled_ || c->destroying_ || !c->IsAlive()) continue;
        if (!c->gameObject_->activeInHierarchy()) continue;
        // Set before the call, so a Start that re-enters or throws is not run a second time.
        c->started_ = true;
        Call(w, *c, "Start", [&] { c->Start(); });
    }
    // Started ones never start again; the rest wait for their object or for being enabled.
    std::erase_if(pending, [](const Component* c) { return c->started_ || !c->IsAlive(); });
}

void EngineCore::RunPass(World& w, void (Component::*fn)(), const char* handler,
                         std::vector<Component*> PassLists::*list) {
    // Held for the whole pass. If a handler changes the hierarchy, this pass goes on with the old
    // lists and the next one picks up the new order.
    auto order = w.internal().Order();
    // Every component in the lists is live and outside templates unless it is being destroyed
    // (destroyed ones are marked so before they die), so the kept activity is all to check.
    for (Component* c : (*order).*list) {
        // The started test keeps Update and the other passes from running before a component's
        // Start.
        if (!c->started_ || !c->enabled_ || c->destroying_) continue;
        if (!c->gameObject_->activeChain_ || c->gameObject_->destroying_) continue;
        Call(w, *c, handler, [&] { (c->*fn)(); });
    }
}

// Uses an index because a system may add others during its phase. An exception is logged and the
// remaining systems still run.
void EngineCore::RunSystems(World& w, FramePhase phase) {
    for (size_t i = 0; i < w.systemOrder_.size(); ++i) {
        try {
            w.systemOrder_[i]->OnPhase(phase);
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogError("[Exception] unknown exception");
        }
    }
}

void EngineCore::RunDeferredDestruction(World& w) {
    auto& in = w.internal();
    // Destruction handlers may destroy more objects; those go in the same frame.
    for (int round = 0; round < 64; ++round) {
        std::vector<World::Internal::PendingDestroy> due;
        std::vector<World::Internal::PendingDestroy> later;
        for (auto& p : in.pendingDestroy) {
            if (!p.life.alive()) continue;
            if (p.due <= w.time_ + kTimeTolerance) due.push_back(p);
            else later.push_back(p);
        }
        // Replaced before anything is destroyed, so entries queued by destruction handlers land in
        // the new list and are seen in the next round.
        in.pendingDestroy = std::move(later);
        if (due.empty()) break;
        for (auto& p : due) {
            // Destroying an earlier entry may have taken this one with it, for example a child of
            // the same object.
            if (!p.life.alive()) continue;
            DestroyImmediate(p.object);
        }
    }
}

void EngineCore::DrainPosted(World& w) {
    auto& in = w.internal();
    std::vector<std::function<void()>> fns;
    {
        std::lock_guard<std::mutex> lock(in.postMutex);
        // Swapped out under the lock and run without it, so a posted function can post again
        // without blocking on the mutex. Such later functions run in the next step.
        fns.swap(in.posted);
    }
    for (auto& fn : fns) {
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogError("[Exception] unknown exception");
        }
    }
}

}  // namespace detail

// ---------------------------------------------------------------------------------------------
// Random

namespace Random {
int Range(int minInclusive, int maxExclusive) {
    // An empty or reversed range gives the minimum and draws nothing from the generator.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(World::Current().random());
}
float Range(float minInclusive, float maxInclusive) {
    // The negated test also catches NaN bounds, which the distribution does not accept.
    if (!(maxInclusive > minInclusive)) return minInclusive;
    std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
    return std::min(d(World::Current().random()), maxInclusive);
}
// Draws from the current world's generator, seeded by its settings, so the same seed and the same
// order of draws repeat the sequence.
float value() {
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    return d(World::Current().random());
}
}  // namespace Random

}  // namespace engine
