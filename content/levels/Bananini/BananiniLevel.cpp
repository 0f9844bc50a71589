// Bananini: a blade clawed out, a seam welded, both eyes injected (the second as a bonus), a maze
// run, coconut halves for eyes. Steps:
//   0 Claw         ClawStep (bar 0, intro): "step_4_1", the button, "step_4_2", then "idle_3"
//                  (set after the step completes; the welding starts on "idle_3" itself)
//   1 Welding      WeldingStep (bar 1): the welder on the seam; "step_6" while it is on the nose
//   2 Inject       InjectEyeStep (bar 2): the syringe on the left eye, the injection held to its end
//   3 InjectBonus  InjectEyeAdsStep (the ad panel): the golden syringe on the right eye
//   4 Maze         MazeStep: three runners, Bananini's own wins
//   5 AfterMaze    AfterMazeStep: "maze_win_2" after the bonus, "maze_win_1" without
//   6 Coconut      CoconutEyeStep (bar 3): the halves onto the right socket, then the left,
//                  "step_8_1" and "step_8_2"
//   7 Frame        HandleMoveStep: the frame slides in
//   8 Final        PlayAnimationStep: "final"; the level ends
#include "content/levels/Bananini/BananiniLevel.h"

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "content/kit/ScratchLayer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/Bananini/AfterMazeStep.h"
#include "src/levels/Bananini/ClawStep.h"
#include "src/levels/Bananini/CoconutEyeStep.h"
#include "src/levels/Bananini/HandleMoveStep.h"
#include "src/levels/Bananini/InjectEyeAdsStep.h"
#include "src/levels/Bananini/InjectEyeStep.h"
#include "src/levels/Bananini/WeldingMachine.h"
#include "src/levels/Bananini/WeldingStep.h"
#include "src/levels/Minion/PreMoveInStep.h"
#include "src/steps/Common/ClickHandler.h"
#include "src/steps/Template/MazeStep.h"
#include "src/steps/Template/MazeUnit.h"
#include "src/steps/Template/PlayAnimationStep.h"
#include "src/steps/Tutorial/DragPathTutorialHand.h"

