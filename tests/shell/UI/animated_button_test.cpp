#include <gtest/gtest.h>

#include "platform/engine/input.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "src/shell/UI/Core/AnimatedButton.h"

namespace {

using namespace engine;

struct ButtonWorld : ::testing::Test {
    World world;
    Button* button = nullptr;
    AnimatedButton* anim = nullptr;
    const Vector2 centre{540, 960};

    void Build(bool idle) {
        GameObject* c = CreateUIObject(world, "Canvas");
        c->AddComponent<Canvas>();
        c->AddComponent<GraphicRaycaster>();
        GameObject* b = CreateUIObject(world, "Start", &c->transform());
        b->SetActive(false);
        b->AddComponent<Image>();
        button = b->AddComponent<Button>();
        anim = b->AddComponent<AnimatedButton>();
        anim->_playIdleAnim = idle;
        b->SetActive(true);
    }
    float Scale() const { return button->transform().localScale().x; }
};

TEST_F(ButtonWorld, WithoutIdleAPressShrinksAndTheReleaseRestoresScaleOne) {
    Build(false);
    world.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    PointerDriver::Press(centre);
    world.StepSeconds(0.2f);
    EXPECT_NEAR(Scale(), 0.9f, 1e-5f);
    PointerDriver::Release();
    world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ButtonWorld, TheIdlePulseRestartsOnlyAfterTheReleaseTween) {
    Build(true);
    world.StepSeconds(0.5f);
    EXPECT_GT(Scale(), 1.0f);  // pulsing towards 1.1
    PointerDriver::Press(centre);
    world.StepSeconds(0.2f);
    EXPECT_NEAR(Scale(), 0.9f, 1e-5f);  // the pulse was killed
    PointerDriver::Release();
    world.Step();  // the frame that takes the release starts the release tween; it moves next frame
    EXPECT_NEAR(Scale(), 0.9f, 1e-5f);
    // While the 0.1 s release tween runs the scale eases back to 1 and never pulses past it.
    int frames = 0;
    while (Scale() < 1.0f - 1e-6f && frames < 20) {
        world.Step();
        ++frames;
        EXPECT_GT(Scale(), 0.9f);
        EXPECT_LE(Scale(), 1.0f);
    }
    EXPECT_LE(frames, 7);
    EXPECT_NEAR(Scale(), 1.0f, 1e-6f);
    world.StepSeconds(0.3f);
    EXPECT_GT(Scale(), 1.0f);  // pulsing again

    button->interactable = false;  // a non-interactable button keeps its pulse
    PointerDriver::Press(centre);
    world.StepSeconds(0.2f);
    EXPECT_GT(Scale(), 1.0f);
    PointerDriver::Release();
    world.Step();

    button->gameObject().SetActive(false);  // disabling stops it at scale 1
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

}  // namespace
