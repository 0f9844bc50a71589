// The Sun level's steps: the torch's contact time and smoke, the scrubber raising the bubbles, the
// shower head hiding one every 0.2 s at a fixed height, and the sun rays, one per accepted tap,
// with the bonus rays behind the advertisement answer.
#include "src/levels/Sun/AddSunRaysStep.h"
#include "src/levels/Sun/AddSunRaysStepAds.h"
#include "src/levels/Sun/BurnWithTorchStep.h"
#include "src/levels/Sun/Foam.h"
#include "src/levels/Sun/RubBodyStep.h"
#include "src/levels/Sun/Showerhead.h"
#include "src/levels/Sun/WashBodyStep.h"
#include "tests/levels/LevelStepsWorld.h"

namespace level_test {
namespace {

using road_test::kDt;
using engine::Vector2;
using engine::Vector3;
using Pelmora::DraggableItem;
using namespace Pelmora::SunLevel;

// Plays the torch, rubbing, washing and sun ray steps with simulated fingers and checks contact
// time, bubbles, sounds, vibrations and completion. SetUp registers the animations with fixed
// lengths, on which the frame counts rest at 60 frames per second. The rubbing and washing tests
// share the same four bubbles, whose order and paths follow kBubbleSpots. Vibration counts are
// taken relative to a mark because the intro and the tool bar come first, and stepEvents tells
// when a step has completed.
class SunStepsTest : public LevelStepsWorld {
protected:
    void SetUp() override {
        LevelStepsWorld::SetUp();
        AddAnimations({Pelmora::BurnWithTorchStep::kBurnAnimation, WashBodyStep::kWashAnimation}, 1.0f);
        AddAnimations({Pelmora::BurnWithTorchStep::kIdleNoMudAnimation}, 2.0f);
        // Both sets are registered, the plain and the bonus one, because the ray tests run against
        // either. A tap lasts 1 s, a wait 1.5 s and the closing loop 2 s.
        for (const AddSunRaysStep::RayAnimations* set : {&AddSunRaysStep::kAnimations, &AddSunRaysStepAds::kBonusAnimations}) {
            AddAnimations({set->taps.begin(), set->taps.end()}, 1.0f);
            AddAnimations({set->waits.begin(), set->waits.end()}, 1.5f);
            AddAnimations({set->done}, 2.0f);
        }
    }

    // Four bubbles in a container on the monster, built as content does; all hidden.
    engine::GameObject* Bubbles(std::vector<engine::Ref<Foam>>& out) {
        engine::GameObject* container = kit().Object("Monster/Bubbles", {0, 2, 0}, false);
        int n = 0;
        // The bubbles are named B0 to B3 in the order of the spots, so index i means the same
        // bubble in the spots, in the list filled here and in LiveBubbles.
        for (Vector3 at : kBubbleSpots) {
            const std::string path = "Monster/Bubbles/B" + std::to_string(n++);
            engine::GameObject* go = kit().Object(path, at);
            auto* box = go->AddComponent<engine::BoxCollider2D>();
            box->size = {0.6f, 0.6f};
            // As a trigger the box reports contact without pushing the tool's collider away.
            box->isTrigger = true;
            engine::GameObject* parent = kit().Object(path + "/Foam", at);
            auto* blob = kit().Object(path + "/Foam/Blob", at)->AddComponent<engine::SpriteRenderer>();
            auto* foam = go->AddComponent<Foam>();
            foam->_foamParent = &parent->transform();
            foam->_foamSr = blob;
            // With one colour to pick from, the random choice always gives the same result.
            foam->_randomColors = {engine::Color::white()};
            foam->HitBox = box;
            out.emplace_back(foam);
        }
        return container;
    }
    std::vector<Foam*> LiveBubbles() const {
        std::vector<Foam*> out;
        // The four paths are fixed here, so a changed number of spots needs a change in this loop
        // and in the expected counts.
        for (int i = 0; i < 4; ++i) out.push_back(Live<Foam>("Monster/Bubbles/B" + std::to_string(i)));
        return out;
    }
    int ShownCount() const {
        int n = 0;
        // IsShow gives a bool, which adds 1 for a shown bubble and 0 for a hidden one.
        for (Foam* f : LiveBubbles()) n += f->IsShow();
        return n;
    }