namespace content {

namespace {

namespace names {
constexpr auto kId = "Bananini";
// Paths of scene objects, shared by Build(), which creates them, and Play(), which acts on them.
// The part before the last slash is the parent, so the coconut halves belong to their tray.
constexpr auto kClawButton = "Buttons/Claw";
constexpr auto kWelder = "Tools/Welder";
constexpr auto kNose = "Monster/Nose";
constexpr auto kEar = "Monster/Ear";
constexpr auto kSeam = "Monster/Seam";
constexpr auto kSeamLine = "Monster/SeamLine";
constexpr auto kSparks = "Monster/Sparks";
constexpr auto kSyringe = "Tools/Syringe";
constexpr auto kGoldSyringe = "Tools/GoldSyringe";
constexpr auto kEyeLeft = "Monster/EyeLeft";
constexpr auto kEyeRight = "Monster/EyeRight";
// The press areas have no parent in their path, unlike the tools and the monster's parts.
constexpr auto kPressLeft = "PressLeft";
constexpr auto kPressRight = "PressRight";
constexpr auto kMaze = "Steps/Maze";
constexpr auto kWinner = "Steps/Maze/Bananini";
constexpr auto kCoconuts = "Holders/Coconuts";
constexpr auto kHalfA = "Holders/Coconuts/HalfA";
constexpr auto kHalfB = "Holders/Coconuts/HalfB";
constexpr auto kSocketRight = "Monster/SocketRight";
constexpr auto kSocketLeft = "Monster/SocketLeft";
constexpr auto kAdPanel = "Canvas/AdPanel";

constexpr auto kIdle = "idle";
constexpr auto kInject = "step_5";
// Both injections wait on this one clip; the clips for the injection itself and for the rest
// afterwards differ between the two eyes.
constexpr auto kInjectWait = "idle_5_wait";
constexpr auto kInjected = "idle_5";
constexpr auto kInjectBonus = "step_7";
constexpr auto kInjectedBonus = "idle_7";
constexpr auto kMazeWinAds = "maze_win_2";
constexpr auto kMazeWinNoAds = "maze_win_1";
constexpr auto kIdleMazeAds = "idle_maze_2";
constexpr auto kIdleMazeNoAds = "idle_maze_1";
constexpr auto kFinal = "final";
constexpr auto kRun = "run";
}  // namespace names

// Builds the monster's clips at the first call and keeps them in a static for the level and the
// thumbnail. Clip names come partly from the step classes and partly from the names above. The
// event names "claw", "grab" and "put" are plain text here and again in Build(), and a sound or
// vibration is tied to its clip just by that match.
spine::SkeletonDataAsset SkeletonData() {
    static spine::SkeletonDataAsset data = [] {
        using namespace names;
        using Claw = Pelmora::Bananini::ClawStep;
        using Coconut = Pelmora::Bananini::CoconutEyeStep;
        auto d = std::make_shared<spine::SkeletonData>("bananini");
        d->AddBone("root");
        d->AddAnimation(kIdle, 2.0f);
        d->AddAnimation(Claw::kClaw, 1.5f).AddEvent(0.5f, "claw");
        d->AddAnimation(Claw::kClawIdle, 1.0f);
        d->AddAnimation(Claw::kClawAction, 1.8f).AddEvent(0.8f, "grab");
        // Serves two steps. The claw step ends on "idle_3" and the welding step starts on it, so
        // the welding step's own idle name needs no clip of its own.
        d->AddAnimation(Claw::kIdle, 2.0f);
        d->AddAnimation(Pelmora::Bananini::WeldingStep::kDetect, 0.8f);
        // Both injection clips get the same timing: the sound at 0.5 s and the lock at 1.2 s of
        // 2.0 s, which leaves 0.8 s after the lock. Sharing the loop keeps the two eyes alike.
        for (const char* inject : {kInject, kInjectBonus})
            d->AddAnimation(inject, 2.0f)
                .AddEvent(0.5f, Pelmora::Bananini::Injection::kSoundEvent)
                .AddEvent(1.2f, Pelmora::Bananini::Injection::kLockEvent);
        d->AddAnimation(kInjectWait, 1.0f);
        d->AddAnimation(kInjected, 2.0f);
        d->AddAnimation(kInjectedBonus, 2.0f);
        d->AddAnimation(kMazeWinAds, 1.5f);
        d->AddAnimation(kMazeWinNoAds, 1.2f);
        d->AddAnimation(kIdleMazeAds, 2.0f);
        d->AddAnimation(kIdleMazeNoAds, 2.0f);
        // The step's prefix plus a number gives the clip name, so "1" makes "step_8_1" for the
        // first half and "2" makes "step_8_2" for the second. Both fire "put" at 0.5 s, so one
        // sound entry covers both.
        d->AddAnimation(std::string(Coconut::kAnimationEye) + "1", 1.2f).AddEvent(0.5f, "put");
        d->AddAnimation(std::string(Coconut::kAnimationEye) + "2", 1.2f).AddEvent(0.5f, "put");
        d->AddAnimation(Coconut::kIdleOne, 2.0f);
        d->AddAnimation(Coconut::kIdleBoth, 2.0f);
        d->AddAnimation(kFinal, 2.5f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

// One short run clip of 0.4 s, made once and used by all three runners.
spine::SkeletonDataAsset RunnerData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("bananini_runner");
        d->AddAnimation(names::kRun, 0.4f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

// A press area: a box the player presses and holds (active from the start).
Pelmora::ClickHandler* PressArea(LevelKit& kit, const std::string& path, engine::Vector3 at) {
    engine::GameObject* go = kit.Object(path, at);
    go->AddComponent<engine::BoxCollider2D>()->size = {2.0f, 1.6f};
    return go->AddComponent<Pelmora::ClickHandler>();
}

// A maze runner at `path` on the board, its path's waypoints under "<path>Path" (world positions).
Pelmora::MazeUnit* Runner(LevelKit& kit, const std::string& path, engine::Vector3 at, bool isWinner, const char* voice,
                          const std::vector<engine::Vector3>& waypoints) {
    engine::GameObject* go = kit.Object(path, at);
    go->AddComponent<engine::BoxCollider2D>()->size = {1.0f, 1.0f};
    auto* skeleton = go->AddComponent<spine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = RunnerData();
    auto* unit = go->AddComponent<Pelmora::MazeUnit>();
    unit->_isWinner = isWinner;
    unit->_soundName = voice;
    unit->_animationName = names::kRun;
    unit->_skeletonAnimation = skeleton;
    // The container stands beside the runner and not under it: "Steps/Maze/Bananini" gets
    // "Steps/Maze/BananiniPath". As a child it would move with the runner and drag the waypoints
    // along.
    engine::GameObject* container = kit.Object(path + "Path", at);
    // The points are named by their index from 0, in running order. Build() finds the winner's
    // points again by these names for the hint, so the naming must stay the same in both places.
    for (size_t i = 0; i < waypoints.size(); ++i) kit.Object(path + "Path/" + std::to_string(i), waypoints[i]);
    unit->_waypointContainer = &container->transform();
    return unit;
}

// Creates the monster and then the nine steps in playing order, each with the objects it works on.
// Later steps lean on earlier ones: the maze hint looks up a runner's waypoints and the step after
// the maze takes the bonus step. Keep these in order, with Finish() at the end.
engine::GameObject* Build(engine::World& world) {
    using namespace names;
    namespace B = Pelmora::Bananini;
    LevelKit kit(world, kId);
    spine::SkeletonAnimation* monster = kit.Monster(SkeletonData(), {0, 0, 0}, kIdle);

    // 0 Claw: the button that works the claw.
    auto* claw = kit.Step<B::ClawStep>("Claw");  // bar 0, intro
    claw->_isPlayIntro = true;
    claw->_itemIndex = 0;
    engine::GameObject* button = kit.Tray(kClawButton, {3, -4, 0});
    button->AddComponent<engine::BoxCollider2D>()->size = {1.2f, 1.2f};
    claw->_clickHandler = button->AddComponent<Pelmora::ClickHandler>();
    // Switched off once it is wired up, so the button cannot be pressed before it is shown. It
    // comes between the two claw clips.
    button->SetActive(false);
    // "claw" fires in the first clip and "grab" in the second, so one list covers both halves of
    // the step. The vibration goes with the grab alone.
    claw->_soundDatas = {EventSound("claw", "SFX_metal_drop"), EventSound("grab", "SFX_Pliers")};
    claw->_vibrateDatas = {EventVibration("grab", 150)};

    // 1 Welding: the seam on the cheek, the nose and the ear too sensitive to weld.
    auto* welding = kit.Step<B::WeldingStep>("Welding");  // bar 1
    welding->_itemIndex = 1;
    welding->_idleAnimation = B::WeldingStep::kIdle;
    welding->_scratchingSound = "SFX_Weld_machine";
    auto* welder = kit.Tool<B::WeldingMachine>(kWelder, {3, -6, 0});
    // Makes the welder's three looks as children of the tool, with just "Off" visible at first.
    // The first entry spells out std::pair, which fixes the element type and lets the others be
    // plain braces. The name is compared as text to choose which member receives the part, so a
    // new look needs its own branch or it would land in _sparkAnimation.
    for (auto [look, on] : {std::pair{"On", false}, {"Off", true}, {"Sparks", false}}) {
        engine::GameObject* part = kit.Object(std::string(kWelder) + "/" + look, {3, -6, 0}, on);
        part->AddComponent<engine::SpriteRenderer>();
        (std::string(look) == "On" ? welder->_weldingMachineOn : std::string(look) == "Off" ? welder->_weldingMachineOff
                                                                                          : welder->_sparkAnimation) = part;
    }
    welding->_draggableItem = welder;
    // The places where the welder must not go. The seam's centre lies 1.0 below the nose's and
    // well to the side of the ear, so the work itself can be done without touching either.
    welding->_colliders = {kit.Target(kNose, {0, 2, 0}, {0.6f, 0.5f}), kit.Target(kEar, {1.8f, 3, 0}, {0.5f, 0.8f})};
    welding->_fxWhenDetect = kit.Object(kSparks, {-0.8f, 1, 0}, false)->AddComponent<engine::ParticleSystem>();
    // The line lies at the same spot as the seam's scratch layer and starts hidden, as do the
    // sparks above.
    welding->_scratchCardLine = kit.Object(kSeamLine, {-0.8f, 1, 0}, false);
    welding->_scratchCardLine->AddComponent<engine::SpriteRenderer>();
    welding->_scratchHandlers = {
        BuildScratchLayer(world, monster->transform(), "Seam", {-0.8f, 1, 0}, {1.2f, 0.5f})->GetComponent<Pelmora::ScratchHandler>()};
    // Reads the first handler, so the list has to be filled before this line.
    welding->_tutorialObjects = {DragHint(kit, "Hints/Welder", *welder, *welding->_scratchHandlers[0])};

    // 2 Inject: the left eye, pressed at the left.
    auto* inject = kit.Step<B::InjectEyeStep>("Inject");  // bar 2
    inject->_itemIndex = 2;
    inject->_animationName = kInject;
    inject->_idleAnimationName = kInjectWait;
    // The step has two resting clips: the one above for waiting and this one for when the
    // injection is complete.
    inject->_idleAnimationComplete = kInjected;
    inject->_draggableItem = kit.Tool(kSyringe, {3, -6, 0});
    inject->_target = kit.Target(kEyeLeft, {-0.7f, 2.6f, 0}, {0.6f, 0.6f});
    inject->_tutorialObjects = {DragHint(kit, "Hints/Syringe", *inject->_draggableItem, *inject->_target)};
    // Placed below the eye on the same side. The touch hint uses the same position, so move the
    // two together.
    inject->_clickHandler = PressArea(kit, kPressLeft, {-1.5f, -2, 0});
    inject->_touchTutorial = TapHint(kit, "Hints/PressLeft", {-1.5f, -2, 0});

    // 3 InjectBonus: the right eye, pressed at the right.
    auto* bonus = kit.Step<Pelmora::InjectEyeAdsStep>("InjectBonus");
    bonus->_adsPanel = kit.AdPanel();
    bonus->_animationName = kInjectBonus;
    bonus->_idleAnimationName = kInjectWait;
    bonus->_idleAnimationComplete = kInjectedBonus;
    bonus->_draggableItem = kit.Tool(kGoldSyringe, {3, -6, 0});
    bonus->_target = kit.Target(kEyeRight, {0.7f, 2.6f, 0}, {0.6f, 0.6f});
    bonus->_tutorialObjects = {DragHint(kit, "Hints/GoldSyringe", *bonus->_draggableItem, *bonus->_target)};
    bonus->_clickHandler = PressArea(kit, kPressRight, {1.5f, -2, 0});
    bonus->_touchTutorial = TapHint(kit, "Hints/PressRight", {1.5f, -2, 0});

    // 4 Maze: the board below the monster; Bananini's own path leads to the banana.
    auto* maze = kit.Step<Pelmora::MazeStep>("Maze");
    // Set before the runners are created under the board, because moving the parent afterwards
    // would shift them and their waypoints too.
    maze->transform().set_position({0, -5, 0});
    // Kept in a variable because the winner's route is needed twice, once to build the runner and
    // once to count the points for the hint.
    const std::vector<engine::Vector3> winnerPath{{0, -4, 0}, {1, -3.5f, 0}, {0, -2.5f, 0}};
    // The runners start 2 apart and their boxes are 1.0 wide, which leaves a gap of 1.0 between
    // neighbours, so a tap picks one runner.
    maze->_mazeUnits = {Runner(kit, "Steps/Maze/Patapim", {-2, -6, 0}, false, "SFX_Voice_Patapim", {{-2, -4, 0}, {-1, -3.5f, 0}}),
                        Runner(kit, kWinner, {0, -6, 0}, true, "SFX_Voice_Chimpanzini", winnerPath),
                        Runner(kit, "Steps/Maze/TungTung", {2, -6, 0}, false, "SFX_Voice_TungTungSahur", {{2, -4, 0}, {1, -4.5f, 0}})};
    engine::GameObject* mazeHint = kit.Object("Steps/Maze/Hint", {0, -6, 0});
    auto* hand = kit.Object("Steps/Maze/Hint/Hand", {0, -6, 0})->AddComponent<Pelmora::DragPathTutorialHand>();
    // The hand starts at the winning runner and then visits its three points, four waypoints in
    // all. Find() needs the objects to exist, so this comes after the runners are made.
    hand->_waypoints.push_back(&kit.Find(kWinner)->transform());
    for (size_t i = 0; i < winnerPath.size(); ++i)
        hand->_waypoints.push_back(&kit.Find(std::string(kWinner) + "Path/" + std::to_string(i))->transform());
    maze->_tutorialObject = mazeHint;

    // 5 AfterMaze
    auto* afterMaze = kit.Step<B::AfterMazeStep>("AfterMaze");
    afterMaze->_isShowItemBarWhenStart = false;
    // The bonus step decides which pair of clips is used: "maze_win_2" with "idle_maze_2" after
    // the bonus, "maze_win_1" with "idle_maze_1" without it.
    afterMaze->_adsStep = bonus;
    afterMaze->_animationNameWithAds = kMazeWinAds;
    afterMaze->_animationNameNoAds = kMazeWinNoAds;
    afterMaze->_animationIdleWithAds = kIdleMazeAds;
    afterMaze->_animationIdleNoAds = kIdleMazeNoAds;
    afterMaze->_soundDatas = {TimedSound(0.1f, "SFX_Bananini")};

    // 6 Coconut: the halves ride in on their tray; the right socket fills first.
    auto* coconut = kit.Step<B::CoconutEyeStep>("Coconut");  // bar 3
    coconut->_itemIndex = 3;
    // The halves are children of this tray, so sliding the tray in brings both along.
    engine::GameObject* tray = kit.Tray(kCoconuts, {3, -5, 0});
    coconut->_preMoveInStep = tray->AddComponent<Pelmora::MinionLevel::PreMoveInStep>();
    // Puts the halves 0.6 to either side of the tray's centre, at 2.4 and 3.6. The path also
    // chooses the member: HalfA becomes the first item and HalfB the second.
    for (auto [path, x] : {std::pair{kHalfA, 2.4f}, {kHalfB, 3.6f}}) {
        auto* half = kit.Tool(path, {x, -4.7f, 0});
        // The tray brings the halves in, so an entrance of their own would clash with that
        // movement.
        half->_isPlayAppearAnimation = false;
        (std::string(path) == kHalfA ? coconut->_draggableItem1 : coconut->_draggableItem2) = half;
    }
    // Switching off the parent hides both halves with it, so they need no hiding of their own.
    tray->SetActive(false);
    // The order matters: the right socket comes first, in line with HalfA as the first item and
    // with the order in which Play() fills them. The sockets lie where the eyes were injected, at
    // 0.7 and -0.7.
    coconut->_targetEye = {kit.Target(kSocketRight, {0.7f, 2.6f, 0}, {0.7f, 0.7f}),
                           kit.Target(kSocketLeft, {-0.7f, 2.6f, 0}, {0.7f, 0.7f})};
    coconut->_tutorialCircleRight = CircleHint(kit, "Hints/SocketRight", {0.7f, 2.6f, 0});
    coconut->_tutorialCircleLeft = CircleHint(kit, "Hints/SocketLeft", {-0.7f, 2.6f, 0});
    coconut->_soundDatas = {EventSound("put", "SFX_corndrop")};
    coconut->_vibrateDatas = {EventVibration("put")};

    // 7 Frame: the step's own object is the frame, hidden until it slides in.
    auto* frame = kit.Step<B::HandleMoveStep>("Frame");
    frame->gameObject().AddComponent<engine::SpriteRenderer>();
    frame->gameObject().SetActive(false);

    // 8 Final
    auto* ending = kit.Step<Pelmora::PlayAnimationStep>("Final");
    ending->_isShowItemBarWhenStart = false;
    // The same clip is given for playing and for resting, so the monster stays in "final" once the
    // step is done. The level's entry names it as the complete animation too.
    ending->_animationName = kFinal;
    ending->_idleAnimationName = kFinal;
    ending->_soundDatas = {TimedSound(0.2f, "SFX_Bananini")};
    return kit.Finish();
}

// Lists the player's moves in step order. Numbers in TapItem() are the _itemIndex values from
// Build(), not step numbers: the coconut is step 6 but item 3, as the bonus and the maze have no
// place on the bar.
Playthrough Play() {
    using namespace names;
    Playthrough p;
    p.TapItem(0).TapObject(kClawButton);                                    // 0 Claw
    // Holds the welder over the nose first, so that the warning reaction is played as well, and
    // then welds the seam.
    p.TapItem(1).Sweep(kWelder, kNose, {{0, 0}}, 20).Scratch(kWelder, {kSeam});  // 1 Welding
    // After the drop the area is held until that same area goes off, so the press lasts as long as
    // the step needs and no time has to be given here.
    p.TapItem(2).DragTo(kSyringe, kEyeLeft).HoldUntilOff(kPressLeft, kPressLeft);  // 2 Inject
    p.ChooseAdOffer(kAdPanel, true);                                        // 3 InjectBonus
    // These moves belong to the golden syringe and run when the advertisement was watched; the
    // maze follows either way.
    p.IfWatched(Playthrough().DragTo(kGoldSyringe, kEyeRight).HoldUntilOff(kPressRight, kPressRight));
    p.TapWhenStill(kWinner);                                                // 4 Maze
    // The tray slides in after the tap, so a drag begun at once would reach for a half that is
    // still moving.
    p.TapItem(3).WaitUntilStill(kCoconuts).DragTo(kHalfA, kSocketRight);    // 6 Coconut
    // The first half's clip lasts 1.2 s, so waiting 1.5 s leaves 0.3 s to spare before the second
    // half is picked up.
    p.Wait(1.5f).DragTo(kHalfB, kSocketLeft);
    return p;                                                               // 5, 7, 8 play alone
}

}  // namespace

// Fills in the record from the functions above without calling them, so no scene is built here.
// Both animation names must exist in SkeletonData(), which also serves as the thumbnail.
content::LevelEntry BananiniLevel() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = SkeletonData;
    e.normalAnimation = names::kIdle;
    e.completeAnimation = names::kFinal;
    e.playthrough = Play;
    return e;
}

}  // namespace content
