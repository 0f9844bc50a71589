// Scratching: the layers' handler in both modes, the scratching step's completion, sounds and
// animations, a tool shared between steps, and the two progress listeners.
#include <algorithm>
#include <cmath>

#include "platform/render/particle_system.h"
#include "platform/tween/tween.h"
#include "src/steps/Scratch/PlayFxWithScratchCard.h"
#include "src/steps/Scratch/SetAlphaWithScratchCard.h"
#include "tests/steps/Scratch/ScratchWorld.h"

namespace steps_test {

using engine::Vector3;
using Pelmora::ScratchHandler;
using scratch::ScratchMode;

class ScratchingTest : public ScratchWorld {};

TEST_F(ScratchingTest, TwoLayersCompleteOnlyHalfASecondAfterTheDropThatFindsThemBothClean) {
    ScratchHandler* left = Layer("Left", {-1.2f, 0});
    ScratchHandler* right = Layer("Right", {1.2f, 0});
    int leftDone = 0;
    left->OnCompleteScratch += [&] { ++leftDone; };
    Pelmora::ScratchingStep* step = Step({left, right});
    step->StartStep();
    Frames(30);  // the tool slides in

    PickUp();
    EXPECT_EQ(MonsterAnimation(), "scrub (loop)");
    ASSERT_TRUE(RubClean(*left));
    // Clean while held: the erase layer vanished at once, the step goes on.
    EXPECT_FALSE(left->gameObject().activeSelf());
    EXPECT_GE(left->ScratchProgress(), 0.99f);
    MoveTipTo({-1.2f, 0}, 10);  // rubbing where it was reports it clean no more
    EXPECT_EQ(leftDone, 1);
    Drop();
    EXPECT_EQ(MonsterAnimation(), "idle (loop)");
    Frames(60);
    EXPECT_EQ(completions, 0);  // the right layer is not clean: the tool went home
    WaitHome();

    PickUp();
    ASSERT_TRUE(RubClean(*right));
    Frames(10);
    EXPECT_EQ(completions, 0);  // both clean, still held
    const Vector3 dropAt = toolPos();
    Drop();
    const int64_t dropFrame = world.frameCount();
    EXPECT_EQ(engine::Tween::TotalPlaying(), 1);  // one slide: the tool's own slide-out is dropped
    Frames(29);
    EXPECT_EQ(completions, 0);
    EXPECT_LT(toolPos().x, dropAt.x - 5);  // on its way, 10 to the left in 0.5 s (InBack)
    EXPECT_NEAR(toolPos().y, dropAt.y, 1e-4f);
    Frames(1);
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(completionFrames[0] - dropFrame, 30);
    EXPECT_EQ(leftDone, 1);

    // The tool is put away whole: off, at its home, its components on, for a later step to arm.
    EXPECT_FALSE(tool->gameObject().activeSelf());
    EXPECT_EQ(toolPos(), kHome);
    EXPECT_TRUE(tool->enabled());
    EXPECT_TRUE(tool->dragHandler()->enabled());
    EXPECT_EQ(tool->GetComponent<engine::SortingGroup>()->sortingOrder, 3);
    EXPECT_EQ(disappeared, 0);
    Frames(60);
    EXPECT_EQ(completions, 1);
}

TEST_F(ScratchingTest, AFinishedStepLetsALaterStepUseTheSameToolFromItsHome) {
    ScratchHandler* left = Layer("Left", {-1.2f, 0});
    ScratchHandler* right = Layer("Right", {1.2f, 0});
    Pelmora::ScratchingStep* first = Step({left}, "First");
    Pelmora::ScratchingStep* second = Step({right}, "Second");
    second->_idleAnimation = "";
    second->_scratchingAnimation = "";
    first->StartStep();
    Frames(30);
    PickUp();
    ASSERT_TRUE(RubClean(*left));
    Drop();
    Frames(30);
    ASSERT_EQ(completions, 1);
    EXPECT_FALSE(first->IsRunning());

    // The second step arms the same tool: it slides in to its old home and can be dragged.
    monster->AnimationState().ClearTrack(0);
    second->StartStep();
    EXPECT_NEAR(toolPos().x, kHome.x + 10, 1e-4f);
    Frames(30);
    EXPECT_EQ(toolPos(), kHome);
    PickUp();
    ASSERT_TRUE(tool->IsDragging());
    MoveTipTo({1.2f, 0}, 10);
    Drop();
    // The first step heard nothing of it: no idle set, no second completion.
    EXPECT_EQ(MonsterAnimation(), "");
    Frames(60);
    EXPECT_EQ(completions, 1);
    WaitHome();
    PickUp();
    ASSERT_TRUE(RubClean(*right));
    Drop();
    Frames(30);
    EXPECT_EQ(completions, 2);
}

TEST_F(ScratchingTest, ARestoreLayerIsErasedTwoFramesAfterItsFirstRunAndReportsItsRisingProgress) {
    ScratchHandler* paint = Layer("Paint", {0, 0}, ScratchMode::Restore);
    std::vector<float> reports;
    int done = 0;
    paint->OnScratchProgressChanged += [&](float p) { reports.push_back(p); };
    paint->OnCompleteScratch += [&] { ++done; };
    scratch::ScratchCard* card = paint->GetComponent<scratch::ScratchCard>();
    card->inputEnabled = true;

    Frames(1);  // the first run: the card's own input is off, the layer not erased yet
    EXPECT_FALSE(card->inputEnabled);
    EXPECT_EQ(card->mode, ScratchMode::Restore);
    EXPECT_EQ(card->ErasedFraction(), 0.0f);
    paint->DoScratch({0, 0, 0}, 1);  // too early: ignored, so not clean
    EXPECT_FALSE(paint->IsClean());
    Frames(1);
    EXPECT_EQ(card->ErasedFraction(), 0.0f);
    Frames(1);
    EXPECT_EQ(card->ErasedFraction(), 1.0f);
    EXPECT_TRUE(paint->IsReady());
    EXPECT_EQ(paint->ScratchProgress(), 0.0f);
    Frames(2);
    EXPECT_TRUE(reports.empty());  // its own start-up fill is no progress

    // Painting it back: each frame's report is the progress made, rising.
    for (float y = -0.75f; y <= 0.76f && !paint->IsClean(); y += 0.25f)
        for (float x = -1.0f; x <= 1.0f && !paint->IsClean(); x += 0.25f) {
            paint->DoScratch({x, y, 0}, 1);
            Frames(1);
        }
    ASSERT_TRUE(paint->IsClean());
    Frames(1);
    ASSERT_GE(reports.size(), 3u);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_GT(reports.front(), 0.0f);
    EXPECT_EQ(reports.back(), 1.0f);  // clean: shown whole at once
    EXPECT_EQ(card->ErasedFraction(), 0.0f);
    EXPECT_TRUE(paint->gameObject().activeSelf());
    paint->DoScratch({0, 0, 0}, 1);
    EXPECT_EQ(done, 1);
}

TEST_F(ScratchingTest, TheRubbingSoundPlaysOnProgressAndStopsOnTheDropAndAMisspeltNameIsSilent) {
    struct Case {
        const char* sound;
        bool heard;
    };
    for (Case c : {Case{"SFX_DrawPen", true}, Case{"SFX_DrawPem", false}, Case{"", false}}) {
        SCOPED_TRACE(c.sound);
        ScratchHandler* mud = Layer("Mud", {0, 0});
        Pelmora::ScratchingStep* step = Step({mud});
        step->_scratchingSound = c.sound;
        step->StartStep();
        Frames(30);
        audio.plays.clear();
        audio.stops.clear();
        engine::LogSink::Clear();

        PickUp();
        MoveTipTo({-0.5f, 0}, 1);
        audio.playing.insert(ESound::SFX_DrawPen);  // it plays now: not started again
        MoveTipTo({0.5f, 0}, 5);
        Drop();
        const auto played = static_cast<int>(std::count_if(audio.plays.begin(), audio.plays.end(),
                                                           [](const auto& p) { return p.sound == ESound::SFX_DrawPen; }));
        EXPECT_EQ(played, c.heard ? 1 : 0);
        EXPECT_EQ(std::count(audio.stops.begin(), audio.stops.end(), ESound::SFX_DrawPen), c.heard ? 1 : 0);
        EXPECT_TRUE(log.Warnings().empty());
        EXPECT_TRUE(log.Errors().empty());

        audio.playing.clear();
        engine::DestroyImmediate(&step->gameObject());
        engine::DestroyImmediate(&mud->gameObject());
        tool->gameObject().SetActive(false);
        tool->ReturnDefaultPosition(true);
    }
}

TEST_F(ScratchingTest, SetAlphaWithScratchCardFadesToTheMeanOfTheRememberedProgress) {
    struct Case {
        bool isErase;
        float afterFirst;  // layer 0 reports 0.5
        float afterBoth;   // then layer 1 reports 1
    };
    for (Case c : {Case{true, 0.25f, 0.75f}, Case{false, 0.75f, 0.75f}}) {
        SCOPED_TRACE(c.isErase);
        ScratchHandler* a = Layer("A", {-1.2f, 0});
        ScratchHandler* b = Layer("B", {1.2f, 0});
        engine::GameObject* blood = engine::GameObject::Create(world, "Blood");
        auto* sr = blood->AddComponent<engine::SpriteRenderer>();
        auto* fade = blood->AddComponent<Pelmora::Common::SetAlphaWithScratchCard>();
        fade->_scratchHandler = {a, b};
        fade->_srBlood = sr;
        fade->_isErase = c.isErase;
        Frames(1);
        EXPECT_EQ(fade->progressValues(), (std::vector<float>{0, 0}));
        a->OnScratchProgressChanged.Invoke(0.5f);
        EXPECT_FLOAT_EQ(sr->color().a, c.afterFirst);
        b->OnScratchProgressChanged.Invoke(1.0f);
        EXPECT_FLOAT_EQ(sr->color().a, c.afterBoth);
        for (auto* go : {blood, &a->gameObject(), &b->gameObject()}) engine::DestroyImmediate(go);
    }
    EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(ScratchingTest, SetAlphaWithScratchCardWithoutItsReferencesWarnsAndDoesNothing) {
    ScratchHandler* a = Layer("A", {0, 0});
    auto make = [&](std::vector<engine::Ref<ScratchHandler>> layers, bool withSprite) {
        engine::GameObject* go = engine::GameObject::Create(world, "Blood");
        auto* sr = go->AddComponent<engine::SpriteRenderer>();
        auto* fade = go->AddComponent<Pelmora::Common::SetAlphaWithScratchCard>();
        fade->_scratchHandler = std::move(layers);
        if (withSprite) fade->_srBlood = sr;
        return sr;
    };
    engine::SpriteRenderer* noLayers = make({}, true);
    engine::SpriteRenderer* noSprite = make({a}, false);
    engine::SpriteRenderer* aMissingLayer = make({a, nullptr}, true);
    Frames(1);
    EXPECT_EQ(log.Count("SetAlphaWithScratchCard: Missing references!"), 3u);
    a->OnScratchProgressChanged.Invoke(0.5f);
    for (auto* sr : {noLayers, noSprite, aMissingLayer}) EXPECT_EQ(sr->color().a, 1.0f);
}

TEST_F(ScratchingTest, PlayFxWithScratchCardPlaysOnEveryReportAndLetsAPlayingEffectGoOn) {
    ScratchHandler* a = Layer("A", {-1.2f, 0});
    ScratchHandler* b = Layer("B", {1.2f, 0});
    engine::GameObject* go = engine::GameObject::Create(world, "Sparks");
    auto* fx = go->AddComponent<engine::ParticleSystem>();
    fx->main.playOnAwake = false;
    fx->main.loop = false;
    fx->main.duration = 0.2f;
    fx->main.startLifetime = 0.1f;
    auto* player = go->AddComponent<Pelmora::PlayFxWithScratchCard>();
    player->_scratchHandler = {a, b};
    player->_fx = fx;
    Frames(1);
    a->OnScratchProgressChanged.Invoke(0.1f);
    EXPECT_TRUE(fx->isPlaying());
    b->OnScratchProgressChanged.Invoke(0.2f);
    EXPECT_EQ(fx->playCount(), 1);
    Frames(30);
    ASSERT_TRUE(fx->isStopped());
    b->OnScratchProgressChanged.Invoke(0.3f);
    EXPECT_EQ(fx->playCount(), 2);
}

}  // namespace steps_test
