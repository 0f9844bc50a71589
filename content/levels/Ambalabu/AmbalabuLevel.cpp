// Ambalabu: a frog-log monster purified, its dirty eye cleaned, the flies around it slapped and
// its core pulled out, before a maze and its final song. Steps:
//   0 PurifyStep          (bar 0, intro) the holy water onto the body
//   1 RemoveEyeDirtStep   (bar 1) the cotton on the dirty eye
//   2 DragThenAnimateStep (bar 2) the eye drops
//   3 SlapFliesStep       (bar 3) the slapper on the cheek; a look-alike glides to the slap
//   4 SlapFliesAdsStep    the bonus: the flies on the forehead, then the extra eye
//   5 RemoveCoreStep      (bar 4) the monster shakes for 6 s while its intro plays; then the tweezers
//   6 MazeStep            three runners, the monster's friend wins
//   7 StepAfterMaze       "step12" with its three sound events
//   8 LastStep            "final" with SFX_Ambalabu for 9.36 s; the extra eye goes onto "Monster"
#include "content/levels/Ambalabu/AmbalabuLevel.h"

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "content/kit/MazeRunner.h"
#include "content/kit/Picture.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/Ambalabu/LastStep.h"
#include "src/levels/Ambalabu/PurifyStep.h"
#include "src/levels/Ambalabu/RemoveCoreStep.h"
#include "src/levels/Ambalabu/RemoveEyeDirtStep.h"
#include "src/levels/Ambalabu/SlapFliesAdsStep.h"
#include "src/levels/Ambalabu/SlapFliesStep.h"
#include "src/levels/Ambalabu/StepAfterMaze.h"
#include "src/steps/Template/DragThenAnimateStep.h"
#include "src/steps/Template/MazeStep.h"