    // Corners of a square around (0, 2), 2 apart. With boxes 0.6 wide this leaves gaps of 1.4, so
    // the tool can touch one bubble at a time.
    const std::vector<Vector3> kBubbleSpots{{-1, 3, 0}, {1, 3, 0}, {-1, 1, 0}, {1, 1, 0}};
};

// ---- BurnWithTorchStep ----

TEST_F(SunStepsTest, TorchTouchesAddUpToThreeSecondsWithSmokeOnlyWhileTheHeldTorchTouches) {
    auto* step = kit().Step<Pelmora::BurnWithTorchStep>("Torch");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_torch = kit().Tool("Tools/Torch", {3, -6, 0});
    step->_bodyHitBox = kit().Target("Monster/Body", {0, 2, 0}, {2, 2});
    step->_smoke = kit().Object("Monster/Smoke", {0, 3, 0}, false);
    step->_dirt = kit().Object("Monster/Dirt", {0, 2, 0}, false);
    step->_tutorialObjects = {kit().Hint("Hints/Torch", {3, -5, 0})};
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    IntroThenTap(0);
    Frames(31);
    auto* torch = Live<DraggableItem>("Tools/Torch");
    auto* live = Live<Pelmora::BurnWithTorchStep>("Steps/Torch");
    engine::GameObject* smoke = Live("Monster/Smoke");
    EXPECT_TRUE(PlayedLooped(ESound::SFX_Torch));
    EXPECT_TRUE(Live("Hints/Torch")->activeSelf());

    // About a second of contact, then away from the body: the smoke goes, the time stays.
    const size_t introPops = device.Vibrations().size();
    Grab(*torch);
    EXPECT_FALSE(Live("Hints/Torch")->activeSelf());
    // Holds the tip on the body for up to the given frames, stopping early once the dirt shows,
    // and then takes it away below the body. On each held frame the smoke must match whether the
    // timer grew. The last frame after the move lets the step notice that contact is over.
    auto touchFor = [&](int frames) {
        MoveTipTo(*torch, {0, 2});
        for (int f = 0; f < frames && !Live("Monster/Dirt")->activeSelf(); ++f) {
            const float before = live->timer();
            Frames(1);
            // The frame that starts the burning is the exception: the timer still grows, but the
            // smoke is already off, hence the second condition.
            EXPECT_EQ(smoke->activeSelf(), live->timer() > before && !Live("Monster/Dirt")->activeSelf());
        }
        MoveTipTo(*torch, {0, -3});
        Frames(1);
    };
    touchFor(60);
    EXPECT_FALSE(smoke->activeSelf());
    const float once = live->timer();
    // The tip may touch for a frame or two more or less while it moves in and out, so the
    // tolerance is 2.5 frames around one second.
    EXPECT_NEAR(once, 1.0f, 2.5f / 60);
    Frames(30);
    EXPECT_EQ(live->timer(), once);  // away: not counted, not reset

    // Dropped between touches and picked up again; the burning starts on the 180th contact frame.
    gestures.Release();
    // Gives the dropped torch time to get back to its place before it is gripped again.
    Frames(40);
    Grab(*torch);
    touchFor(60);
    EXPECT_FALSE(Live("Monster/Dirt")->activeSelf());
    // Two touches give about 2 s. The bound of 2.5 shows that the burning cannot have been near,
    // and that the next touch supplies the rest.
    EXPECT_LT(live->timer(), 2.5f);
    // About 60 of these 120 frames are needed; the loop ends itself when the dirt appears. The
    // timer then stays at 3.0 even though the finger is still down.
    touchFor(120);
    EXPECT_NEAR(live->timer(), 3.0f, 1e-4f);
    EXPECT_TRUE(Live("Monster/Dirt")->activeSelf());
    EXPECT_FALSE(smoke->activeSelf());
    EXPECT_EQ(Track0(), Pelmora::BurnWithTorchStep::kBurnAnimation);
    EXPECT_EQ(Plays(ESound::SFX_Fire), 1);
    EXPECT_EQ(Stops(ESound::SFX_Torch), 1);
    EXPECT_EQ(device.Vibrations().size(), introPops + 1);
    EXPECT_EQ(device.Vibrations().back(), 300);
    // The step itself takes the torch out of the player's hand: the finger has not been lifted
    // here, and the later release no longer concerns the torch.
    EXPECT_FALSE(torch->IsDragging());
    EXPECT_FALSE(torch->dragHandler()->enabled());
    EXPECT_EQ(stepEvents, 0);  // completes when the burning animation ends

    gestures.Release();
    // The burn animation lasts 1 s or 60 frames, and its end both completes the step and starts
    // the looping idle.
    Frames(60);
    EXPECT_EQ(stepEvents, 1);
    EXPECT_EQ(Track0(), Pelmora::BurnWithTorchStep::kIdleNoMudAnimation);
    EXPECT_TRUE(Looping());
    EXPECT_FALSE(live->enabled());
    EXPECT_LT(torch->transform().position().x, -5);  // slid away to the left
}

// ---- RubBodyStep ----

TEST_F(SunStepsTest, AScrubberDroppedWithABubbleMissingKeepsTheStepOpenUntilADropFindsThemAllShown) {
    auto* step = kit().Step<RubBodyStep>("Rub");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    step->_scrubber = kit().Tool("Tools/Scrubber", {3, -6, 0});
    // Bubbles does two things here: it fills the step's own list and returns the container that
    // the step switches on.
    step->_bubbleContainer = &Bubbles(step->_creamBubbles)->transform();
    step->_tutorial = kit().Hint("Hints/Scrubber", {3, -5, 0});
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    IntroThenTap(0);
    EXPECT_TRUE(Live("Monster/Bubbles")->activeSelf());
    EXPECT_EQ(ShownCount(), 0);
    Frames(31);
    EXPECT_TRUE(Live("Hints/Scrubber")->activeSelf());

    auto* scrubber = Live<DraggableItem>("Tools/Scrubber");
    const size_t introPops = device.Vibrations().size();
    Grab(*scrubber);
    // Visits three of the four spots and stays a few frames on each. Exactly three vibrations and
    // sounds afterwards prove that a bubble reacts once, when it is first shown.
    for (int i = 0; i < 3; ++i) {
        MoveTipTo(*scrubber, kBubbleSpots[static_cast<size_t>(i)].xy(), 5);
        Frames(3);  // held still on a shown bubble: nothing more
    }
    EXPECT_EQ(ShownCount(), 3);
    EXPECT_EQ(device.Vibrations().size(), introPops + 3);
    EXPECT_EQ(device.Vibrations().back(), 100);
    EXPECT_EQ(Plays(ESound::SFX_SprayCement), 3);
    gestures.Release();
    // A drop with one bubble still hidden leaves the step open, and the scrubber can be picked up
    // again for the last one.
    Frames(60);
    EXPECT_EQ(stepEvents, 0);

    // Touched later, the last bubble shows without a drop; the next drop completes the step.
    Grab(*scrubber);
    MoveTipTo(*scrubber, kBubbleSpots[3].xy(), 5);
    Frames(1);
    EXPECT_EQ(ShownCount(), 4);
    // All four are shown but the finger is still down. The step checks for completion on a drop,
    // not when a bubble appears.
    EXPECT_EQ(stepEvents, 0);
    gestures.Release();
    EXPECT_EQ(stepEvents, 1);
    EXPECT_FALSE(scrubber->enabled());
    Frames(31);
    // The bound is 1 - 9 = -8. A slide of 10 from the last bubble ends near -9, while one that
    // began at the tray place, x 3, would end at -7 and fail.
    EXPECT_LT(scrubber->transform().position().x, kBubbleSpots[3].x - 9);  // one slide, 10 to the left
}

// ---- WashBodyStep and Showerhead ----

TEST_F(SunStepsTest, TheShowerHeadHeldOverTheBubblesHidesOneEveryFifthOfASecondAtAFixedHeight) {
    std::vector<engine::Ref<Foam>> bubbles;
    engine::GameObject* container = Bubbles(bubbles);
    // Washing needs a reference to the rubbing step's object, which it switches off when it
    // starts; a bare object is enough for that.
    engine::GameObject* rub = kit().Object("Steps/Rub");  // the rubbing step, done
    auto* step = kit().Step<WashBodyStep>("Wash");
    step->_isPlayIntro = true;
    step->_itemIndex = 0;
    auto* head = kit().Tool<Showerhead>("Tools/Head", {0, 6, 0}, {.tip = {0, -3.5f}, .tipSize = {0.5f, 1.5f}});
    head->_isPlayAppearAnimation = false;
    head->_water = kit().Object("Tools/Head/Water", {0, 4, 0}, false);
    step->_showerhead = head;
    step->_bubblesHitbox = kit().Target("Monster/Bubbles/Area", {0, 2, 0}, {3, 3});
    step->_bubbleContainer = &container->transform();
    step->_creamBubbles = bubbles;
    step->_step2 = rub;
    step->_tutorial = kit().Hint("Hints/Head", {1, 6, 0});
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    EXPECT_FALSE(Live("Steps/Rub")->activeSelf());
    // The rubbing showed every bubble.
    Live("Monster/Bubbles")->SetActive(true);
    for (Foam* b : LiveBubbles()) b->Show();
    Live("Monster/Bubbles")->SetActive(false);

    IntroThenTap(0);
    auto* live = Live<Showerhead>("Tools/Head");
    // The head's place is y 6, so its entry begins at 6 + 10 = 16 and takes half a second.
    EXPECT_NEAR(live->transform().position().y, 16, 1e-3f);  // comes down from 10 above
    Frames(31);
    EXPECT_EQ(live->transform().position(), Vector3(0, 6, 0));
    EXPECT_TRUE(Live("Hints/Head")->activeSelf());

    Grab(*live);
    // Reference for the first hide. One interval is 12 frames, and the bound below allows 2 more
    // for the jet to reach the bubbles.
    const int64_t pickUpFrame = frame();
    EXPECT_EQ(Track0(), WashBodyStep::kWashAnimation);
    EXPECT_TRUE(Looping());
    EXPECT_TRUE(Live("Tools/Head/Water")->activeSelf());
    EXPECT_EQ(Plays(ESound::SFX_Watering), 1);
    gestures.MoveTo({0, 2}, 2);  // the finger goes down; the head only sideways, its jet on the bubbles
    // The finger went from the head's height down to y 2, yet the head keeps y 6: a drag moves it
    // along x alone.
    EXPECT_NEAR(live->transform().position().y, 6, 1e-4f);
    EXPECT_NEAR(live->transform().position().x, 0, 1e-4f);

    // One bubble every 12 frames until none is left; holding on after the last one is harmless.
    std::vector<int64_t> hides;
    // Four hides at 12 frames each need about 48 frames. The limit of 120 ends the loop if hiding
    // ever stalls, and the size check after it then fails.
    for (int f = 0; f < 120 && ShownCount() > 0; ++f) {
        const int before = ShownCount();
        Frames(1);
        if (ShownCount() != before) {
            EXPECT_EQ(ShownCount(), before - 1);
            hides.push_back(frame());
        }
    }
    ASSERT_EQ(hides.size(), 4u);
    EXPECT_LE(hides[0] - pickUpFrame, 12 + 2);
    // 0.2 s at 60 frames per second is 12 frames. The gaps must match exactly, so the interval may
    // not drift from one bubble to the next.
    for (size_t i = 1; i < hides.size(); ++i) EXPECT_EQ(hides[i] - hides[i - 1], 12);
    Frames(30);
    EXPECT_EQ(stepEvents, 0);  // a drop completes it
    gestures.MoveTo({2, -4}, 3);
    EXPECT_NEAR(live->transform().position().y, 6, 1e-4f);
    // Moving the finger to (2, -4) checks the same rule with a sideways part: x follows to 2 and y
    // stays at 6.
    EXPECT_NEAR(live->transform().position().x, 2, 1e-4f);
    gestures.Release();
    EXPECT_EQ(Track0(), WashBodyStep::kIdleAnimation);
    // The idle cuts in without blending from the wash animation.
    EXPECT_EQ(monster()->AnimationState().GetCurrent(0)->MixDuration(), 0.0f);
    EXPECT_FALSE(Live("Tools/Head/Water")->activeSelf());
    EXPECT_EQ(Stops(ESound::SFX_Watering), 1);
    EXPECT_FALSE(Live("Monster/Bubbles")->activeSelf());
    // The slide up takes 30 frames. The step is still open on the 29th and completes on the 30th,
    // with the head back at y 16.
    Frames(29);
    EXPECT_EQ(stepEvents, 0);
    Frames(1);
    EXPECT_EQ(stepEvents, 1);
    EXPECT_NEAR(live->transform().position().y, 16, 1e-3f);  // slid 10 up
    EXPECT_EQ(GameErrors(), std::vector<std::string>{});
}

// ---- AddSunRaysStep, AddSunRaysStepAds ----

struct RaysCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Chooses the class under test and with it the way in: the plain step plays the intro itself,
    // while the bonus step follows an intro probe and an accepted offer.
    bool bonus;
    const AddSunRaysStep::RayAnimations* animations;
};

class SunRaysTest : public SunStepsTest, public ::testing::WithParamInterface<RaysCase> {};

TEST_P(SunRaysTest, EachAcceptedTapAttachesOneRayAndTheFourthLowersTheMonsterAndCompletes) {
    const RaysCase& c = GetParam();
    engine::GameObject* buttonGo = kit().Object("Props/RayButton", {3, -6, 0}, false);
    buttonGo->AddComponent<engine::CircleCollider2D>()->radius = 0.7f;
    auto* button = buttonGo->AddComponent<Pelmora::ClickHandler>();
    engine::GameObject* hint = kit().Hint("Hints/Ray", {3, -5, 0});
    AddSunRaysStep* step = nullptr;
    if (c.bonus) {
        IntroProbe();
        auto* answer = kit().Step<AnsweredOffer>("Answer");
        answer->answer = true;
        auto* bonus = kit().Step<AddSunRaysStepAds>("Rays");
        bonus->_adsStep = answer;
        // The bonus step is handled through the plain step's type from here on, so both variants
        // run the same checks.
        step = bonus;
    } else {
        step = kit().Step<AddSunRaysStep>("Rays");
        step->_isPlayIntro = true;
        step->_itemIndex = 0;
    }
    step->_rayClicker = button;
    step->_tutorial = hint;
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    IntroThenTap(0);
    // Steps ahead of the bonus rays have already raised the counter, so completion is measured as
    // a difference from this point.
    const int completedBefore = stepEvents;
    spine::SkeletonAnimation* m = monster();
    // The monster rises from y 2 to y 5 in 30 frames. Halfway it must be moving with the button
    // still hidden, since a tap is not accepted before it has arrived.
    Frames(15);
    EXPECT_GT(m->transform().position().y, 2.5f);  // rising
    EXPECT_FALSE(Live("Props/RayButton")->activeSelf());
    Frames(15);
    EXPECT_NEAR(m->transform().position().y, 5, 1e-4f);
    EXPECT_TRUE(Live("Props/RayButton")->activeSelf());
    Frames(18);
    EXPECT_TRUE(Live("Hints/Ray")->activeSelf());
    auto* live = Live<AddSunRaysStep>("Steps/Rays");
    ASSERT_TRUE(live->canClick());
    const size_t introPops = device.Vibrations().size();

    std::vector<std::string> played;
    for (int ray = 0; ray < AddSunRaysStep::kRays; ++ray) {
        // Three quick taps: the first is taken, the button goes, the others reach nothing.
        for (int tap = 0; tap < 3; ++tap) gestures.Tap(Vector2{3, -6});
        EXPECT_FALSE(Live("Hints/Ray")->activeSelf());
        EXPECT_FALSE(Live("Props/RayButton")->activeSelf());
        // The count goes up when the tap's animation ends, not on the tap, so right after three
        // taps it still has the old value.
        EXPECT_EQ(live->rayAttached(), ray);
        played.push_back(Track0());
        EXPECT_TRUE(gestures.WaitUntil([&] { return live->rayAttached() == ray + 1; }, 2));
        // One more frame lets the following animation take the track before its name is read.
        Frames(1);
        played.push_back(Track0());
        // After the fourth ray there is no further tap to wait for; the closing animation plays
        // instead of a wait.
        if (ray < AddSunRaysStep::kRays - 1) {
            EXPECT_TRUE(gestures.WaitUntil([&] { return live->canClick(); }, 1));
            EXPECT_TRUE(Looping());
        }
    }
    const auto& names = *c.animations;
    // Four taps, three waits between them and the closing loop make eight names in strict order. A
    // second tap getting through would break the order or the click count.
    EXPECT_EQ(played, (std::vector<std::string>{names.taps[0], names.waits[0], names.taps[1], names.waits[1],
                                                names.taps[2], names.waits[2], names.taps[3], names.done}));
    EXPECT_EQ(Plays(ESound::SFX_Click) - 1, 4);  // and the bar's own
    EXPECT_EQ(Plays(ESound::SFX_Cutcorn), 4);
    // Compares the whole list, so the vibrations before the rays have to be 100 as well, followed
    // by one of 100 for each ray.
    EXPECT_EQ(device.Vibrations(), std::vector<int64_t>(introPops + 4, 100));
    EXPECT_EQ(stepEvents, completedBefore);
    // The monster goes down from y 5 to y 2 in half a second, and the step completes when it has
    // arrived.
    Frames(30);
    EXPECT_EQ(stepEvents, completedBefore + 1);
    EXPECT_NEAR(m->transform().position().y, 2, 1e-4f);
    EXPECT_TRUE(Looping());
}

INSTANTIATE_TEST_SUITE_P(Sun, SunRaysTest,
                         ::testing::Values(RaysCase{"Rays", false, &AddSunRaysStep::kAnimations},
                                           RaysCase{"BonusRaysWatched", true, &AddSunRaysStepAds::kBonusAnimations}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SunStepsTest, TheBonusRaysAfterADeclinedOfferCompleteAtOnceWithoutMovingTheMonster) {
    IntroProbe();
    auto* answer = kit().Step<AnsweredOffer>("Answer");
    auto* bonus = kit().Step<AddSunRaysStepAds>("Rays");
    // The answer is left as it was created, without the true that the watched case sets, and so
    // counts as declined.
    bonus->_adsStep = answer;
    bonus->_rayClicker = kit().Object("Props/RayButton", {3, -6, 0}, false)->AddComponent<Pelmora::ClickHandler>();
    kit().Step<road_test::ProbeStep>("Next");
    Play();
    IntroThenTap(0);
    EXPECT_EQ(stepEvents, 3);  // the intro, the answer and the bonus
    // Twice the length of the monster's rise, so a movement started by mistake would be seen by
    // now.
    Frames(60);
    EXPECT_EQ(monster()->transform().position(), Vector3(0, 2, 0));
    EXPECT_EQ(Track0(), "idle");
    EXPECT_FALSE(Live("Props/RayButton")->activeSelf());
}

}  // namespace
}  // namespace level_test
