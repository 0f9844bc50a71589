/*
 * Assembles three levels, each from its own group of names, skeleton data, builder and
 * playthrough, which Entry binds together. A builder creates targets, tools and hints, then hands
 * pointers to them to the steps, so the scene objects have to outlive the steps that use them. The
 * playthroughs find the same objects by path and rely on the order in which the builder lists its
 * targets.
 */
#pragma once
// Small levels for the end-to-end suite, one per kind of step template here, each finished by its
// playthrough. Built with the authoring kit; hints carry the tutorial hands.
//   MergeTest  0 MergeAnimStep (bar 0, intro): the can on the mouth, then on the head, each merge
//              held until its "end"; 1 ResetOnReleaseMergeAnimStep (bar 1): the spoon on the
//              mouth, held through the whole merge
//   GroupTest  0 DragThenAnimateGroupStep (bar 0, intro): case 0 (left, right) or case 1 (top);
//              the playthrough drops on the right first (no case's first target), then plays case 0
//   MazeTest   0 MazeStep (intro): the loser is tapped first, then the winner
#include <string>
#include <vector>

#include "content/kit/LevelKit.h"
#include "content/levels/LevelTable.h"
#include "content/playthrough/Playthrough.h"
#include "platform/render/sprite_renderer.h"
#include "src/steps/Common/HoldObject.h"
#include "src/steps/Template/DragThenAnimateGroupStep.h"
#include "src/steps/Template/MazeStep.h"
#include "src/steps/Template/MergeAnimStep.h"
#include "src/steps/Tutorial/CircleTutorial.h"
#include "src/steps/Tutorial/DragPathTutorialHand.h"
#include "src/steps/Tutorial/DragTutorialHand.h"
#include "src/steps/Tutorial/FlashingTutorial.h"
#include "src/steps/Tutorial/TouchTutorialHand.h"

