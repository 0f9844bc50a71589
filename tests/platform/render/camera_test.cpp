/*
 * Checks how a camera maps between screen, viewport and world, which objects it sees, how the main
 * camera is chosen and when its target texture is created. The fixture sets a portrait screen and
 * an orthographic camera at z -10 looking along +z, so the plane z = 0 lies at depth 10. Expected
 * values follow from the half height and the aspect ratio.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

using namespace engine;

namespace {

struct CameraWorld : ::testing::Test {
    World world;
    Camera* cam = nullptr;
    CameraWorld() {
        world.settings().screenWidth = 1080;
        world.settings().screenHeight = 1920;
        GameObject* go = GameObject::Create(world, "Main Camera");
        go->set_tag("MainCamera");
        go->transform().set_position({0, 0, -10});
        cam = go->AddComponent<Camera>();
        // This is half the view's height, so the view is 16 units tall and 16 * 0.5625 = 9 wide.
        cam->orthographicSize = 8;
    }
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(CameraWorld, OrthographicScreenAndWorldMeetAtTheEdgesOfTheView) {
    EXPECT_FLOAT_EQ(cam->aspect(), 1080.0f / 1920.0f);
    // Centre of the screen, 10 units in front: the origin.
    ExpectNear(cam->ScreenToWorldPoint({540, 960, 10}), {0, 0, 0});
    // Top-right corner: half height 8, half width 8 * 0.5625.
    ExpectNear(cam->ScreenToWorldPoint({1080, 1920, 10}), {4.5f, 8, 0});
    ExpectNear(cam->WorldToScreenPoint({-4.5f, -8, 0}), {0, 0, 10});
    // Viewport coordinates run from 0 to 1: x is (2.25 / 4.5 + 1) / 2 = 0.75, y likewise from 4 /
    // 8, and the depth is 5 + 10 = 15.
    ExpectNear(cam->WorldToViewportPoint({2.25f, 4, 5}), {0.75f, 0.75f, 15});
}

TEST_F(CameraWorld, PerspectiveProjectsThroughTheFieldOfView) {
    cam->orthographic = false;
    cam->fieldOfView = 90;  // half height at distance d is d
    cam->set_aspect(1);
    ExpectNear(cam->ViewportToWorldPoint({1, 1, 10}), {10, 10, 0});
    // At depth 10 the half extent is 10, so 5 maps to (0.5 + 1) / 2 = 0.75 and -5 to 0.25.
    ExpectNear(cam->WorldToViewportPoint({5, -5, 0}), {0.75f, 0.25f, 10});
    Ray r = cam->ScreenPointToRay({540, 960, 0});
    ExpectNear(r.direction, {0, 0, 1});
}

TEST_F(CameraWorld, ViewVolumeTestsRendererBounds) {
    auto* sr = GameObject::Create(world, "Sprite")->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite("dot", {1, 1});
    // The planes are computed once and stay valid because only the sprite moves from here on.
    auto planes = GeometryUtility::CalculateFrustumPlanes(*cam);
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, sr->bounds()));
    sr->transform().set_position({5, 0, 0});  // straddles the right edge at 4.5
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, sr->bounds()));
    // The sprite is one unit wide about its centre, so its left edge is now at 4.7, past the
    // view's edge at 4.5.
    sr->transform().set_position({5.2f, 0, 0});
    EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, sr->bounds()));
    EXPECT_FALSE(sr->isVisible());
    sr->transform().set_position({0, 0, 2000});  // beyond the far plane
    EXPECT_FALSE(sr->IsVisibleFrom(*cam));
}

TEST_F(CameraWorld, MainIsTheEnabledCameraTaggedMainCamera) {
    auto* other = GameObject::Create(world, "Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(world), cam);
    EXPECT_EQ(Camera::allCameras(world).size(), 2u);
    // A disabled camera drops out of both lookups. The other camera is enabled but lacks the tag,
    // so it does not take over as main.
    cam->set_enabled(false);
    EXPECT_EQ(Camera::main(world), nullptr);
    EXPECT_EQ(Camera::allCameras(world), std::vector<Camera*>{other});
}

TEST_F(CameraWorld, AReleasedTargetTextureIsCreatedAgainWhenTheCameraNextDraws) {
    auto rt = std::make_shared<RenderTexture>("Char", 512, 512);
    cam->targetTexture = rt;
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);  // the texture's shape
    world.Step();
    EXPECT_TRUE(rt->IsCreated());
    rt->Release();
    EXPECT_FALSE(rt->IsCreated());
    cam->gameObject().SetActive(false);
    world.Step();
    EXPECT_FALSE(rt->IsCreated());  // an inactive camera does not draw
    cam->gameObject().SetActive(true);
    world.Step();
    EXPECT_TRUE(rt->IsCreated());
    // One creation came from the first draw and one from the draw after reactivation; the step
    // with the inactive camera added none.
    EXPECT_EQ(rt->createCount(), 2);
    EXPECT_EQ(rt->releaseCount(), 1);
}

}  // namespace