namespace content {

namespace {

using namespace Pelmora::Ambalabu;
using engine::Vector2;
using engine::Vector3;

namespace names {
constexpr auto kId = "Ambalabu";
constexpr auto kBody = "Monster/Body";
constexpr auto kEye = "Monster/Eye";
constexpr auto kEyeDirt = "Monster/EyeDirt";
constexpr auto kCheek = "Monster/Cheek";
constexpr auto kForehead = "Monster/Forehead";
constexpr auto kCore = "Monster/Core";
constexpr auto kFlies = "Props/Flies";
constexpr auto kSlapPos = "Props/SlapPos";
constexpr auto kFakeSlapper = "Props/FakeSlapper";
constexpr auto kBonusFlies = "Props/BonusFlies";
constexpr auto kBonusSlapPos = "Props/BonusSlapPos";
constexpr auto kAdsEye = "Props/AdsEye";
constexpr auto kHolyWater = "Tools/HolyWater";
constexpr auto kCotton = "Tools/Cotton";
constexpr auto kEyeDrops = "Tools/EyeDrops";
constexpr auto kSlapper = "Tools/Slapper";
constexpr auto kBonusSlapper = "Tools/BonusSlapper";
constexpr auto kTweezers = "Tools/Tweezers";
constexpr auto kMaze = "Steps/Maze";
constexpr auto kWinner = "Steps/Maze/Patapim";
constexpr auto kAdPanel = "Canvas/AdPanel";
// The monster's animations that the level's data chooses, and their events.
constexpr auto kIdle = "idle";
constexpr auto kPurified = "step1";
constexpr auto kPurifiedIdle = "idle1";
constexpr auto kEyeCleaned = "step2";
constexpr auto kEyeCleanedIdle = "idle2";
constexpr auto kEyeDropped = "step3";
constexpr auto kEyeDroppedIdle = "idle3";
constexpr auto kSlap = "step4";
constexpr auto kSlapIdle = "idle4";
constexpr auto kBonusSlap = "step4_2";
constexpr auto kBonusSlapIdle = "idle5";
constexpr auto kCoreIntro = "step5_intro";
constexpr auto kCoreOut = "step6";
constexpr auto kCoreOutIdle = "idle8";
constexpr auto kAfterMaze = "step12";
constexpr auto kFinal = "final";
constexpr auto kSlapEvent = "slap";
constexpr auto kShakeEvent = "shake";
constexpr auto kRun = "run";
}  // namespace names

const Vector3 kRightHome{3.5f, -5.5f};
const Vector3 kLeftHome{-3.5f, -5.5f};

spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        using namespace names;
        auto d = std::make_shared<spine::SkeletonData>("ambalabu");
        d->AddBone("root");
        d->AddAnimation(kIdle, 2.0f);
        d->AddAnimation(kPurified, 1.5f);
        d->AddAnimation(kPurifiedIdle, 2.0f);
        d->AddAnimation(kEyeCleaned, 1.2f);
        d->AddAnimation(kEyeCleanedIdle, 2.0f);
        d->AddAnimation(kEyeDropped, 1.2f).AddEvent(0.4f, "drop");
        d->AddAnimation(kEyeDroppedIdle, 2.0f);
        d->AddAnimation(kSlap, 1.0f).AddEvent(0.3f, kSlapEvent);
        d->AddAnimation(kSlapIdle, 2.0f);
        d->AddAnimation(kBonusSlap, 1.0f).AddEvent(0.3f, kSlapEvent);
        d->AddAnimation(kBonusSlapIdle, 2.0f);
        d->AddAnimation(kCoreIntro, 2.0f).AddEvent(0.5f, kShakeEvent);
        d->AddAnimation(Step5::RemoveCoreStep::kIntroIdleAnimation, 2.0f);
        d->AddAnimation(kCoreOut, 1.5f);
        d->AddAnimation(kCoreOutIdle, 2.0f);
        d->AddAnimation(kAfterMaze, 2.4f).AddEvent(0.5f, "sound").AddEvent(1.0f, "sound1").AddEvent(1.6f, "sound2");
        d->AddAnimation(kFinal, 2.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

spine::SkeletonDataAsset RunnerData() {
    static spine::SkeletonDataAsset data = MazeRunnerData("ambalabu_runner", names::kRun);
    return data;
}

// The tool, its target and hint, and the animation of a drag-then-animate step of this level.
template <class Step>
Step* DragStep(LevelKit& kit, const std::string& name, int item, const char* tool, Vector3 home, const char* target,
               const char* animation, const char* idle) {
    auto* step = kit.Step<Step>(name);
    step->_itemIndex = item;
    step->_animationName = animation;
    step->_idleAnimationName = idle;
    step->_draggableItem = kit.Tool(tool, home);
    step->_target = kit.Find<engine::Collider2D>(target);
    step->_tutorialObjects = {DragHint(kit, "Hints/" + name, *step->_draggableItem, *step->_target)};
    return step;
}

void Purify(LevelKit& kit) {
    kit.Target(names::kBody, {0, 1.5f, 0}, {2.5f, 2.0f});
    auto* step = DragStep<Step1::PurifyStep>(kit, "Purify", 0, names::kHolyWater, kRightHome, names::kBody,
                                             names::kPurified, names::kPurifiedIdle);
    step->_isPlayIntro = true;
    step->_soundDatas = {TimedSound(0.2f, "SFX_Purify")};
    step->_vibrateDatas = {TimedVibration(0.2f)};
}

void EyeDirt(LevelKit& kit) {
    kit.Target(names::kEye, {0.8f, 3.2f, 0}, {0.8f, 0.8f});
    auto* step = DragStep<Step2::RemoveEyeDirtStep>(kit, "EyeDirt", 1, names::kCotton, kLeftHome, names::kEye,
                                                    names::kEyeCleaned, names::kEyeCleanedIdle);
    step->_goLeftoverDirt = Picture(kit, names::kEyeDirt, {0.8f, 3.2f, 0}, "eye_dirt")->gameObject();
    auto* drops = DragStep<Pelmora::DragThenAnimateStep>(kit, "EyeDrops", 2, names::kEyeDrops, kRightHome, names::kEye,
                                                         names::kEyeDropped, names::kEyeDroppedIdle);
    drops->_soundDatas = {EventSound("drop", "SFX_Water_Drop")};
}

void SlapFlies(LevelKit& kit) {
    kit.Target(names::kCheek, {-1.2f, 2.2f, 0}, {0.9f, 0.9f});
    Picture(kit, names::kFlies, {-1.4f, 2.6f, 0}, "flies");
    kit.Object(names::kSlapPos, {-1.2f, 2.6f, 0});
    auto* step = DragStep<Step4::SlapFliesStep>(kit, "Slap", 3, names::kSlapper, kLeftHome, names::kCheek, names::kSlap,
                                                names::kSlapIdle);
    step->_goFlies = kit.Find(names::kFlies);
    step->_tfAnimPos = &kit.Find(names::kSlapPos)->transform();
    step->_goFakeSlapper = Picture(kit, names::kFakeSlapper, kLeftHome, "slapper")->gameObject();
    step->_soundDatas = {EventSound(names::kSlapEvent, "SFX_SlapMeat")};
    step->_vibrateDatas = {EventVibration(names::kSlapEvent)};
}

Step4::SlapFliesAdsStep* BonusSlap(LevelKit& kit) {
    auto* forehead = kit.Target(names::kForehead, {0, 3.9f, 0}, {1.2f, 0.6f});
    Picture(kit, names::kBonusFlies, {0.2f, 4.2f, 0}, "flies");
    kit.Object(names::kBonusSlapPos, {0, 4.1f, 0});
    auto* slapper = kit.Tool(names::kBonusSlapper, kRightHome);
    slapper->_isPlayAppearAnimation = false;  // the step brings it in itself
    auto* step = kit.Step<Step4::SlapFliesAdsStep>("BonusSlap");
    step->_adsPanel = kit.AdPanel();
    step->_goFlies = kit.Find(names::kBonusFlies);
    step->_goAdsEye = Picture(kit, names::kAdsEye, {-0.8f, 3.2f, 0}, "extra_eye")->gameObject();
    step->_animationName = names::kBonusSlap;
    step->_idleAnimationName = names::kBonusSlapIdle;
    step->_tfAnimPos = &kit.Find(names::kBonusSlapPos)->transform();
    step->_soundDatas = {EventSound(names::kSlapEvent, "SFX_SlapMeat")};
    step->_vibrateDatas = {EventVibration(names::kSlapEvent)};
    step->_draggableItem = slapper;
    step->_target = forehead;
    step->_tutorialObjects = {DragHint(kit, "Hints/BonusSlap", *slapper, *forehead)};
    return step;
}

void Core(LevelKit& kit) {
    kit.Target(names::kCore, {0, 0.5f, 0}, {0.8f, 0.8f});
    // Started from its bar button: the step keeps the bar on (_isShowItemBarWhenStart).
    auto* step = DragStep<Step5::RemoveCoreStep>(kit, "Core", 4, names::kTweezers, kLeftHome, names::kCore,
                                                 names::kCoreOut, names::kCoreOutIdle);
    step->_introAnim = names::kCoreIntro;
    step->_introSoundDatas = {EventSound(names::kShakeEvent, "SFX_Brain_break")};
    step->_introVibrateDatas = {TimedVibration(0, 500)};
    step->_soundDatas = {TimedSound(0.3f, "SFX_Pull_eye")};
}

void Maze(LevelKit& kit) {
    auto* maze = kit.Step<Pelmora::MazeStep>("Maze");  // the step's object is the board
    maze->transform().set_position({0, -2.5f, 0});
    // Out of sight until its turn: it comes on when its step starts, and goes once it has left.
    maze->gameObject().SetActive(false);
    maze->_isActiveWhenStart = true;
    maze->_isDisableWhenComplete = true;
    const std::string board = names::kMaze;
    maze->_mazeUnits = {
        MazeRunner(kit, names::kWinner, {-2.5f, -4.5f, 0}, true, "SFX_Voice_Patapim", names::kRun, RunnerData(),
                   {{-2.5f, -2.5f, 0}, {-1.0f, -1.5f, 0}, {0, -0.5f, 0}}),
        MazeRunner(kit, board + "/Chimpazini", {0, -4.5f, 0}, false, "SFX_Voice_Chimpanzini", names::kRun, RunnerData(),
                   {{0, -3.0f, 0}, {-1.2f, -2.0f, 0}, {-2.0f, -2.5f, 0}}),
        MazeRunner(kit, board + "/TungTungSahur", {2.5f, -4.5f, 0}, false, "SFX_Voice_TungTungSahur", names::kRun,
                   RunnerData(), {{2.5f, -2.5f, 0}, {1.5f, -1.5f, 0}, {2.5f, -0.5f, 0}}),
    };
    maze->_tutorialObject = TapHint(kit, board + "/Hint", {-2.5f, -4.5f, 0});
}

engine::GameObject* Build(engine::World& world) {
    LevelKit kit(world, names::kId);
    kit.Monster(MonsterData(), {0, 0, 0}, names::kIdle);
    Purify(kit);
    EyeDirt(kit);
    SlapFlies(kit);
    Step4::SlapFliesAdsStep* bonus = BonusSlap(kit);
    Core(kit);
    Maze(kit);
    auto* after = kit.Step<StepAfterMaze>();
    after->_adsStep = bonus;
    after->ADS_ANIMATION = names::kAfterMaze;
    after->NO_ADS_ANIMATION = names::kAfterMaze;
    auto* last = kit.Step<LastStep>();
    last->_adsStep = bonus;
    last->FINAL_ADS_ANIMATION = names::kFinal;
    last->FINAL_NO_ADS_ANIMATION = names::kFinal;
    last->_soundName = "SFX_Ambalabu";
    last->_goAdsEye = bonus->_goAdsEye;
    return kit.Finish();
}

Playthrough Play() {
    Playthrough p;
    p.TapItem(0).DragTo(names::kHolyWater, names::kBody);                       // 0 purified
    p.TapItem(1).DragTo(names::kCotton, names::kEye);                           // 1 the eye's dirt
    p.TapItem(2).DragTo(names::kEyeDrops, names::kEye);                         // 2 the eye drops
    p.TapItem(3).DragTo(names::kSlapper, names::kCheek);                        // 3 the flies slapped
    p.ChooseAdOffer(names::kAdPanel, true);                                     // 4 the bonus offer:
    p.IfWatched(Playthrough().DragTo(names::kBonusSlapper, names::kForehead));  //   more flies
    p.TapItem(4).DragTo(names::kTweezers, names::kCore);                        // 5 the core, once the intro is over
    p.TapWhenStill(names::kWinner);                                             // 6 the winning runner
    return p;                                                                   // 7, 8 play by themselves
}

}  // namespace

LevelEntry AmbalabuLevel() {
    LevelEntry e;
    e.id = names::kId;
    e.buildTemplate = Build;
    e.thumbnail = MonsterData;
    e.normalAnimation = names::kIdle;
    e.completeAnimation = names::kFinal;
    e.playthrough = Play;
    return e;
}

}  // namespace content
