// BabyShark: a shark monster cleaned of blood, its sharp teeth ground down, patched up and its
// scars burnt off, before a maze and its final song. Steps:
//   0 ClearBloodStep                  (bar 0, intro) the towel over the blood
//   1 DragThenAnimateStepStopKeySound (bar 1) the grinder held on the teeth for 3 s in all
//   2 DragThenAnimateStep             (bar 2) a plaster on the fin
//   3 RemoveScarsStep                 (bar 3) the laser over the scars
//   4 RemoveScarsStepAds              the bonus: a last scar behind a rewarded advertisement
//   5 MazeStep                        three runners, the shark's friend wins
//   6 StepAfterMaze                   "step12"
//   7 LastStep                        "final" with SFX_Babyshark for 5 s
#include "content/levels/BabyShark/BabySharkLevel.h"

#include "content/kit/Cues.h"
#include "content/kit/Hints.h"
#include "content/kit/LevelKit.h"
#include "content/kit/MazeRunner.h"
#include "content/kit/PathHint.h"
#include "content/kit/Picture.h"
#include "content/kit/ScratchLayer.h"
#include "platform/render/sprite_renderer.h"
#include "src/levels/BabyShark/LastStep/LastStep.h"
#include "src/levels/BabyShark/StepAfterMaze.h"
#include "src/levels/BabyShark/Step_1/ClearBloodStep.h"
#include "src/levels/BabyShark/Step_2/DragThenAnimateStepStopKeySound.h"
#include "src/levels/BabyShark/Step_2/Grinder.h"
#include "src/levels/BabyShark/Step_5/MachineLaserScar.h"
#include "src/levels/BabyShark/Step_5/ProgressFxListener.h"
#include "src/levels/BabyShark/Step_5/RemoveScarsStep.h"
#include "src/levels/BabyShark/Steps/RemoveScarsStepAds.h"
#include "src/steps/Template/DragThenAnimateStep.h"
#include "src/steps/Template/MazeStep.h"

