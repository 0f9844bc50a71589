// The immediate-mode GUI stand-in: one pass per frame over the registered handlers.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/log.h"
#include "platform/ui/immediate_gui.h"

using namespace engine;

namespace {

// A handler that is registered only while enabled, so switching the component off takes it out of
// the pass.
struct Overlay : Component, IGuiHandler {
    std::string text = "hello";
    bool fail = false;
    int passes = 0;
    void OnEnable() override { GuiSystem::Of(world()).Register(*this); }
    void OnDisable() override { GuiSystem::Of(world()).Unregister(*this); }
    void OnGUI() override {
        // Counted before the possible throw, so a failing pass counts too, but it never reaches
        // the label.
        ++passes;
        if (fail) throw std::runtime_error("boom");
        GUI::Label({0, 0, 100, 20}, text, GUIStyle{});
    }
};

TEST(ImmediateGui, EachFramesPassReplacesWhatTheLastOneDrew) {
    World world;
    auto* overlay = GameObject::Create(world, "Overlay")->AddComponent<Overlay>();
    world.Step();
    ASSERT_EQ(GuiSystem::Of(world).labels().size(), 1u);
    overlay->text = "again";
    world.Step();
    // One label and not two: the list is refilled by each pass, not added to.
    ASSERT_EQ(GuiSystem::Of(world).labels().size(), 1u);
    EXPECT_EQ(GuiSystem::Of(world).labels()[0].text, "again");

    overlay->set_enabled(false);
    world.Step();
    EXPECT_TRUE(GuiSystem::Of(world).labels().empty());
    // Two Steps ran while it was enabled; the third found it unregistered.
    EXPECT_EQ(overlay->passes, 2);
}

TEST(ImmediateGui, AThrowingHandlerIsLoggedAndThePassGoesOn) {
    World world;
    LogCapture log;
    auto* bad = GameObject::Create(world, "Bad")->AddComponent<Overlay>();
    bad->fail = true;
    GameObject::Create(world, "Good")->AddComponent<Overlay>();
    world.Step();
    // The one label is Good's, since Bad throws before drawing.
    EXPECT_EQ(GuiSystem::Of(world).labels().size(), 1u);
    ASSERT_EQ(log.Errors().size(), 1u);
    // The log line names the method, the object and the exception's text.
    EXPECT_NE(log.Errors()[0].find(".OnGUI on 'Bad': boom"), std::string::npos);
}

}  // namespace
