// The UI event system's pointer enter and exit while a finger is down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/ui/ui_test_support.h"

using namespace engine;
using uitest::UIWorld;

namespace {

// Logs calls as "<call> <object>" into a journal shared by the three images, so their relative
// order can be checked.
struct HoverJournal : Component, IPointerEnterHandler, IPointerExitHandler, IPointerDownHandler {
    std::vector<std::string>* calls = nullptr;
    void OnUIPointerEnter(PointerEventData&) override { calls->push_back("enter " + gameObject().name()); }
    void OnUIPointerExit(PointerEventData&) override { calls->push_back("exit " + gameObject().name()); }
    void OnUIPointerDown(PointerEventData&) override { calls->push_back("down " + gameObject().name()); }
};

TEST(PointerHover, AHeldFingerEntersWhatItReachesAndLeavesEverythingAtItsRelease) {
    UIWorld ui;
    std::vector<std::string> calls;
    Image* panel = ui.AddImage("Panel", ui.root(), {0, 0}, {800, 800});
    // Left and Right are children of Panel, so a finger over either of them is over Panel as well.
    Image* left = ui.AddImage("Left", panel->transform(), {-200, 0}, {200, 200});
    Image* right = ui.AddImage("Right", panel->transform(), {200, 0}, {200, 200});
    for (Image* i : {panel, left, right}) i->gameObject().AddComponent<HoverJournal>()->calls = &calls;

    PointerDriver::Press(UIWorld::Screen({-200, 0}));
    ui.world.Step();
    // Enter goes from the hit object up to its parent, and both come before the press itself.
    EXPECT_EQ(calls, (std::vector<std::string>{"enter Left", "enter Panel", "down Left"}));
    calls.clear();

    PointerDriver::Move(UIWorld::Screen({200, 0}));
    ui.world.Step();
    // Panel is an ancestor of both images, so it is neither left nor entered again.
    EXPECT_EQ(calls, (std::vector<std::string>{"exit Left", "enter Right"}));
    calls.clear();

    // Inside Panel, which reaches 400 from the centre, but above both children, which reach only
    // 100.
    PointerDriver::Move(UIWorld::Screen({0, 300}));
    ui.world.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"exit Right"}));
    calls.clear();

    PointerDriver::Release();
    ui.world.Step();
    // The finger was still over Panel, so it is the release that ends the hover.
    EXPECT_EQ(calls, (std::vector<std::string>{"exit Panel"}));
}

}  // namespace
