// The showable foam and feathers: the trigger tag, the once-only trigger, the foam's sound by its
// exact name, its picture (pulses, fades, the one-unit drop when hidden) and the falling feather.
#include <gtest/gtest.h>

#include "platform/physics2d/collider2d.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/Tom/Items/Feathers.h"
#include "src/levels/Tom/Items/Foam.h"
#include "tests/steps/StepsTestWorld.h"

namespace {

using namespace Pelmora::TomLevel;

// Builds foam blobs and a feather by hand and checks how a trigger box, the showable it drives and
// its picture act together. MakeBlob wires the parts and calls Init, whose callback counts into
// showed; PassThrough then moves a tagged tool across the origin, or a test calls Show and Hide
// itself. The tests read back the shown state, the recorded sounds and vibrations, and the sprites
// after a number of frames, at 60 frames a second. FoamSound runs one Show through a table of
// sound names.
class Showables : public steps_test::StepsTestWorld {
protected:
    struct Blob {
        Foam* foam = nullptr;
        VisualFoam* visual = nullptr;
        engine::SpriteRenderer *sr1 = nullptr, *sr2 = nullptr, *small = nullptr;
    };

    // A blob at (0, 0): a trigger box of 1 x 1, its picture under "Parent".
    Blob MakeBlob(const std::string& sfx = "SFX_SprayCement") {
        Blob b;
        engine::GameObject* go = engine::GameObject::Create(world, "Blob");
        go->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
        auto* trigger = go->AddComponent<TriggerBox>();
        b.visual = go->AddComponent<VisualFoam>();
        b.foam = go->AddComponent<Foam>();
        // The picture hangs under a child of the blob, so scaling that child to zero or lowering
        // it does not move the collider on the root.
        engine::GameObject* parent = engine::GameObject::Create(world, "Parent", &go->transform());
        auto sprite = [&](const char* name) {
            return engine::GameObject::Create(world, name, &parent->transform())->AddComponent<engine::SpriteRenderer>();
        };
        b.sr1 = sprite("Foam");
        b.sr2 = sprite("Foam2");
        b.small = sprite("Small");
        b.visual->_foamParent = &parent->transform();
        b.visual->_foamSr = b.sr1;
        b.visual->_foamSr2 = b.sr2;
        b.visual->_smallFoamSr = b.small;
        // With one colour in the list the random choice is fixed, and its alpha of 0.4 can be told
        // from the 1.0 of a shown foam.
        b.visual->_randomColors = {engine::Color(1, 0.5f, 0.5f, 0.4f)};
        b.foam->_visualFoam = b.visual;
        b.foam->_triggerFoam = trigger;
        b.foam->_sfx = sfx;
        // Init comes after the wiring, because the tests expect the picture's colour and zero
        // scale before any frame has run.
        b.foam->Init([this](IShowable&) { ++showed; });
        return b;
    }

    // A small tool collider tagged `tag`, away from the blob.
    engine::GameObject* MakeTool(const std::string& tag) {
        engine::GameObject* go = engine::GameObject::Create(world, "Tool");
        go->set_tag(tag);
        go->AddComponent<engine::BoxCollider2D>()->size = {0.2f, 0.2f};
        // The blob's box reaches 0.5 from the origin and the tool's 0.1 from its centre, so at x =
        // 5 they are far apart.
        go->transform().set_position({5, 0, 0});
        return go;
    }
    // The frames at the origin let the contact be noticed and those at x = 5 let it end, so a
    // second call makes a fresh contact rather than a continued one.
    void PassThrough(engine::GameObject& tool) {
        tool.transform().set_position({0, 0, 0});
        Frames(2);
        tool.transform().set_position({5, 0, 0});
        Frames(2);
    }

    // Shared by all blobs of a test, and counts each showing: a foam shown, hidden and shown again
    // adds two.
    int showed = 0;
};

TEST_F(Showables, AToolWithAnotherTagPassesThroughAHiddenFoamWithoutEffect) {
    Blob b = MakeBlob();
    PassThrough(*MakeTool("Scissors"));
    EXPECT_FALSE(b.foam->IsShowed());
    EXPECT_EQ(showed, 0);
    EXPECT_TRUE(audio.plays.empty());
}

TEST_F(Showables, ASpongeTouchingAFoamTwiceShowsItOnceWithOneSound) {
    Blob b = MakeBlob();
    engine::GameObject* sponge = MakeTool("Sponge");
    PassThrough(*sponge);
    PassThrough(*sponge);
    EXPECT_TRUE(b.foam->IsShowed());
    EXPECT_EQ(showed, 1);
    EXPECT_EQ(audio.PlayedNames(), std::vector<std::string>{"SFX_SprayCement"});
}

// One row of the sound table. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct SfxCase {
    const char* name;
    std::string sfx;
    bool alreadyPlaying;
    std::vector<std::string> played;
};
// Showables is already a fixture, so only the parameter interface is added; TestWithParam would
// bring in a second test base.
class FoamSound : public Showables, public ::testing::WithParamInterface<SfxCase> {};

