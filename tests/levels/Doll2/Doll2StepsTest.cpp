// Doll2's steps: the pliers gripping the first wire in list order and plugging it, the step ending
// while "electric" plays; the power plug beside and in its socket with "power_adapter" and
// "idle3"; the preparation's trigger event; soap with more blobs than circles; the head skipped
// after a declined offer without bringing up the bar.
#include <gtest/gtest.h>

#include "content/kit/ScratchLayer.h"
#include "content/kit/Showables.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/Doll2/CleanHeadStep.h"
#include "src/levels/Doll2/ConnectWireStep.h"
#include "src/levels/Doll2/ElectricShockStep.h"
#include "src/levels/Doll2/PlierAnimator.h"
#include "src/levels/Doll2/PrepareStep.h"
#include "src/levels/Doll2/SoapBottle.h"
#include "src/levels/Doll2/SoapStep.h"
#include "src/steps/Common/LevelAdsPanel.h"
#include "src/steps/Scratch/ScratchHandler.h"
#include "src/steps/Template/AskForAdsStep.h"
#include "tests/levels/LevelStepsWorld.h"

namespace {

using namespace Pelmora::Doll2;
using engine::Vector2;
using engine::Vector3;

// Base for levels of one or a few steps: a test builds the scene with kit(), starts it with
// Play(), taps bar button 0 and then moves the tool by gestures. The step answers through objects
// switched on or off, the monster's animation on track 0, sounds and the count in stepEvents. Time
// runs in frames, 60 to the second.
class Doll2Steps : public level_test::LevelStepsWorld {};

// Adds a scene with two wires whose heads lie on the same spot, so that the order of the step's
// list alone decides which one is gripped.
class Wires : public Doll2Steps {
protected:
    // Wire A and B: their heads overlap at (2, 0); their sockets at (-1, 1) and (1, 1).
    void Build() {
        data->AddAnimation("electric", 1.0f);
        data->AddAnimation("idle2", 1.0f);
        auto* item = kit().Tool("Tools/Pliers", {3, -5, 0});
        auto* pliers = item->gameObject().AddComponent<Plier>();
        // A gripped plug end rides on this point, 0.5 above the place where the finger holds the
        // pliers.
        pliers->_head = &kit().Object("Tools/Pliers/Head", {3, -4.5f, 0})->transform();
        auto* jaws = item->gameObject().AddComponent<PlierAnimator>();
        jaws->_left = &kit().Object("Tools/Pliers/Left", {3, -5, 0})->transform();
        auto* step = kit().Step<ConnectWireStep>("Wires");
        step->_isPlayIntro = true;
        step->_itemIndex = 0;
        step->_tool = pliers;
        for (auto [name, socketX] : {std::pair{"A", -1.0f}, std::pair{"B", 1.0f}}) {
            const std::string path = std::string("Monster/") + name;
            engine::GameObject* go = kit().Object(path, {0, 0, 0});
            auto* cable = go->AddComponent<QuadraticLineHandler>();
            cable->lineView = go->AddComponent<engine::LineRenderer>();
            cable->tfStartPosition = &kit().Object(path + "/Start", {0, 3, 0})->transform();
            LineInfor line;
            line.LineHandler = cable;
            line.HeadLineCollider = kit().Target(path + "/Plug", {2, 0, 0}, {0.5f, 0.5f});
            // The cable's plug end and the collider of the wire's head share one transform, so
            // carrying the end also carries the collider that has to meet the socket.
            cable->tfPlugPosition = &line.HeadLineCollider->transform();
            line.PlugDestinationCollider = kit().Target(path + "Socket", {socketX, 1, 0}, {0.5f, 0.5f});
            // The circles start off and the thunder on, so the test can see the step light the
            // circles and put out the thunder of the gripped wire.
            line.CircleInLine = kit().Object(path + "/Plug/Circle", {2, 0, 0}, false);
            line.Thunder = kit().Object(path + "/Plug/Thunder", {2, 0, 0});
            line.CircleTutorial = kit().Object(path + "Socket/Circle", {socketX, 1, 0}, false);
            // The order of these calls is the grip order: A first, then B.
            step->_lines.push_back(line);
        }
    }
};

TEST_F(Wires, ThePliersGripTheFirstWireInListOrderCarryItThroughADropAndPlugIt) {
    Build();
    Play();
    TapItem(0);
    WaitForTool("Tools/Pliers");
    EXPECT_TRUE(Active("Monster/A/Plug/Circle"));
    EXPECT_TRUE(Active("Monster/BSocket/Circle"));

    const Vector2 tip{0, 0.5f};
    // The finger stops at (2, -0.5), which brings the tip to (2, 0), inside the heads of A and B
    // at once.
    gestures.Press({3, -5}).MoveTo(Vector2{2, 0} - tip, 10);  // over both heads
    EXPECT_FALSE(Active("Monster/A/Plug/Thunder"));
    EXPECT_TRUE(Active("Monster/B/Plug/Thunder"));  // held: the other head is not gripped
    EXPECT_EQ(Live<ConnectWireStep>("Steps/Wires")->IsHavingWire(), true);
    EXPECT_EQ(audio.PlayedNames().back(), "SFX_plugin");
    gestures.Release();
    // Letting go sends the pliers home but does not drop the wire: A's end must still be on the
    // pliers' head and B still ungripped.
    Frames(40);  // home, the plug end riding on the pliers' head
    EXPECT_EQ(At("Monster/A/Plug"), At("Tools/Pliers/Head"));
    EXPECT_TRUE(Active("Monster/B/Plug/Thunder"));

    WaitForTool("Tools/Pliers");
    // The wire plugs in as soon as it is carried onto its socket, with the finger still down. The
    // plug end then sits exactly on the socket's centre and the pliers are free again.
    gestures.Press({3, -5}).MoveTo(Vector2{-1, 1} - tip, 10);
    EXPECT_FALSE(Live<ConnectWireStep>("Steps/Wires")->IsHavingWire());
    EXPECT_EQ(At("Monster/A/Plug"), Vector2(-1, 1));
    EXPECT_FALSE(Active("Monster/ASocket/Circle"));
    EXPECT_EQ(Track0(), "electric");
    // Still the same press: back to (2, 0), where B is now the one left to grip, and on to its
    // socket at (1, 1).
    gestures.MoveTo(Vector2{2, 0} - tip, 10).MoveTo(Vector2{1, 1} - tip, 10);
    EXPECT_EQ(stepEvents, 1);  // the last wire: done while "electric" plays
    EXPECT_EQ(Track0(), "electric");
    gestures.Release();
    // Enough for the 1 s of "electric" to run out, after which "idle2" follows although the step
    // has already ended.
    Frames(60);
    EXPECT_EQ(Track0(), "idle2");
}

TEST_F(Doll2Steps, ThePowerPlugBesideItsSocketGoesHomeAndInItPowersTheMonster) {
    data->AddAnimation("power_adapter", 1.0f);
    data->AddAnimation("idle3", 1.0f);
    engine::GameObject* adapter = kit().Object("Adapter", {-10, -3, 0});
    auto* cable = adapter->AddComponent<CubicLineHandler>();
    cable->lineView = adapter->AddComponent<engine::LineRenderer>();
    cable->tfStartPosition = &kit().Object("Adapter/Start", {-10, -3, 0})->transform();
    auto* plugItem = kit().Tool("Adapter/Plug", {-9, -3, 0});
    plugItem->_isPlayAppearAnimation = false;
    // The plug is active from the start but cannot be dragged yet; it comes into view with the
    // adapter, whose child it is.
    plugItem->gameObject().SetActive(true);
    plugItem->gameObject().GetComponent<Pelmora::DragHandler>()->set_enabled(false);
    auto* plug = plugItem->gameObject().AddComponent<Plug>();
    plug->_goHead = kit().Object("Adapter/Plug/Head", {-9, -3, 0});
    cable->tfPlugPosition = &plugItem->transform();
    auto* step = kit().Step<ElectricShockStep>("Power");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_lineHandler = cable;
    step->_plug = plug;
    step->_electricShockDraggle = plugItem;
    step->_targetCollider = kit().Target("Monster/Socket", {2, 1, 0}, {0.6f, 0.6f});
    step->_circleGo = kit().Object("Monster/Socket/Circle", {2, 1, 0}, false);
    Play();
    TapItem(0);
    // Half a second brings the adapter from x = -10 to -2.5.
    Frames(30);
    EXPECT_FLOAT_EQ(At("Adapter").x, -2.5f);
    EXPECT_TRUE(Active("Monster/Socket/Circle"));
    WaitForTool("Adapter/Plug");
    // Read after the slide, because the plug has travelled 7.5 units with the adapter, from x = -9
    // to about -1.5. A position written down from the setup would be wrong.
    const Vector2 home = At("Adapter/Plug");

    // Two units left of the socket's centre, outside its collider.
    DropToolAt("Adapter/Plug", {0, 1});  // beside the socket
    Frames(60);
    EXPECT_EQ(At("Adapter/Plug"), home);
    EXPECT_EQ(stepEvents, 0);

    audio.plays.clear();
    WaitForTool("Adapter/Plug");
    // No release here: touching the socket is enough to take the plug out of the finger's hold,
    // hide its head and put out the circle.
    gestures.Press(home).MoveTo(Vector2{2, 1} - Vector2{0, 0.5f}, 10);
    EXPECT_FALSE(Active("Adapter/Plug/Head"));
    EXPECT_FALSE(Active("Monster/Socket/Circle"));
    EXPECT_EQ(audio.PlayedNames(), (std::vector<std::string>{"SFX_Pick", "SFX_powercharge_machine"}));
    // The plug glides to the socket's centre for 0.2 s, and "power_adapter" is on by the time it
    // arrives.
    Frames(12);  // 0.2 s into the socket
    EXPECT_EQ(At("Adapter/Plug"), Vector2(2, 1));
    EXPECT_EQ(Track0(), "power_adapter");
    Frames(2);
    EXPECT_EQ(audio.PlayedNames().back(), "SFX_electric");
    // The clip starts at frame 12 and lasts 60, so it ends at frame 72 = 12 + 2 + 58. The step
    // completes there and the electric sound is stopped.
    Frames(58);  // the length of "power_adapter"
    EXPECT_EQ(stepEvents, 1);
    EXPECT_EQ(audio.stops.back(), ESound::SFX_electric);
    Frames(2);
    EXPECT_EQ(Track0(), "idle3");
    EXPECT_FLOAT_EQ(Live<ElectricShockStep>("Steps/Power")->CurrentProgress(), 1.0f);
    // Counted from the step's end this makes 33 frames, over half a second, by which time the
    // adapter has been switched off.
    Frames(31);
    EXPECT_FALSE(Active("Adapter"));
    // The finger has been down since the plug was picked up, so the whole ending ran without
    // needing a release.
    gestures.Release();
}

TEST_F(Doll2Steps, ThePreparationSwitchesItsPartsOffAtItsTriggerEventOnly) {
    // Two events, so the test can tell a reaction to the named one from a reaction to whichever
    // comes first.
    data->AddAnimation("open", 1.0f).AddEvent(0.2f, "creak").AddEvent(0.5f, "off");
    kit().Object("Monster/Cover", {0, 1, 0});
    auto* tool = kit().Tool("Tools/Screwdriver", {3, -5, 0});
    tool->_isPlayAppearAnimation = false;
    auto* step = kit().Step<PrepareStep>("Prepare");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_draggableItem = tool;
    step->_target = kit().Target("Monster/Back", {0, 1, 0});
    step->_animationName = "open";
    step->_disabaleGos = {kit().Find("Monster/Cover")};
    step->_triggerAnimationName = "off";
    Play();
    TapItem(0);
    // Both slides are over after half a second: the monster has moved aside to x = 2 and the
    // screwdriver has come in.
    Frames(31);
    EXPECT_FLOAT_EQ(Live("Monster")->transform().localPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(At("Tools/Screwdriver").x, -2.85f);
    WaitForTool("Tools/Screwdriver");
    // The target was built at (0, 1) under the monster, so after the monster's shift of 2 it is
    // found at (2, 1).
    DropToolAt("Tools/Screwdriver", {2, 1});
    // 20 frames are about 0.33 s, between "creak" at 0.2 s and "off" at 0.5 s.
    Frames(20);  // past "creak"
    EXPECT_TRUE(Active("Monster/Cover"));
    // 32 frames in all, about 0.53 s.
    Frames(12);  // past "off"
    EXPECT_FALSE(Active("Monster/Cover"));
    // 62 frames in all, just over the length of "open", so the step has ended; the monster's way
    // back and the tool's exit come after that.
    Frames(30);
    EXPECT_EQ(stepEvents, 1);
    Frames(31);
    EXPECT_FLOAT_EQ(Live("Monster")->transform().localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(At("Tools/Screwdriver").x, -10.0f);
}

TEST_F(Doll2Steps, SoapOnABlobBeyondTheLastCirclePutsNoCircleOut) {
    kit().Object("Monster/Soap", {0, 0, 0});
    kit().Object("Monster/Circles", {0, 0, 0});
    // Three blobs at x = -1, 0 and 1 against two circles at x = -1 and 0. Blob and circle are
    // paired by index, so F2 has no partner and must not reach past the end of the circles.
    for (int i = 0; i < 3; ++i)
        content::FoamBlob(kit(), "Monster/Soap/F" + std::to_string(i), {i - 1.0f, 1, 0},
                          {.triggerTag = "Spray", .size = {0.5f, 0.5f}});
    for (int i = 0; i < 2; ++i)
        kit().Object("Monster/Circles/C" + std::to_string(i), {i - 1.0f, 1, 0}, false)
            ->AddComponent<engine::SpriteRenderer>();
    auto* bottle = kit().Tool("Tools/Bottle", {3, -5, 0});
    kit().Find("Tools/Bottle/Tip")->set_tag("Spray");
    auto* nozzle = bottle->gameObject().AddComponent<SoapBottle>();
    // Three units above the bottle's origin, which is the resting height that the check for a
    // pressed nozzle compares against.
    nozzle->_sprayNozzle = &kit().Object("Tools/Bottle/Nozzle", {3, -2, 0})->transform();
    auto* step = kit().Step<SoapStep>("Soap");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_soapBottle = &bottle->gameObject();
    step->_foamContainer = &kit().Find("Monster/Soap")->transform();
    step->_circleContainer = &kit().Find("Monster/Circles")->transform();
    step->_draggableItem = bottle;
    Play();
    TapItem(0);
    WaitForTool("Tools/Bottle");
    EXPECT_TRUE(Active("Monster/Circles/C0") && Active("Monster/Circles/C1"));

    const Vector2 tip{0, 0.5f};
    gestures.Press({3, -5}).MoveTo(Vector2{1, 1} - tip, 10);  // the third blob: no circle of its own
    EXPECT_TRUE(Live<Pelmora::TomLevel::Foam>("Monster/Soap/F2")->IsShowed());
    EXPECT_TRUE(Active("Monster/Circles/C0") && Active("Monster/Circles/C1"));
    Frames(5);
    EXPECT_LT(Live("Tools/Bottle/Nozzle")->transform().localPosition().y, 3.0f);  // pressed
    // Goes down, across and up again so that the tip rounds F1 at (0, 1) and reaches F0 first. A
    // straight move would soap F1 on the way and hide both circles.
    gestures.MoveTo(Vector2{1, -1} - tip, 10).MoveTo(Vector2{-1, -1} - tip, 10).MoveTo(Vector2{-1, 1} - tip, 10);
    EXPECT_FALSE(Active("Monster/Circles/C0"));
    EXPECT_TRUE(Active("Monster/Circles/C1"));
    EXPECT_EQ(stepEvents, 0);
    // F1 is the last of the three blobs. Its own circle goes out and the step ends at once, with
    // the finger still down.
    gestures.MoveTo(Vector2{0, 1} - tip, 10);
    EXPECT_FALSE(Active("Monster/Circles/C1"));
    EXPECT_EQ(stepEvents, 1);
    gestures.Release();
}

TEST_F(Doll2Steps, AHeadOfferDeclinedHidesTheHeadsFoamAndSkipsTheScrubbingWithoutTheBar) {
    kit().Object("Monster/Soap", {0, 0, 0});
    auto* foam = content::FoamBlob(kit(), "Monster/Soap/Head", {0, 2, 0});
    auto* first = kit().Step<road_test::ProbeStep>("First");  // bar 0, intro: a tap ends it
    first->_isPlayIntro = true;
    first->_itemIndex = 0;
    first->completeOnTap = true;
    auto* offer = kit().Step<Pelmora::AskForAdsStep>("Offer");
    offer->_adsPanel = kit().AdPanel();
    auto* sponge = kit().Tool("Tools/Sponge", {3, -5, 0});
    engine::GameObject* dirt = content::BuildScratchLayer(world, kit().Find("Monster")->transform(), "HeadDirt",
                                                          {0, 2, 0}, {2, 1});
    // The dirt starts off, so finding it still off at the end shows that the skipped step did not
    // set up its scrubbing.
    dirt->SetActive(false);
    auto* head = kit().Step<CleanHeadStep>("Head");
    head->_itemIndex = 1;  // even with a button, the skipped head shows no bar
    head->_draggableItem = sponge;
    head->_scratchHandlers = {dirt->GetComponent<Pelmora::ScratchHandler>()};
    head->_headFoams = {foam};
    head->_adsStep = offer;
    // Follows the head, so skipping it leads on to another step.
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    auto* liveFoam = Live<Pelmora::TomLevel::Foam>("Monster/Soap/Head");
    // This level has no soap step, so the foam is prepared and shown by hand; otherwise there
    // would be nothing for the declined offer to hide.
    liveFoam->Init(nullptr);
    liveFoam->Show();
    TapItem(0);
    Frames(31 + 121);
    TapUI("Canvas/AdPanel/Decline");
    // First, Offer and the skipped head have all ended right after the tap.
    EXPECT_EQ(stepEvents, 3);
    // The foam counts as hidden immediately, while its picture still needs the next half second to
    // slide from y = 2 to 1.
    EXPECT_FALSE(liveFoam->IsShowed());
    Frames(30);
    EXPECT_NEAR(Live("Monster/Soap/Head/Parent")->transform().position().y, 1.0f, 1e-4f);  // slid down
    EXPECT_FALSE(Active("Monster/HeadDirt"));
    EXPECT_FALSE(Active("Tools/Sponge"));
    EXPECT_FALSE(level->GetComponentInChildren<Pelmora::LevelItemBar>(true)->gameObject().activeSelf());
}

}  // namespace
