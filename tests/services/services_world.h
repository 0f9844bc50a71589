#pragma once
// The little world the service tests build: a fresh World whose data folder is a temporary folder
// of its own, a clean log, and the remote values at their built-in defaults.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/sdk/sdk.h"
#include "src/services/Firebase/RemoteConfigManager.h"

namespace services_test {

constexpr float kDt = 1.0f / 60.0f;

inline engine::WorldSettings TempSettings() {
    static std::atomic<int> counter{0};
    engine::WorldSettings s;
    s.persistentDataPath = (std::filesystem::temp_directory_path() /
                            ("pelmora-services-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                               .string();
    return s;
}

class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() : world_(std::make_unique<engine::World>(TempSettings())) { RemoteConfigManager::ResetToDefaults(); }
    ~ServicesTest() override {
        const std::string path = world_->settings().persistentDataPath;
        world_.reset();
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        RemoteConfigManager::ResetToDefaults();
    }

    engine::World& world() { return *world_; }
    sdk::SdkSystem& sdks() { return sdk::SdkSystem::Of(*world_); }
    void StepSeconds(float s) { world_->StepSeconds(s, kDt); }
    void Step() { world_->Step(kDt); }

    engine::LogCapture log;

private:
    std::unique_ptr<engine::World> world_;
};

}  // namespace services_test
