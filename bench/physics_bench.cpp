// 2D physics: 500 colliders of which 50 are triggers moving every frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/engine/world.h"
#include "platform/physics2d/physics2d.h"

namespace {

using namespace engine;

// Counts trigger notifications so the work cannot be optimised away.
class TriggerCounter : public Component {
public:
    static inline int64_t count = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++count; }
    void OnTriggerExit2D(Collider2D&) override { ++count; }
};

// Moves its object around a circle, a little every Update.
class Orbit : public Component {
public:
    Vector3 centre{};
    float radius = 2, phase = 0;
    void Update() override {
        phase += 0.05f;
        transform().set_position(centre + Vector3{radius * std::cos(phase), radius * std::sin(phase), 0});
    }
};

struct Scene500 {
    World world;
    std::vector<Collider2D*> colliders;

    Scene500() {
        // 450 solid colliders on a 30 x 15 grid, one unit apart: boxes and circles, some turned.
        for (int i = 0; i < 450; ++i) {
            GameObject* g = GameObject::Create(world, "solid");
            g->transform().set_position({static_cast<float>(i % 30) - 15, static_cast<float>(i / 30) - 7.5f, 0});
            if (i % 2) {
                auto* b = g->AddComponent<BoxCollider2D>();
                b->size = {0.6f, 0.4f};
                g->transform().set_eulerAngles({0, 0, static_cast<float>(i * 7 % 90)});
                colliders.push_back(b);
            } else {
                auto* c = g->AddComponent<CircleCollider2D>();
                c->radius = 0.3f;
                colliders.push_back(c);
            }
        }
        // 50 moving triggers.
        for (int i = 0; i < 50; ++i) {
            GameObject* g = GameObject::Create(world, "trigger");
            auto* b = g->AddComponent<BoxCollider2D>();
            b->isTrigger = true;
            b->size = {0.8f, 0.8f};
            g->AddComponent<TriggerCounter>();
            auto* o = g->AddComponent<Orbit>();
            o->centre = {static_cast<float>(i % 10) * 3 - 15, static_cast<float>(i / 10) * 3 - 7.5f, 0};
            o->phase = static_cast<float>(i);
            colliders.push_back(b);
        }
        world.Step(1.0f / 60);
    }
};

// One whole frame: the triggers move in Update, then the trigger phase compares every pair.
void BM_Physics_Frame500Colliders50MovingTriggers(benchmark::State& state) {
    Scene500 scene;
    TriggerCounter::count = 0;
    for (auto _ : state) scene.world.Step(1.0f / 60);
    benchmark::DoNotOptimize(TriggerCounter::count);
    state.counters["notifications/frame"] =
        benchmark::Counter(static_cast<double>(TriggerCounter::count), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Physics_Frame500Colliders50MovingTriggers)->Unit(benchmark::kMicrosecond);

// The trigger comparison alone, with the triggers moved by hand between passes.
void BM_Physics_TriggerPass500Colliders50MovingTriggers(benchmark::State& state) {
    Scene500 scene;
    auto& physics = scene.world.System<Physics2DWorld>();
    std::vector<Orbit*> orbits = scene.world.FindObjectsOfType<Orbit>();
    for (auto _ : state) {
        for (Orbit* o : orbits) o->Update();
        physics.UpdateTriggers();
    }
    benchmark::DoNotOptimize(TriggerCounter::count);
}
BENCHMARK(BM_Physics_TriggerPass500Colliders50MovingTriggers)->Unit(benchmark::kMicrosecond);

// A ray across the whole grid, every collider a candidate.
void BM_Physics_RaycastAll500(benchmark::State& state) {
    Scene500 scene;
    for (auto _ : state) {
        auto hits = Physics2D::RaycastAll({-16, 0.1f}, {1, 0});
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(BM_Physics_RaycastAll500)->Unit(benchmark::kMicrosecond);

// The contact test a drop asks: one hit point against one target.
void BM_Physics_IsTouchingBoxCircle(benchmark::State& state) {
    Scene500 scene;
    Collider2D* a = scene.colliders[0];
    Collider2D* b = scene.colliders[1];
    for (auto _ : state) benchmark::DoNotOptimize(a->IsTouching(b));
}
BENCHMARK(BM_Physics_IsTouchingBoxCircle);

}  // namespace
