// 100 skeletons, each playing three looping tracks with timed events and a listener on every entry
// and on the state, advanced by one frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_system.h"

namespace {

constexpr int kSkeletons = 100;
constexpr float kDt = 1.0f / 60.0f;

std::shared_ptr<spine::SkeletonData> MakeData() {
    auto data = std::make_shared<spine::SkeletonData>("bench");
    data->AddBone("root", {0, 0});
    data->AddBone("head", {0, 2}, "root");
    // Short loops with several events each, so that every frame reports something.
    data->AddAnimation("body", 0.5f).AddEvent(0.1f, "step").AddEvent(0.25f, "sound").AddEvent(0.4f, "step");
    data->AddAnimation("face", 0.3f).AddEvent(0.05f, "blink").AddEvent(0.2f, "sound");
    data->AddAnimation("arms", 0.7f).AddEvent(0.0f, "start").AddEvent(0.35f, "sound").AddEvent(0.7f, "end");
    return data;
}

struct Scene {
    engine::World world;
    std::shared_ptr<spine::SkeletonData> data = MakeData();
    std::vector<spine::SkeletonAnimation*> skeletons;
    long long heard = 0;

    Scene() {
        const char* names[] = {"body", "face", "arms"};
        for (int i = 0; i < kSkeletons; ++i) {
            auto* go = engine::GameObject::Create(world, "Monster " + std::to_string(i));
            auto* s = go->AddComponent<spine::SkeletonAnimation>();
            s->skeletonDataAsset = data;
            spine::AnimationState& state = s->AnimationState();
            state.Event += [this](spine::TrackEntry&, const spine::Event&) { ++heard; };
            for (int t = 0; t < 3; ++t) {
                auto e = state.SetAnimation(t, names[t], true);
                e->Complete += [this](spine::TrackEntry&) { ++heard; };
                e->Event += [this](spine::TrackEntry&, const spine::Event&) { ++heard; };
                e->SetTrackTime(0.01f * static_cast<float>(i % 30));  // not all in step
            }
            skeletons.push_back(s);
        }
        world.Step(kDt);  // deliver the start notifications
    }
};

// The skeleton pass of one frame.
void BM_Skeletons100x3Tracks_OneFrame(benchmark::State& st) {
    Scene scene;
    auto& system = scene.world.System<spine::SkeletonSystem>();
    for (auto _ : st) {
        system.Update(kDt);
        benchmark::ClobberMemory();
    }
    st.counters["notifications/frame"] =
        benchmark::Counter(static_cast<double>(scene.heard), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Skeletons100x3Tracks_OneFrame);

// A whole world frame with the same skeletons (the other passes have nothing to do).
void BM_Skeletons100x3Tracks_WorldStep(benchmark::State& st) {
    Scene scene;
    for (auto _ : st) {
        scene.world.Step(kDt);
        engine::LogSink::Clear();
    }
}
BENCHMARK(BM_Skeletons100x3Tracks_WorldStep);

}  // namespace
