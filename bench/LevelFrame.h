#pragma once
// A booted game inside one level, for benchmarks of a single frame: the game boots from a fresh save
// in a temporary folder, taps the level's tile and plays a first stretch of gestures, then hands the
// world over. GameComponents lists the game's own components of the scene (the platform's left out),
// so that a benchmark can time their per-frame handlers alone beside the whole World::Step.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/boot/GameContent.h"
#include "content/playthrough/PlaythroughRunner.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/services/Firebase/RemoteConfigManager.h"
#include "src/steps/Bases/LevelController.h"

namespace bench {

constexpr float kFrameDt = 1.0f / 60.0f;

class LevelFrame {
public:
    LevelFrame(const content::LevelEntry& level, const content::Playthrough& opening) {
        static std::atomic<int> serial{0};
        dir_ = (std::filesystem::temp_directory_path() /
                ("pelmora-frame-bench-" + std::to_string(::getpid()) + "-" + std::to_string(serial++)))
                   .string();
        std::filesystem::remove_all(dir_);
        RemoteConfigManager::ResetToDefaults();
        engine::LogSink::Clear();
        engine::WorldSettings settings;
        settings.persistentDataPath = dir_;
        world_ = std::make_unique<engine::World>(settings);
        content::GameSettings game;
        game.levels = {level};
        content::InstallGame(*world_, game);
        content::StartGame(*world_);
        content::PlaythroughRunner run(*world_, kFrameDt);
        ok_ = run.WaitForHome() && run.TapLevelTile(level.id) && run.Play(level.id, opening);
        level_ = run.Level();
    }
    ~LevelFrame() {
        world_.reset();
        ServiceLocator::Clear();
        engine::LogSink::Clear();
        std::filesystem::remove_all(dir_);
    }
    LevelFrame(const LevelFrame&) = delete;
    LevelFrame& operator=(const LevelFrame&) = delete;

    bool ok() const { return ok_ && level_; }
    engine::World& world() { return *world_; }
    // An object of the level by its path under the level's root, or nothing.
    engine::Transform* Find(const std::string& path) const { return level_ ? level_->transform().Find(path) : nullptr; }

    // The game's components that take part in a frame: enabled, on active objects, outside the
    // platform's own namespaces.
    std::vector<engine::Component*> GameComponents() const {
        std::vector<engine::Component*> out;
        world_->VisitObjects(false, [&](engine::GameObject& g) {
            for (const auto& c : g.components()) {
                const std::string type = engine::TypeFullName(typeid(*c));
                const std::string space = type.substr(0, type.find_first_of(".:"));
                if (c->enabled() && space != "engine" && space != "spine" && space != "sdk" && space != "scratch")
                    out.push_back(c.get());
            }
            return true;
        });
        return out;
    }

    // The game's per-frame handlers of one frame at 1/60 s: a fixed step of 0.02 s runs in five
    // frames out of six.
    static void RunGameHandlers(const std::vector<engine::Component*>& game, int64_t frame) {
        if (frame % 6 != 0)
            for (engine::Component* c : game) c->FixedUpdate();
        for (engine::Component* c : game) c->Update();
        for (engine::Component* c : game) c->LateUpdate();
    }

private:
    std::string dir_;
    std::unique_ptr<engine::World> world_;
    engine::Ref<Pelmora::LevelController> level_;
    bool ok_ = false;
};

}  // namespace bench