TEST_P(FoamSound, PlaysOnlyAnExactlyNamedSoundThatIsNotPlayingYet) {
    const SfxCase& c = GetParam();
    if (c.alreadyPlaying) audio.playing.insert(ESound::SFX_SprayCement);
    Blob b = MakeBlob(c.sfx);
    b.foam->Show();
    // Expected in every row: a foam whose sound is unknown, empty or already playing is still
    // shown and still reports it.
    EXPECT_EQ(showed, 1);
    EXPECT_EQ(audio.PlayedNames(), c.played);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FoamSound,
    ::testing::Values(SfxCase{"exact", "SFX_SprayCement", false, {"SFX_SprayCement"}},
                      SfxCase{"another_exact_name", "SFX_Shower", false, {"SFX_Shower"}},
                      SfxCase{"other_case", "sfx_spraycement", false, {}},
                      SfxCase{"no_sound", "SFX_NoSuchSound", false, {}},
                      SfxCase{"empty", "", false, {}},
                      SfxCase{"already_playing", "SFX_SprayCement", true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Showables, AShownFoamGrowsInAndItsTwoBlobsPulseInOpposition) {
    Blob b = MakeBlob();
    EXPECT_EQ(b.visual->_foamParent->localScale(), engine::Vector3(0, 0, 0));
    EXPECT_EQ(b.sr1->color(), engine::Color(1, 0.5f, 0.5f, 0.4f));
    EXPECT_EQ(b.small->color(), engine::Color(1, 0.5f, 0.5f, 0.4f));
    b.foam->Show();
    Frames(18);  // 0.3 s: one half of a pulse
    EXPECT_EQ(b.visual->_foamParent->localScale(), engine::Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(b.sr1->color().a, 1.0f);
    EXPECT_NEAR(b.sr1->transform().localScale().x, 1.2f, 1e-4f);
    EXPECT_NEAR(b.sr2->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(b.small->gameObject().activeSelf());  // toggled by the first half
    // The second half swaps the roles, 1.2 for 1.0, and toggles the small blob back, so a whole
    // pulse takes 36 frames.
    Frames(18);
    EXPECT_NEAR(b.sr1->transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.sr2->transform().localScale().x, 1.2f, 1e-4f);
    EXPECT_TRUE(b.small->gameObject().activeSelf());
}

TEST_F(Showables, AFoamShownHiddenAndShownAgainAppearsOneUnitLower) {
    Blob b = MakeBlob();
    b.foam->Show();
    Frames(30);
    b.foam->Hide();
    EXPECT_FALSE(b.foam->IsShowed());
    EXPECT_FALSE(b.small->gameObject().activeSelf());
    Frames(30);
    EXPECT_NEAR(b.visual->_foamParent->position().y, -1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(b.sr1->color().a, 0.0f);
    EXPECT_FLOAT_EQ(b.sr2->color().a, 0.0f);
    EXPECT_EQ(b.visual->_foamParent->localScale(), engine::Vector3(1, 1, 1));
    const engine::Vector3 blobScale = b.sr1->transform().localScale();
    // 30 frames are not a whole number of 36-frame pulses, so a pulse still running would be at
    // another phase here.
    Frames(30);
    EXPECT_EQ(b.sr1->transform().localScale(), blobScale);  // the pulse has stopped

    b.foam->Show();
    Frames(30);
    EXPECT_TRUE(b.foam->IsShowed());
    EXPECT_EQ(showed, 2);
    // Showing does not undo the drop made by hiding: the picture fades in at -1, not back at 0.
    EXPECT_NEAR(b.visual->_foamParent->position().y, -1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(b.sr1->color().a, 1.0f);
}

TEST_F(Showables, OnlyAFoamOrFeatherSetToVibrateVibrates) {
    Blob quiet = MakeBlob();
    quiet.foam->PlayVibration();
    EXPECT_TRUE(device.Vibrations().empty());
    Blob loud = MakeBlob();
    loud.foam->_canPlayVibration = true;
    loud.foam->PlayVibration();
    EXPECT_EQ(device.Vibrations(), std::vector<int64_t>{100});
}

TEST_F(Showables, ACutFeatherFallsTwoUnitsAndFadesInOneSecondAndStaysCut) {
    engine::GameObject* go = engine::GameObject::Create(world, "Feather");
    // Kept inactive while it is put together, so the feather is created only when its parts and
    // callback are in place.
    go->SetActive(false);
    go->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
    auto* trigger = go->AddComponent<TriggerBox>();
    trigger->_triggerTag = "Scissors";
    go->AddComponent<VisualFeathers>();
    auto* feather = go->AddComponent<Feathers>();
    auto* sr = engine::GameObject::Create(world, "Sprite", &go->transform())->AddComponent<engine::SpriteRenderer>();
    // The feather must be validated first: this fills _visualFeather, which the next line goes
    // through.
    feather->OnValidate();
    feather->_visualFeather->OnValidate();
    EXPECT_EQ(feather->_triggerFeather.get(), trigger);
    EXPECT_EQ(feather->_visualFeather->_featherRenderer.get(), sr);
    std::vector<IShowable*> cut;
    feather->Init([&](IShowable& s) { cut.push_back(&s); });
    go->SetActive(true);  // created: its trigger box now points at it

    engine::GameObject* scissors = MakeTool("Scissors");
    PassThrough(*scissors);
    ASSERT_EQ(cut, std::vector<IShowable*>{feather});
    EXPECT_TRUE(feather->IsShowed());
    Frames(60);
    EXPECT_NEAR(sr->transform().position().y, -2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(sr->color().a, 0.0f);
    // Unlike a foam, a feather ignores Hide, and the second pass of the scissors reports nothing
    // more.
    feather->Hide();
    EXPECT_TRUE(feather->IsShowed());
    PassThrough(*scissors);
    EXPECT_EQ(cut.size(), 1u);
}

}  // namespace
