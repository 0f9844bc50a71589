// Screen fitting: adaptive camera sizes by aspect, safe-area anchors and the cut-out mask image.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/ui/rect_transform.h"
#include "src/framework/UI/AdaptiveResolution.h"
#include "src/framework/UI/CutOutMaskUI.h"
#include "src/framework/UI/SafeArea.h"

namespace {

using engine::Vector2;
using Framework::AdaptiveResolution;
using Framework::SafeArea;

struct AdaptCase {
    const char* name;
    int width, height;
    bool invert;
    // The orthographic size comes first, then the perspective size.
    std::optional<std::pair<float, float>> sizes;  // nothing: no row, no event
};
class Adapt : public ::testing::TestWithParam<AdaptCase> {
protected:
    // OnAdapt is static and outlives each test. The handler added below captures a local vector by
    // reference, so leaving it registered would let a later test call into a dead object.
    ~Adapt() override { AdaptiveResolution::OnAdapt.Clear(); }
};

TEST_P(Adapt, TheFirstRowBelowTheAspectScalesTheBaseSizes) {
    const AdaptCase& c = GetParam();
    engine::WorldSettings settings;
    settings.screenWidth = c.width;
    settings.screenHeight = c.height;
    engine::World world(settings);
    std::vector<std::string> events;
    AdaptiveResolution::OnAdapt.Add([&](float o, float p) { events.push_back("adapt " + std::to_string(o) + " " + std::to_string(p)); });
    auto* go = engine::GameObject::Create(world, "Camera");
    // The sizes are worked out on activation, so the object stays off until the invert flag and
    // both handlers are in place.
    go->SetActive(false);
    auto* adapt = go->AddComponent<AdaptiveResolution>();
    adapt->_isInvert = c.invert;
    adapt->OnAdaptOrthoSize.Add([&](float o) { events.push_back("ortho " + std::to_string(o)); });
    adapt->OnAdaptPerspectiveSize.Add([&](float p) { events.push_back("perspective " + std::to_string(p)); });
    go->SetActive(true);
    // When no row matches, the sizes stay at 0 and not even the static event is raised.
    if (!c.sizes) {
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(adapt->CurOrthoSize(), 0);
        return;
    }
    EXPECT_NEAR(adapt->CurOrthoSize(), c.sizes->first, 0.01);
    EXPECT_NEAR(adapt->CurPerspectiveSize(), c.sizes->second, 0.05);
    // The order is fixed: the static event first, then the component's own orthographic and
    // perspective events.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].rfind("adapt ", 0), 0u);
    EXPECT_EQ(events[1], "ortho " + std::to_string(adapt->CurOrthoSize()));
    EXPECT_EQ(events[2], "perspective " + std::to_string(adapt->CurPerspectiveSize()));
}

// The long side is divided by the short one, so turning the phone changes nothing. 2340 / 1080 =
// 2.1667, and over the 16:9 ratio 1.7778 this gives 1.21875: 10 becomes 12.1875 and 60 becomes
// 73.125. The iPad has 1.3333 / 1.7778 = 0.75, so 7.5 and 45; inverted, the factor is 1 / 0.75, so
// 13.333 and 80. 1280 by 1024 is only 1.25, which is below every row.
INSTANTIATE_TEST_SUITE_P(
    AdaptiveResolution, Adapt,
    ::testing::Values(AdaptCase{"IphoneXTall", 1080, 2340, false, std::pair{12.1875f, 73.125f}},
                      AdaptCase{"IphoneXLandscape", 2340, 1080, false, std::pair{12.1875f, 73.125f}},
                      AdaptCase{"Iphone8", 1080, 1920, false, std::pair{10.0f, 60.0f}},
                      AdaptCase{"Ipad", 1536, 2048, false, std::pair{7.5f, 45.0f}},
                      AdaptCase{"IpadInverted", 1536, 2048, true, std::pair{13.333f, 80.0f}},
                      AdaptCase{"FiveByFourMatchesNoRow", 1280, 1024, false, std::nullopt},
                      AdaptCase{"NoPixels", 0, 0, false, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdaptiveResolution, RowsAreSortedLargestFirstAndManualSizesWin) {
    engine::WorldSettings settings;
    settings.screenWidth = 1080;
    settings.screenHeight = 2340;
    engine::World world(settings);
    auto* go = engine::GameObject::Create(world, "Camera");
    go->SetActive(false);
    auto* adapt = go->AddComponent<AdaptiveResolution>();
    // Given smallest first on purpose. The aspect 2.1667 is above both 1.5 and 2.1, so without
    // sorting "Wide" would match first; sorted, "Taller" fails at 2.5 and "Tall" is taken.
    adapt->_adaptiveInfos = {{"Wide", 1.5f, true, 3, 30}, {"Tall", 2.1f, true, 4, 40}, {"Taller", 2.5f, true, 5, 50}};
    go->SetActive(true);
    EXPECT_EQ(adapt->_adaptiveInfos[0].name, "Taller");
    // Manual sizes are used as written: 4 and 40 are not multiplied by the scale of about 1.219,
    // although AspectScale still reports it.
    EXPECT_EQ(adapt->CurOrthoSize(), 4);
    EXPECT_EQ(adapt->CurPerspectiveSize(), 40);
    EXPECT_NEAR(adapt->AspectScale(), 2.1667f / 1.7778f, 1e-3);
}

struct SafeAreaWorld : ::testing::Test {
    engine::World world;
    // Stays null when Make is called with withPanel false, so such a test must not touch it.
    engine::RectTransform* panel = nullptr;
    SafeArea* Make(engine::Rect safeArea, bool conformX = true, bool conformY = true, bool withPanel = true) {
        world.settings().screenWidth = 1080;
        world.settings().screenHeight = 2340;
        world.settings().safeArea = safeArea;
        auto* go = engine::CreateUIObject(world, "Fitter");
        // Fitting happens on activation, so the flags and the panel list are filled in while the
        // object is off.
        go->SetActive(false);
        auto* area = go->AddComponent<SafeArea>();
        area->_conformX = conformX;
        area->_conformY = conformY;
        if (withPanel) {
            panel = engine::CreateUIObject(world, "Panel")->GetComponent<engine::RectTransform>();
            area->_panels = {panel};
        }
        go->SetActive(true);
        return area;
    }
    // Sim is static: a simulated device left set would change the fitting in later tests.
    ~SafeAreaWorld() override { SafeArea::Sim = SafeArea::SimDevice::None; }
};

TEST_F(SafeAreaWorld, PanelsFitTheAxesTheyFollow) {
    Make({30, 0, 1020, 2200});
    EXPECT_EQ(panel->anchorMin(), (Vector2{30.0f / 1080, 0}));
    // Anchors are fractions of the screen: the right edge is (30 + 1020) / 1080 and the top is (0
    // + 2200) / 2340.
    EXPECT_EQ(panel->anchorMax(), (Vector2{1050.0f / 1080, 2200.0f / 2340}));
}

TEST_F(SafeAreaWorld, WithoutConformXOnlyTheTopMovesBelowTheNotch) {
    // The 30 pixel inset on the left is ignored and x spans 0 to 1, while the height still ends at
    // 2200 / 2340.
    Make({30, 0, 1020, 2200}, false, true);
    EXPECT_EQ(panel->anchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(panel->anchorMax(), (Vector2{1, 2200.0f / 2340}));
}

TEST_F(SafeAreaWorld, FollowingNeitherAxisSpansTheScreen) {
    // All four sides are inset, so full anchors show that each axis is really ignored.
    Make({30, 40, 1000, 2200}, false, false);
    EXPECT_EQ(panel->anchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(panel->anchorMax(), (Vector2{1, 1}));
}

TEST_F(SafeAreaWorld, ANegativeAreaIsNotApplied) {
    Make({-10, 0, 1080, 2340});
    // 0.5 is the anchor the panel was created with. An area starting at x = -10 is rejected whole,
    // not clamped to 0.
    EXPECT_EQ(panel->anchorMin(), (Vector2{0.5f, 0.5f}));
}

TEST_F(SafeAreaWorld, WithoutPanelsItRemovesItself) {
    SafeArea* area = Make({0, 0, 1080, 2340}, true, true, false);
    engine::Ref<SafeArea> ref(area);
    world.Step();
    EXPECT_FALSE(ref);
}

TEST_F(SafeAreaWorld, TheEditorSimulatesAPhonesSafeArea) {
    world.settings().isEditor = true;
    SafeArea::Sim = SafeArea::SimDevice::iPhoneX;
    // The area passed in covers the whole screen, so any inset on the panel has to come from the
    // simulated device.
    Make({0, 0, 1080, 2340});
    // The fractions are taken of the simulated height 2436, not of the world's screen height 2340:
    // the bottom is at 102 and the top at 2304.
    EXPECT_NEAR(panel->anchorMin().y, 102.0f / 2436, 1e-6);
    EXPECT_NEAR(panel->anchorMax().y, 2304.0f / 2436, 1e-6);
    EXPECT_EQ(panel->anchorMax().x, 1);
}

TEST(CutOutMaskUI, RendersWithOneStencilCopyUntilItsMaterialChanges) {
    engine::World world;
    auto* image = engine::CreateUIObject(world, "Hole")->AddComponent<Framework::CutOutMaskUI>();
    // What is drawn is a modified copy, so other users of the image's own material do not get the
    // stencil setting.
    auto first = image->materialForRendering();
    EXPECT_EQ(first->GetInt("_StencilComp"), 6);
    EXPECT_FALSE(image->material()->Has("_StencilComp")) << "the image's own material is not changed";
    image->Rebuild();
    image->Rebuild();
    // The same pointer after two rebuilds: the copy is cached, not made again each time.
    EXPECT_EQ(image->lastRenderedMaterial(), first);

    auto custom = std::make_shared<engine::Material>("UI/Custom");
    // Replacing the material must drop the cached copy. The next one is built from the new
    // material, so it carries the shader name UI/Custom along with the stencil setting.
    image->set_material(custom);
    auto second = image->materialForRendering();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->shaderName, "UI/Custom");
    EXPECT_EQ(second->GetInt("_StencilComp"), 6);
}

}  // namespace
