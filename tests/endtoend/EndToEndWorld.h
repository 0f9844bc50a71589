#pragma once
// The world of the end-to-end suite: a fresh data folder of its own, the game installed with the
// given level table, the transcript kept, and the player (PlaythroughRunner) ready.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/boot/GameContent.h"
#include "content/playthrough/PlaythroughRunner.h"
#include "content/playthrough/Transcript.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/sdk/sdk.h"
#include "platform/storage/prefs.h"
#include "platform/storage/text.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/services/Firebase/RemoteConfigManager.h"
#include "tests/endtoend/RoadTestLevel.h"

namespace e2e {

constexpr float kDt = 1.0f / 60.0f;

inline engine::WorldSettings FreshSettings() {
    static std::atomic<int> counter{0};
    engine::WorldSettings s;
    s.persistentDataPath = (std::filesystem::temp_directory_path() /
                            ("pelmora-e2e-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                               .string();
    std::filesystem::remove_all(s.persistentDataPath);
    return s;
}

// The record saved under "UserData" in the current world, as JSON (empty when there is none).
inline std::string SavedRecord() {
    auto* v = engine::World::Current().System<engine::PrefsStore>().Find("UserData");
    if (!v || !std::get_if<std::string>(v)) return "";
    auto bytes = engine::Base64::Decode(std::get<std::string>(*v));
    return bytes ? engine::Utf8::GetString(*bytes).value_or("") : "";
}

class EndToEnd : public ::testing::Test {
protected:
    EndToEnd() { RemoteConfigManager::ResetToDefaults(); }
    ~EndToEnd() override {
        const std::string path = world_->settings().persistentDataPath;
        world_.reset();
        ServiceLocator::Clear();
        RemoteConfigManager::ResetToDefaults();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }

    // Installs the game with these levels and loads the boot scene.
    void Boot(std::vector<content::LevelEntry> levels, content::GameSettings settings = {}) {
        settings.levels = std::move(levels);
        transcript().SetKeepLines(true);
        content::InstallGame(world(), settings);
        content::StartGame(world());
    }

    engine::World& world() { return *world_; }
    content::Transcript& transcript() { return content::Transcript::Of(*world_); }
    sdk::SdkSystem& sdks() { return sdk::SdkSystem::Of(*world_); }

    // The transcript's lines that contain `part`, without their stamps.
    std::vector<std::string> Lines(const std::string& part) const {
        std::vector<std::string> out;
        for (const std::string& l : content::Transcript::Of(*world_).lines())
            if (l.find(part) != std::string::npos) out.push_back(l);
        return out;
    }
    // The game time of the first transcript line that contains `part` (-1 when none).
    double TimeOf(const std::string& part) const {
        for (const std::string& l : content::Transcript::Of(*world_).lines())
            if (l.find(part) != std::string::npos) return std::stod(l.substr(1, 9));
        return -1;
    }

    engine::LogCapture log;
    std::unique_ptr<engine::World> world_ = std::make_unique<engine::World>(FreshSettings());
    content::PlaythroughRunner run{*world_, kDt};
};

}  // namespace e2e