namespace templatetest {

// Leaves normalAnimation and completeAnimation at LevelEntry's defaults, unlike the entries in the
// other level headers. The data function is stored uncalled, so the skeleton is built when first
// needed. The ids passed in below repeat the text each builder gives its LevelKit; keep the two
// equal.
inline content::LevelEntry Entry(const std::string& id, std::function<engine::GameObject*(engine::World&)> build,
                                 spine::SkeletonDataAsset (*data)(), std::function<content::Playthrough()> play) {
    content::LevelEntry e;
    e.id = id;
    e.buildTemplate = std::move(build);
    e.thumbnail = data;
    e.playthrough = std::move(play);
    return e;
}

// ---- MergeTest ----

namespace merge {
constexpr auto kMouth = "Monster/Mouth";
constexpr auto kHead = "Monster/Head";
constexpr auto kCan = "Tools/Can";
constexpr auto kSpoon = "Tools/Spoon";
// One object drives both sides of a hold: the steps receive its HoldObject component, and the
// playthrough keeps holding until it is switched off.
constexpr auto kHold = "Hold";
constexpr auto kDrink = "drink";  // "gulp" at 0.3, "end" at 0.7
constexpr auto kDrinkWait = "drink_wait";
constexpr auto kDrinkDone = "drink_done";
constexpr auto kEat = "eat";  // no "end": held through
constexpr auto kEatWait = "eat_wait";
constexpr auto kEatDone = "eat_done";
}  // namespace merge

inline spine::SkeletonDataAsset MergeMonster() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("merge_monster");
        d->AddAnimation("idle", 2.0f);
        // The two events have separate jobs: "gulp" at 0.3 triggers the drinking sound, and "end"
        // at 0.7 lets the hold finish before the animation's full 1.0. Eat has no "end", so its
        // hold lasts the whole 0.8.
        d->AddAnimation(merge::kDrink, 1.0f).AddEvent(0.3f, "gulp").AddEvent(0.7f, "end");
        d->AddAnimation(merge::kDrinkWait, 0.5f);
        d->AddAnimation(merge::kDrinkDone, 1.5f);
        d->AddAnimation(merge::kEat, 0.8f);
        d->AddAnimation(merge::kEatWait, 0.5f);
        d->AddAnimation(merge::kEatDone, 1.5f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

inline engine::GameObject* BuildMergeLevel(engine::World& world) {
    content::LevelKit kit(world, "MergeTest");
    kit.Monster(MergeMonster(), {0, 2, 0});
    auto* mouth = kit.Target(merge::kMouth, {0, 2, 0});
    auto* head = kit.Target(merge::kHead, {0, 5, 0});
    auto* can = kit.Tool(merge::kCan, {3, -6, 0});  // it vanishes at each drop and comes back for the head
    auto* spoon = kit.Tool(merge::kSpoon, {-3, -6, 0});
    // Starts switched off and is shared by Drink and Eat. That works because the steps run one
    // after the other, so one hold is in progress at a time.
    auto* hold = kit.Object(merge::kHold, {}, false)->AddComponent<Pelmora::HoldObject>();
    auto* canHint = kit.Hint("Hints/Can", {3, -6, 0})->AddComponent<Pelmora::DragTutorialHand>();
    // The hand is given the transforms of the can and the mouth rather than fixed points, so it
    // stays right if either is placed elsewhere.
    canHint->_fromTransform = &can->transform();
    canHint->_toTransform = &mouth->transform();

    auto* drink = kit.Step<Pelmora::MergeAnimStep>("Drink");  // bar 0, intro
    drink->_isPlayIntro = true;
    drink->_itemIndex = 0;
    drink->_tool = can;
    drink->_holdToAction = hold;
    drink->_holdAnimationSound = "SFX_Boiling";
    // The list order is the order of play: mouth first, then head. Both entries use the same three
    // animations and differ in their target, so drink and its events run once for each merge.
    drink->_mergeAnimConfigs = {{merge::kDrink, merge::kDrinkWait, merge::kDrinkDone, mouth},
                                {merge::kDrink, merge::kDrinkWait, merge::kDrinkDone, head}};
    // The values are positional: triggered by event, the event's name, no delay, then the sound.
    // Since drink plays for both merges, the gulp is heard twice.
    drink->_soundDatas = {Pelmora::PlaySoundData{true, "gulp", 0, {"SFX_DrinkMilk"}}};
    drink->_tutorialObjects = {&canHint->gameObject()};

    auto* eat = kit.Step<Pelmora::ResetOnReleaseMergeAnimStep>("Eat");  // bar 1
    eat->_itemIndex = 1;
    eat->_tool = spoon;
    eat->_holdToAction = hold;
    // A single entry, so one completed merge ends the step. This variant starts over when the
    // player lets go early, which is why the playthrough must not release before the hold object
    // goes off.
    eat->_mergeAnimConfigs = {{merge::kEat, merge::kEatWait, merge::kEatDone, mouth}};
    return kit.Finish();
}

inline content::Playthrough MergePlay() {
    content::Playthrough p;
    // The wait at the end of each line matters: the can is gone after a drop and has to come back
    // before the next drag can pick it up.
    p.TapItem(0).DragTo(merge::kCan, merge::kMouth).HoldUntilOff(merge::kHold);  // step 0, mouth
    p.DragTo(merge::kCan, merge::kHead).HoldUntilOff(merge::kHold);              // step 0, head
    p.TapItem(1).DragTo(merge::kSpoon, merge::kMouth).HoldUntilOff(merge::kHold);  // step 1
    return p;
}

inline content::LevelEntry MergeEntry() { return Entry("MergeTest", BuildMergeLevel, MergeMonster, MergePlay); }

// ---- GroupTest ----

namespace group {
constexpr auto kLeft = "Monster/Left";
constexpr auto kRight = "Monster/Right";
constexpr auto kTop = "Monster/Top";
constexpr auto kAxe = "Tools/Axe";
constexpr auto kChopLeft = "chop_left";  // "chop" at 0.4
constexpr auto kChopRight = "chop_right";
constexpr auto kChopTop = "chop_top";
constexpr auto kChopped = "idle_chopped";
}  // namespace group

// Left and right carry a "chop" event halfway through, 0.4 of 0.8, and top has none. The vibration
// tied to that event therefore stays silent in case 1.
inline spine::SkeletonDataAsset GroupMonster() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("group_monster");
        d->AddAnimation("idle", 2.0f);
        d->AddAnimation(group::kChopLeft, 0.8f).AddEvent(0.4f, "chop");
        d->AddAnimation(group::kChopRight, 0.8f).AddEvent(0.4f, "chop");
        d->AddAnimation(group::kChopTop, 0.8f);
        d->AddAnimation(group::kChopped, 1.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

inline engine::GameObject* BuildGroupLevel(engine::World& world) {
    content::LevelKit kit(world, "GroupTest");
    kit.Monster(GroupMonster(), {0, 2, 0});
    auto* axe = kit.Tool(group::kAxe, {3, -6, 0});
    engine::GameObject* leftHint = kit.Hint("Hints/Left", {-2, 3, 0});
    // The finger's path lies under the hint, so it is created after the hint and is shown and
    // hidden along with it.
    leftHint->AddComponent<Pelmora::TouchTutorialHand>()->_tfHand = &kit.Object("Hints/Left/Finger", {-2, 3, 0})->transform();
    engine::GameObject* rightHint = kit.Hint("Hints/Right", {2, 3, 0});
    rightHint->AddComponent<Pelmora::Common::Tutorial::CircleTutorial>();

    // Derives the tutorial flag from the hint so that the two cannot disagree: the left target
    // passes leftHint and gets true, the top target passes nullptr and gets false. The resting
    // animation is the same for every target.
    auto config = [](const char* animation, engine::Collider2D* target, engine::GameObject* hint) {
        Pelmora::AnimationConfig c;
        c.AnimationName = animation;
        c.IdleAnimationName = group::kChopped;
        c.Target = target;
        c.IsUsingTutorial = hint != nullptr;
        c.TutorialObject = hint;
        return c;
    };
    auto* chop = kit.Step<Pelmora::DragThenAnimateGroupStep>("Chop");  // bar 0, intro
    chop->_isPlayIntro = true;
    chop->_itemIndex = 0;
    chop->_draggableItem = axe;
    chop->_startAnimationSound = "SFX_Chisel";
    // Bound to the "chop" event by name, while the start sound above needs no event.
    chop->_vibrateDatas = {Pelmora::PlayVibrationData{true, "chop", 0, 100}};
    // The first target of each case decides which case a drop opens. Left opens case 0 and then
    // expects right; top opens case 1 and is its sole target. Right comes second in its case, so
    // it cannot be the opening drop. Braced lists are evaluated in order, so the targets are
    // created left, right, top.
    chop->_animationCase = {
        Pelmora::AnimationCase{{config(group::kChopLeft, kit.Target(group::kLeft, {-2, 2, 0}), leftHint),
                                config(group::kChopRight, kit.Target(group::kRight, {2, 2, 0}), rightHint)}},
        Pelmora::AnimationCase{{config(group::kChopTop, kit.Target(group::kTop, {0, 5, 0}), nullptr)}}};
    return kit.Finish();
}

inline content::Playthrough GroupPlay() {
    content::Playthrough p;
    p.TapItem(0).DragTo(group::kAxe, group::kRight);  // no case starts on the right: the axe goes home
    // The right target, refused a moment ago, is accepted now because left has opened case 0.
    p.DragTo(group::kAxe, group::kLeft).DragTo(group::kAxe, group::kRight);  // case 0
    return p;
}

inline content::LevelEntry GroupEntry() { return Entry("GroupTest", BuildGroupLevel, GroupMonster, GroupPlay); }

// ---- MazeTest ----

namespace maze {
// These paths place the runners under the step's own object, so they move with the board. They
// contain the step name "Maze" used in BuildMazeLevel; renaming the step means changing them too.
constexpr auto kBoard = "Steps/Maze";
constexpr auto kLoser = "Steps/Maze/Loser";
constexpr auto kWinner = "Steps/Maze/Winner";
constexpr auto kRun = "run";
}  // namespace maze

inline spine::SkeletonDataAsset MazeMonster() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("maze_monster");
        d->AddAnimation("idle", 2.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

// Both runners share this one set of data; what differs between them is set on their MazeUnit.
inline spine::SkeletonDataAsset MazeRunner() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("maze_runner");
        d->AddAnimation(maze::kRun, 0.4f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

// A runner at `path` with its path's waypoints under "<path>Path" (world positions).
inline Pelmora::MazeUnit* Runner(content::LevelKit& kit, const std::string& path, engine::Vector3 at, bool isWinner,
                                 const std::vector<engine::Vector3>& waypoints) {
    // The path prefix also names the waypoints: for Steps/Maze/Winner they are
    // Steps/Maze/WinnerPath/0, 1 and 2. They are siblings of the runner and not its children,
    // because children would be carried along as it runs and it could not reach them.
    engine::GameObject* go = kit.Object(path, at);
    // The collider is what makes the runner tappable.
    go->AddComponent<engine::BoxCollider2D>()->size = {1.2f, 1.2f};
    auto* skeleton = go->AddComponent<spine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = MazeRunner();
    auto* unit = go->AddComponent<Pelmora::MazeUnit>();
    unit->_isWinner = isWinner;
    unit->_soundName = "SFX_Voice_Patapim";
    unit->_animationName = maze::kRun;
    unit->_skeletonAnimation = skeleton;
    engine::GameObject* container = kit.Object(path + "Path");
    // Created in walking order and named by index. The hint in BuildMazeLevel finds them again by
    // these names, so keep the numbering from 0.
    for (size_t i = 0; i < waypoints.size(); ++i) kit.Object(path + "Path/" + std::to_string(i), waypoints[i]);
    unit->_waypointContainer = &container->transform();
    return unit;
}

inline engine::GameObject* BuildMazeLevel(engine::World& world) {
    content::LevelKit kit(world, "MazeTest");
    kit.Monster(MazeMonster(), {0, 4, 0});
    auto* board = kit.Step<Pelmora::MazeStep>("Maze");  // intro; the step's object is the board
    board->_isPlayIntro = true;
    // The board is moved before anything is placed on it. Moving it after the runners and
    // waypoints exist would shift them all by the same amount, away from the world positions given
    // below.
    board->transform().set_position({0, -3, 0});
    // Kept in a variable because the hint below needs its length. The winner climbs from (2, -3)
    // through these points to (0, 1), while the loser stops short at (0, 0).
    const std::vector<engine::Vector3> winnerPath{{2, -1, 0}, {1, 0, 0}, {0, 1, 0}};
    auto* loser = Runner(kit, maze::kLoser, {-2, -3, 0}, false, {{-2, -1, 0}, {-1, 0, 0}, {0, 0, 0}});
    auto* winner = Runner(kit, maze::kWinner, {2, -3, 0}, true, winnerPath);
    board->_mazeUnits = {loser, winner};

    // The hint: a hand along the winner's path, and the goal flashing.
    engine::GameObject* hint = kit.Object("Steps/Maze/Hint");
    auto* hand = kit.Object("Steps/Maze/Hint/Hand", {2, -3, 0})->AddComponent<Pelmora::DragPathTutorialHand>();
    // The hand starts from the winner itself and then visits the three waypoints, four points in
    // all. The winner must be built before this, or the lookups would find no waypoints.
    hand->_waypoints.push_back(&winner->transform());
    for (size_t i = 0; i < winnerPath.size(); ++i)
        hand->_waypoints.push_back(&kit.Find(std::string(maze::kWinner) + "Path/" + std::to_string(i))->transform());
    // The glow marks the goal, so its position has to equal the last point of winnerPath, (0, 1).
    engine::GameObject* glow = kit.Object("Steps/Maze/Hint/Glow", {0, 1, 0});
    auto* glowSprite = glow->AddComponent<engine::SpriteRenderer>();
    glow->AddComponent<Pelmora::FlashingTutorial>()->_renderer = glowSprite;
    // The hand and the glow are both children of this object, so handing over the parent covers
    // the two together.
    board->_tutorialObject = hint;
    return kit.Finish();
}

inline content::Playthrough MazePlay() {
    content::Playthrough p;
    p.TapWhenStill(maze::kLoser)  // once the board has slid in
        .WaitUntil("the loser to vanish",
                   [](const content::PlayContext& c) {
                       // A missing object counts as not yet vanished, so a wrong path makes the
                       // wait go on instead of passing by mistake. Vanished means switched off,
                       // not destroyed: the loser must still be found for the wait to end.
                       engine::GameObject* loser = c.Find(maze::kLoser);
                       return loser && !loser->activeSelf();
                   })
        .TapWhenStill(maze::kWinner);
    return p;
}

// The thumbnail shows the monster; the runners' data appears only inside the level.
inline content::LevelEntry MazeEntry() { return Entry("MazeTest", BuildMazeLevel, MazeMonster, MazePlay); }

}  // namespace templatetest
