#pragma once
// A small world for the step engine's handler tests: a main camera (orthographic size 5 at z -10,
// so the centre of the 1080x1920 screen is world (0, 0)), the gesture driver, and an audio service
// that records what it is asked to play and stop, with the game time of each request.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/device/android.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/input/gestures.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "src/framework/AudioManager/IAudioManager.h"
#include "src/framework/Helper/EnumHelper.h"
#include "src/framework/Service/ServiceLocator.h"
#include "tests/support/SilentAudioManager.h"
#include "src/framework/Vibration/Vibration.h"

namespace steps_test {

class RecordingAudio : public test_support::SilentAudioManager {
public:
    struct Play {
        ESound sound;
        float delay;
        bool loop, setStop;
        float stopTime;
        float time;  // game time of the request
    };
    std::vector<Play> plays;
    std::vector<ESound> stops;
    std::set<ESound> playing;  // what IsSoundPlaying reports

    std::vector<std::string> PlayedNames() const {
        std::vector<std::string> out;
        for (const Play& p : plays) out.push_back(Framework::EnumHelper::ToString(p.sound));
        return out;
    }

    Framework::AudioChannel<ESound>* PlaySound(ESound key, float volume, float delay, bool loop, bool setStop,
                                               float stopTime) override {
        EXPECT_EQ(volume, 1.0f);
        plays.push_back({key, delay, loop, setStop, stopTime, engine::Time::time()});
        return nullptr;
    }
    bool IsSoundPlaying(ESound key) override { return playing.count(key) > 0; }
    void StopSound(ESound key) override { stops.push_back(key); }
};

class StepsTestWorld : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        ServiceLocator::Register<Framework::IAudioManager>(&audio);
        Framework::Vibration::IsVibrationOn = true;
        engine::GameObject* camGo = engine::GameObject::Create(world, "Main Camera");
        camGo->set_tag("MainCamera");
        camGo->transform().set_position({0, 0, -10});
        camGo->AddComponent<engine::Camera>()->orthographicSize = 5;
    }
    void TearDown() override { ServiceLocator::Unregister<Framework::IAudioManager>(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kDt);
    }

    // A UI image covering the centre of the screen (world (0, 0)), 200 pixels wide.
    engine::GameObject* UIButtonAtCentre() {
        engine::GameObject* canvasGo = engine::CreateUIObject(world, "Canvas");
        canvasGo->AddComponent<engine::Canvas>();
        canvasGo->AddComponent<engine::GraphicRaycaster>();
        engine::GameObject* button = engine::CreateUIObject(world, "Button", &canvasGo->transform());
        button->AddComponent<engine::Image>();
        button->GetComponent<engine::RectTransform>()->set_sizeDelta({200, 200});
        return button;
    }

    engine::LogCapture log;
    engine::World world;
    engine::SimulatedAndroid& device = world.System<engine::SimulatedAndroid>();
    engine::Gestures gestures{world, kDt};
    RecordingAudio audio;
};

}  // namespace steps_test