namespace content {

namespace {

using namespace Pelmora::BabyShark;
using engine::Vector2;
using engine::Vector3;

namespace names {
constexpr auto kId = "BabyShark";
// The slash paths name scene objects, and Play() looks them up by the same text.
// BuildScratchLayer() is given just the last part, so "Blood1" under the monster must stay in step
// with "Monster/Blood1" here.
constexpr auto kBlood1 = "Monster/Blood1";
constexpr auto kBlood2 = "Monster/Blood2";
constexpr auto kMouth = "Monster/Mouth";
constexpr auto kSharpTeeth = "Monster/SharpTeeth";
constexpr auto kGrindFx = "Monster/GrindFx";
constexpr auto kFin = "Monster/Fin";
constexpr auto kScar1 = "Monster/Scar1";
constexpr auto kScar2 = "Monster/Scar2";
constexpr auto kBonusScar = "Monster/BonusScar";
constexpr auto kTowel = "Tools/Towel";
constexpr auto kGrinder = "Tools/Grinder";
constexpr auto kPlaster = "Tools/Plaster";
constexpr auto kLaser = "Tools/Laser";
constexpr auto kBonusLaser = "Tools/BonusLaser";
constexpr auto kMaze = "Steps/Maze";
constexpr auto kWinner = "Steps/Maze/TungTungSahur";
constexpr auto kAdPanel = "Canvas/AdPanel";
// The monster's animations that the level's data chooses, and their events.
constexpr auto kIdle = "idle";
// These clips reach the steps as data, whereas the grinding and first laser clips take their names
// from constants in the step classes. The skeleton and the step setup both read the name from
// here, so a change reaches both.
constexpr auto kPlastered = "step6";
constexpr auto kPlasterIdle = "idle3";
constexpr auto kBonusLasering = "step11";
constexpr auto kBonusDone = "step11_done";
constexpr auto kBonusIdle = "idle6";
constexpr auto kAfterMaze = "step12";
constexpr auto kFinal = "final";
// Fired by two clips, the plaster's and the one after the maze. Plaster() ties its glue sound and
// its vibration to it.
constexpr auto kSoundEvent = "sound";
constexpr auto kRun = "run";
}  // namespace names

// Resting places for the tools, mirrored about the centre at one height. The towel, the plaster
// and the first laser use the right one, the grinder and the bonus laser the left.
const Vector3 kRightHome{3.5f, -5.5f};
const Vector3 kLeftHome{-3.5f, -5.5f};

// The clip list is made at the first call and kept in a static, so the thumbnail and the level do
// not build it twice. Each clip has a length in seconds, and some have named events at a time
// within it. A clip that a step asks for has to be added here under the exact name the step uses.
spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        using namespace names;
        using Grind = step_2::DragThenAnimateStepStopKeySound;
        using Laser = Step_5::RemoveScarsStep;
        auto d = std::make_shared<spine::SkeletonData>("baby_shark");
        d->AddBone("root");
        d->AddAnimation(kIdle, 2.0f);
        d->AddAnimation(Grind::kGrindingAnimation, 1.0f);
        d->AddAnimation(Grind::kStopIdleAnimation, 2.0f);
        // The event has to fall inside the clip: it fires at 0.6 s of 1.5 s, which leaves 0.9 s to
        // play after it.
        d->AddAnimation(Grind::kDoneAnimation, 1.5f).AddEvent(0.6f, Grind::kTeethGoneEvent);
        d->AddAnimation(Grind::kDoneIdleAnimation, 2.0f);
        d->AddAnimation(kPlastered, 1.5f).AddEvent(0.5f, kSoundEvent);
        d->AddAnimation(kPlasterIdle, 2.0f);
        d->AddAnimation(Laser::kLaserAnimation, 1.0f);
        d->AddAnimation(Laser::kIdleAnimation, 2.0f);
        d->AddAnimation(Laser::kDoneAnimation, 1.2f);
        d->AddAnimation(kBonusLasering, 1.0f);
        d->AddAnimation(kBonusDone, 1.2f);
        d->AddAnimation(kBonusIdle, 2.0f);
        // The same event fires twice in one pass, at 0.8 s and 1.6 s, with 0.9 s left before the
        // clip ends at 2.5 s.
        d->AddAnimation(kAfterMaze, 2.5f).AddEvent(0.8f, kSoundEvent).AddEvent(1.6f, kSoundEvent);
        d->AddAnimation(kFinal, 2.0f);
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

// All three runners take this one skeleton, made at the first call. The clip name passed here is
// also passed to each MazeRunner(), and the two must agree for the run to be found.
spine::SkeletonDataAsset RunnerData() {
    static spine::SkeletonDataAsset data = MazeRunnerData("baby_shark_runner", names::kRun);
    return data;
}

// Swaps each layer object for the ScratchHandler on it and keeps the order. The result of the
// lookup goes straight into the list, so pass objects that carry the component, such as those from
// BuildScratchLayer().
std::vector<engine::Ref<Pelmora::ScratchHandler>> Layers(const std::vector<engine::GameObject*>& layers) {
    std::vector<engine::Ref<Pelmora::ScratchHandler>> out;
    for (engine::GameObject* layer : layers) out.emplace_back(layer->GetComponent<Pelmora::ScratchHandler>());
    return out;
}

// A hand from the tool over each layer.
engine::GameObject* RubHint(LevelKit& kit, const std::string& path, Pelmora::DraggableItem& tool,
                            const std::vector<engine::GameObject*>& layers) {
    // The tool goes in first so that the path begins where the player has to pick it up. With one
    // layer, as for the bonus scar, this gives two waypoints: the tool, then the scar.
    std::vector<engine::Transform*> waypoints{&tool.transform()};
    for (engine::GameObject* layer : layers) waypoints.push_back(&layer->transform());
    return PathHint(kit, path, waypoints);
}

// Builds two scratch layers as children of the monster and hands their handlers to the step
// together with the towel. The layers have to exist before Layers() can read the handlers from
// them.
void ClearBlood(LevelKit& kit) {
    engine::Transform& monster = kit.monster()->transform();
    engine::GameObject* blood1 = BuildScratchLayer(kit.world(), monster, "Blood1", {-1.0f, 2.2f, 0}, {0.9f, 0.7f});
    engine::GameObject* blood2 = BuildScratchLayer(kit.world(), monster, "Blood2", {1.1f, 0.2f, 0}, {0.8f, 0.6f});
    auto* step = kit.Step<Step1::ClearBloodStep>();
    step->_isPlayIntro = true;
    // The place on the item bar. Play() taps the same number before it uses the tool, so a change
    // here needs a change there.
    step->_itemIndex = 0;
    step->_towel = kit.Tool(names::kTowel, kRightHome);
    step->_listBloods = Layers({blood1, blood2});
    // The step has no hints of its own: the towel's arrival is hint enough.
}

// Makes the mouth target, the teeth and the grinder with its moving parts first, then the step
// that ties them together, because the step and its hint refer to objects that must already exist.
void GrindTeeth(LevelKit& kit) {
    engine::GameObject* mouth = &kit.Target(names::kMouth, {0, 1.2f, 0}, {2.0f, 0.6f})->gameObject();
    // The parent of the two tooth pictures, made before them and found again by its path for
    // _teeth below. The pictures sit 0.3 above and below its centre of 1.2, at 1.5 and 0.9.
    kit.Object(names::kSharpTeeth, {0, 1.2f, 0});
    auto* grinder = kit.Tool<Step2::Grinder>(names::kGrinder, kLeftHome);
    grinder->_isPlayDisappearAnimation = false;  // switched off once, sent home by the step
    // A child of the tool, placed on the same home position, so the picture moves along when the
    // grinder is dragged.
    engine::SpriteRenderer* picture = Picture(kit, std::string(names::kGrinder) + "/Picture", kLeftHome, "grinder_1");
    auto* flipbook = picture->gameObject().AddComponent<Pelmora::FrameByFrameAnimator>();
    flipbook->_spriteRenderer = picture;
    flipbook->_frames = {engine::Sprite("grinder_1"), engine::Sprite("grinder_2"), engine::Sprite("grinder_3")};
    // Does not run by itself, so the grinder rests on a still picture until something starts it.
    // One pass over the three frames at 20 a second takes 0.15 s.
    flipbook->_isAutoStart = false;
    flipbook->_fps = 20;
    grinder->_byFrameAnimator = flipbook;
    // The sparks start hidden. They sit 0.6 above the grinder's home, so at a height of -4.9.
    grinder->_grinderOn = Picture(kit, std::string(names::kGrinder) + "/On", kLeftHome + Vector3{0, 0.6f}, "sparks", false)
                              ->gameObject();

    auto* step = kit.Step<step_2::DragThenAnimateStepStopKeySound>("GrindTeeth");
    step->_itemIndex = 1;
    step->_draggableItem = grinder;
    // The hint's hand ends at this same mouth object, so what the player is shown and what the
    // step tests cannot drift apart.
    step->_target = mouth->GetComponent<engine::Collider2D>();
    step->_tutorialObjects = {DragHint(kit, "Hints/Grinder", *grinder, mouth->transform())};
    step->_sharpToothTop = Picture(kit, std::string(names::kSharpTeeth) + "/Top", {0, 1.5f, 0}, "sharp_top");
    step->_sharpToothBottom = Picture(kit, std::string(names::kSharpTeeth) + "/Bottom", {0, 0.9f, 0}, "sharp_bottom");
    step->_teeth = kit.Find(names::kSharpTeeth);
    // Created switched off, unlike the two tooth pictures, so no grinding effect shows before the
    // work begins.
    step->_fxTeeth = Picture(kit, names::kGrindFx, {0, 1.2f, 0}, "grind_fx", false)->gameObject();
}

// The fin's collider is both the drop target and the end of the hint. The step gets two clips: one
// for the plaster going on and one to rest on afterwards.
void Plaster(LevelKit& kit) {
    engine::GameObject* fin = &kit.Target(names::kFin, {-1.8f, 3.0f, 0}, {0.9f, 0.7f})->gameObject();
    auto* plaster = kit.Tool(names::kPlaster, kRightHome);
    auto* step = kit.Step<Pelmora::DragThenAnimateStep>("Plaster");
    step->_itemIndex = 2;
    step->_animationName = names::kPlastered;
    step->_idleAnimationName = names::kPlasterIdle;
    step->_draggableItem = plaster;
    step->_target = fin->GetComponent<engine::Collider2D>();
    step->_tutorialObjects = {DragHint(kit, "Hints/Plaster", *plaster, fin->transform())};
    // Sound and vibration hang on an event in the clip and not on a delay of their own, so both
    // come 0.5 s into "step6" and follow if the event is moved in MonsterData().
    step->_soundDatas = {EventSound(names::kSoundEvent, "SFX_Glue")};
    step->_vibrateDatas = {EventVibration(names::kSoundEvent)};
}

// Like ClearBlood(), but each scar also gets a ProgressFxListener. That is added to the layer
// object itself, next to its ScratchHandler, before the step receives the handlers.
void Scars(LevelKit& kit) {
    engine::Transform& monster = kit.monster()->transform();
    engine::GameObject* scar1 = BuildScratchLayer(kit.world(), monster, "Scar1", {0.8f, 2.8f, 0}, {0.5f, 0.8f});
    engine::GameObject* scar2 = BuildScratchLayer(kit.world(), monster, "Scar2", {-0.9f, 0.4f, 0}, {0.5f, 0.8f});
    for (engine::GameObject* scar : {scar1, scar2}) scar->AddComponent<Pelmora::ProgressFxListener>();
    auto* step = kit.Step<Step_5::RemoveScarsStep>();
    step->_itemIndex = 3;
    step->_machineLaserScar = kit.Tool<Step_5::MachineLaserScar>(names::kLaser, kRightHome);
    step->_listScars = Layers({scar1, scar2});
}

// Builds the optional step and returns it, because the two steps after the maze are given a
// pointer to it. It uses one scar, where Scars() uses two, and its clip names are passed in as
// data.
Pelmora::AdsStep* BonusScar(LevelKit& kit) {
    engine::GameObject* scar = BuildScratchLayer(kit.world(), kit.monster()->transform(), "BonusScar", {0, -1.2f, 0}, {0.8f, 0.5f});
    scar->AddComponent<Pelmora::ProgressFxListener>();
    // A tool of its own: the first laser is switched off for good by its step.
    auto* laser = kit.Tool<Step_5::MachineLaserScar>(names::kBonusLaser, kLeftHome);
    laser->_isPlayDisappearAnimation = false;  // the step slides it out itself
    auto* step = kit.Step<Steps::RemoveScarsStep::RemoveScarsStepAds>();
    step->_adsPanel = kit.AdPanel();
    step->_machine = laser;
    step->_handleScar = Layers({scar});
    step->_scratchingAnimation = names::kBonusLasering;
    step->_doneAnimation = names::kBonusDone;
    step->_idleAnimation = names::kBonusIdle;
    // The path runs from this laser to the one bonus scar, so both must be made before this line.
    step->_tutorialObjects = {RubHint(kit, "Hints/BonusLaser", *laser, {scar})};
    return step;
}

// Places the board, then hangs the runners and the tap hint under it by their "Steps/Maze/..."
// paths. The board is moved first because moving a parent later would carry its children along.
void Maze(LevelKit& kit) {
    auto* maze = kit.Step<Pelmora::MazeStep>("Maze");  // the step's object is the board
    maze->transform().set_position({0, -2.5f, 0});
    // Out of sight until its turn: it comes on when its step starts, and goes once it has left.
    maze->gameObject().SetActive(false);
    maze->_isActiveWhenStart = true;
    maze->_isDisableWhenComplete = true;
    const std::string board = names::kMaze;
    // One unit is marked as the winner, the one at names::kWinner, which is also the runner that
    // Play() taps. Each runner has three waypoints of its own, and they begin straight above its
    // starting place, for example from (2.5, -4.5) to (2.5, -2.5).
    maze->_mazeUnits = {
        MazeRunner(kit, board + "/Patapim", {-2.5f, -4.5f, 0}, false, "SFX_Voice_Patapim", names::kRun, RunnerData(),
                   {{-2.5f, -2.5f, 0}, {-1.5f, -1.5f, 0}, {-2.5f, -0.5f, 0}}),
        MazeRunner(kit, board + "/Chimpazini", {0, -4.5f, 0}, false, "SFX_Voice_Chimpanzini", names::kRun, RunnerData(),
                   {{0, -3.0f, 0}, {1.2f, -2.0f, 0}, {2.0f, -2.5f, 0}}),
        MazeRunner(kit, names::kWinner, {2.5f, -4.5f, 0}, true, "SFX_Voice_TungTungSahur", names::kRun, RunnerData(),
                   {{2.5f, -2.5f, 0}, {1.0f, -1.5f, 0}, {0, -0.5f, 0}}),
    };
    // The same position as the winner's start, so the hint points at the right runner. Move the
    // two together.
    maze->_tutorialObject = TapHint(kit, board + "/Hint", {2.5f, -4.5f, 0});
}

// Makes the monster first, since the scratch layers are attached to it, and then the steps in the
// order they are played. The steps find their objects through pointers set here, and Finish()
// comes last, once everything is in place.
engine::GameObject* Build(engine::World& world) {
    LevelKit kit(world, names::kId);
    kit.Monster(MonsterData(), {0, 0, 0}, names::kIdle);
    ClearBlood(kit);
    GrindTeeth(kit);
    Plaster(kit);
    Scars(kit);
    // Kept for the two closing steps, which both take it as their _adsStep.
    Pelmora::AdsStep* bonus = BonusScar(kit);
    Maze(kit);
    auto* after = kit.Step<StepAfterMaze>();
    after->_adsStep = bonus;
    // Both branches get the same clip, so the shark moves alike whether or not the bonus was
    // watched. The last step below does the same with "final".
    after->ADS_ANIMATION = names::kAfterMaze;
    after->NO_ADS_ANIMATION = names::kAfterMaze;
    auto* last = kit.Step<LastStep::LastStep>();
    last->_adsStep = bonus;
    last->FINAL_ADS_ANIMATION = names::kFinal;
    last->FINAL_NO_ADS_ANIMATION = names::kFinal;
    last->_soundName = "SFX_Babyshark";
    return kit.Finish();
}

// Back and forth across the teeth, for longer than the grinding takes.
std::vector<Vector2> AcrossTheTeeth() {
    // Offsets from the middle of the mouth, as Play() sweeps over that target. Even turns give
    // -0.5 and odd ones 0.5, so 24 points make 23 strokes of length 1.0, well within the 2.0 given
    // as the mouth's width.
    std::vector<Vector2> path;
    for (int i = 0; i < 24; ++i) path.push_back({i % 2 ? 0.5f : -0.5f, 0});
    return path;
}

// Lists the player's moves that carry the level from start to end, one line for each step that
// needs input. Items are tapped by their _itemIndex and objects are named by their paths, so this
// has to follow any change in the builders.
Playthrough Play() {
    Playthrough p;
    p.TapItem(0).Scratch(names::kTowel, {names::kBlood1, names::kBlood2});           // 0 the blood
    p.TapItem(1).Sweep(names::kGrinder, names::kMouth, AcrossTheTeeth());             // 1 the teeth ground
    p.TapItem(2).DragTo(names::kPlaster, names::kFin);                               // 2 the plaster
    p.TapItem(3).Scratch(names::kLaser, {names::kScar1, names::kScar2});             // 3 the scars
    // Takes the offer. The moves in IfWatched() form a playthrough of their own, kept apart
    // because the bonus laser and scar matter only when the bonus is played.
    p.ChooseAdOffer(names::kAdPanel, true);                                          // 4 the bonus offer:
    p.IfWatched(Playthrough().Scratch(names::kBonusLaser, {names::kBonusScar}));     //   the last scar
    p.TapWhenStill(names::kWinner);                                                  // 5 the winning runner
    return p;                                                                        // 6, 7 play by themselves
}

}  // namespace

// Fills in the level's record. Build, MonsterData and Play are stored as functions and not called
// here, so asking for the entry creates no scene. The two animation names must be clips of the
// thumbnail's skeleton, as "idle" and "final" are.
LevelEntry BabySharkLevel() {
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
