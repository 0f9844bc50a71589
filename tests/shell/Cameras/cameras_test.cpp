/*
 * Checks the two camera services against a real World. The main camera cases set an orthographic
 * size, call Adapt and read the size back from the Camera on the same object. Adapt multiplies
 * whatever size is current, so the SetSize before it decides the result. The character camera case
 * follows one render texture as a drawn frame creates it, DisposeRender releases it and a later
 * frame creates it again.
 */
#include <gtest/gtest.h>

#include "platform/engine/world.h"
#include "platform/render/camera.h"
#include "src/framework/Service/ServiceLocator.h"
#include "src/shell/Cameras/CharCamera.h"
#include "src/shell/Cameras/MainCamera.h"

namespace {

using namespace engine;

struct AdaptCase {
    float aspect;
    float expectedSize;  // from an orthographic size of 10
};

class MainCameraAdapt : public ::testing::TestWithParam<AdaptCase> {};

TEST_P(MainCameraAdapt, WidensOnlyScreensNarrowerThanNineBySixteen) {
    World world;
    GameObject* go = GameObject::Create(world, "Main Camera");
    auto* cam = go->AddComponent<Camera>();
    auto* service = go->AddComponent<MainCamera>();
    ServiceLocator::Register<IMainCamera>(service);  // runs Init
    IMainCamera* main = ServiceLocator::Get<IMainCamera>();
    ASSERT_EQ(main, service);
    EXPECT_EQ(main->Camera(), cam);
    EXPECT_EQ(main->CameraTransform(), &go->transform());
    cam->set_aspect(GetParam().aspect);
    main->SetSize(10);
    // At aspect 0.5 the factor is 0.5625 / 0.5 = 1.125, so 10 becomes 11.25; at 0.5625 or wider,
    // and at zero or below, the size stays 10.
    main->Adapt();
    EXPECT_NEAR(cam->orthographicSize, GetParam().expectedSize, 1e-4f);
    // The locator was handed a component that lives in this test's world, so it is emptied before
    // the world goes out of scope.
    ServiceLocator::Clear();
}

INSTANTIATE_TEST_SUITE_P(Cameras, MainCameraAdapt,
                         ::testing::Values(AdaptCase{0.5f, 11.25f},     // 9:18
                                           AdaptCase{0.5625f, 10.0f},   // 9:16
                                           AdaptCase{0.75f, 10.0f},     // 3:4
                                           AdaptCase{0.0f, 10.0f},      // no usable screen
                                           AdaptCase{-1.0f, 10.0f}));

TEST(Cameras, AdaptTwiceMultipliesTwice) {
    World world;
    GameObject* go = GameObject::Create(world, "Main Camera");
    go->AddComponent<Camera>()->set_aspect(0.5f);
    auto* main = go->AddComponent<MainCamera>();
    main->Init();
    main->SetSize(10);
    main->Adapt();
    // The second call starts from 11.25, not from 10: 11.25 * 1.125 = 12.65625.
    main->Adapt();
    EXPECT_NEAR(main->Camera()->orthographicSize, 12.65625f, 1e-4f);
    // The default aspect is the screen's: 1080 x 1920 is exactly 9:16.
    main->Camera()->ResetAspect();
    main->SetSize(10);
    main->Adapt();
    EXPECT_NEAR(main->Camera()->orthographicSize, 10.0f, 1e-4f);
}

TEST(Cameras, DisposeRenderReleasesTheTextureUntilTheCameraDrawsAgain) {
    World world;
    GameObject* go = GameObject::Create(world, "Char Camera");
    auto* cam = go->AddComponent<Camera>();
    auto texture = std::make_shared<RenderTexture>("CharRT", 1024, 1024);
    cam->targetTexture = texture;
    auto* service = go->AddComponent<CharCamera>();
    service->Init();
    EXPECT_EQ(service->RenderTexture(), texture);
    EXPECT_EQ(service->GoCam(), go);
    world.Step();
    EXPECT_TRUE(texture->IsCreated());
    // An inactive camera draws nothing, so the next Step does not create the texture again and the
    // release stays visible.
    go->SetActive(false);
    service->DisposeRender();
    world.Step();
    EXPECT_FALSE(texture->IsCreated());
    EXPECT_EQ(texture->releaseCount(), 1);
    go->SetActive(true);
    world.Step();
    EXPECT_TRUE(texture->IsCreated());
}

}  // namespace
