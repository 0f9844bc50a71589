// The frame-time display's smoothing and label, and the read-only dictionary.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/ui/immediate_gui.h"
#include "src/shell/Utility/FPSDisplay.h"
#include "src/shell/Utility/ReadOnlyDictionary.h"

namespace {

// Checks that the frame-time display eases towards the real frame time and draws it as one label,
// and that the dictionary view reads through to a shared map while rejecting changes. The display
// tests step a world and read the labels its GUI system collected, or call the text formatter
// directly. The dictionary test keeps its own pointer to the map, so it can change the contents
// behind the view.
TEST(FPSDisplay, SmoothsTowardsTheFrameTimeAndDrawsAGreenLabel) {
    engine::World world;  // 1080 x 1920
    auto* display = engine::GameObject::Create(world, "Fps")->AddComponent<FPSDisplay>();
    world.Step(1.0f / 60);
    // Smoothing starts at zero and closes a tenth of the gap each frame, so one step gives 0.1 /
    // 60. After 200 more, 0.9^201 of the gap is left, far below what the label shows.
    EXPECT_FLOAT_EQ(display->deltaTime, 0.1f / 60);
    world.StepFrames(200, 1.0f / 60);
    const auto& labels = engine::GuiSystem::Of(world).labels();
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0].text, "16.7 ms (60 fps)");
    EXPECT_EQ(labels[0].position.width, 1080);
    EXPECT_EQ(labels[0].position.height, 38);
    EXPECT_EQ(labels[0].style.fontSize, 48);
    EXPECT_EQ(labels[0].style.alignment, engine::TextAnchor::UpperLeft);
    EXPECT_EQ(labels[0].style.textColor, (engine::Color{0, 1, 0, 1}));

    world.set_timeScale(0);  // the frame's real duration counts, not game time
    world.StepFrames(10, 1.0f / 60);
    EXPECT_EQ(engine::GuiSystem::Of(world).labels()[0].text, "16.7 ms (60 fps)");
}

TEST(FPSDisplay, TextRoundsAndCopesWithNoFrameYet) {
    EXPECT_EQ(FPSDisplay::Text(0.0125f), "12.5 ms (80 fps)");
    EXPECT_EQ(FPSDisplay::Text(0.05f), "50.0 ms (20 fps)");
    EXPECT_EQ(FPSDisplay::Text(0), "0.0 ms (∞ fps)");
}

TEST(ReadOnlyDictionary, ReadsTheLiveDictionaryAndRefusesEveryChange) {
    auto owned = std::make_shared<std::map<std::string, int>>(std::map<std::string, int>{{"a", 1}});
    ReadOnlyDictionary<std::string, int> view(owned);
    EXPECT_EQ(view["a"], 1);
    // A missing key throws; std::map's own operator[] would insert it.
    EXPECT_THROW(view["z"], std::out_of_range);
    (*owned)["b"] = 2;
    EXPECT_EQ(view.Count(), 2) << "the owner's changes show at once";
    int value = -1;
    EXPECT_TRUE(view.TryGetValue("b", value));
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(view.TryGetValue("z", value));
    // A failed lookup overwrites the output: value held 2 before the call.
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(view.Contains({"a", 1}));
    EXPECT_FALSE(view.Contains({"a", 2}));
    EXPECT_EQ(view.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(view.Values(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(view.IsReadOnly());
    std::vector<std::pair<std::string, int>> array(3);
    // Two entries from index 1 fill slots 1 and 2 of three; from index 2 they would need a fourth
    // slot, so that call throws.
    view.CopyTo(array, 1);
    EXPECT_EQ(array[2], (std::pair<std::string, int>{"b", 2}));
    EXPECT_THROW(view.CopyTo(array, 2), std::out_of_range);

    // Fails if the change returns normally. The message is compared because std::out_of_range is a
    // logic_error too and would otherwise pass as a refusal.
    auto refused = [&](const std::function<void()>& change) {
        try {
            change();
            ADD_FAILURE() << "changed";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "This dictionary is read-only");
        }
    };
    refused([&] { view.Add("c", 3); });
    refused([&] { view.Add({"c", 3}); });
    refused([&] { view.Remove("a"); });
    refused([&] { view.Remove(std::pair<std::string, int>{"a", 1}); });
    refused([&] { view.Set("a", 9); });
    refused([&] { view.Clear(); });
    EXPECT_EQ(*owned, (std::map<std::string, int>{{"a", 1}, {"b", 2}}));
    using View = ReadOnlyDictionary<std::string, int>;
    EXPECT_THROW(View(nullptr), std::invalid_argument);
}

}  // namespace
