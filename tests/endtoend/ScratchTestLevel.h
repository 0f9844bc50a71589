#pragma once
// A small level with one scratching step, for the end-to-end suite:
//   step 0  ScratchingStep     plays the bar's intro; button 0 arms the sponge; the player wipes the
//                              mud off the monster's left cheek (erase) and paints its right cheek
//                              (restore), with "scrub" while held and "idle" after each drop
//   step 1  SuccessStepFxStep  success particles and SFX_Success_Step, completes 2 s later
// The monster sits at world (0, 2); the sponge waits at (3, -6).
#include <string>

#include "content/kit/LevelKit.h"
#include "content/kit/ScratchLayer.h"
#include "content/levels/LevelTable.h"
#include "src/steps/Bases/SuccessStepFxStep.h"
#include "src/steps/Scratch/ScratchingStep.h"

namespace scratchtest {

inline const std::string kLevelId = "ScratchTest";

namespace names {
constexpr auto kMud = "Mud";
constexpr auto kPaint = "Paint";
constexpr auto kMudPath = "Monster/Mud";
constexpr auto kPaintPath = "Monster/Paint";
constexpr auto kSponge = "Tools/Sponge";
constexpr auto kIdle = "idle";
constexpr auto kScrub = "scrub";
}  // namespace names

inline spine::SkeletonDataAsset MonsterData() {
    static spine::SkeletonDataAsset data = [] {
        auto d = std::make_shared<spine::SkeletonData>("scratchtest_monster");
        d->AddBone("root");
        d->AddAnimation(names::kIdle, 2.0f);
        d->AddAnimation(names::kScrub, 0.8f).AddEvent(0.4f, "rub");
        return spine::SkeletonDataAsset(d);
    }();
    return data;
}

// mudThreshold: the erase layer's clean threshold (above 1 it can never be clean).
inline engine::GameObject* BuildTemplate(engine::World& world, float mudThreshold = 0.99f) {
    content::LevelKit kit(world, kLevelId);
    spine::SkeletonAnimation* monster = kit.Monster(MonsterData(), {0, 2, 0}, names::kIdle);
    engine::GameObject* mud = content::BuildScratchLayer(world, monster->transform(), names::kMud, {-1.2f, 0, 0},
                                                         {1.6f, 1.2f}, scratch::ScratchMode::Erase, mudThreshold);
    engine::GameObject* paint = content::BuildScratchLayer(world, monster->transform(), names::kPaint, {1.2f, 0, 0},
                                                           {1.6f, 1.2f}, scratch::ScratchMode::Restore);
    auto* sponge = kit.Tool(names::kSponge, {3, -6, 0});

    auto* scrub = kit.Step<Pelmora::ScratchingStep>("ScrubStep");  // bar 0, intro
    scrub->_isPlayIntro = true;
    scrub->_itemIndex = 0;
    scrub->_draggableItem = sponge;
    scrub->_scratchingAnimation = names::kScrub;
    scrub->_idleAnimation = names::kIdle;
    scrub->_scratchHandlers = {mud->GetComponent<Pelmora::ScratchHandler>(), paint->GetComponent<Pelmora::ScratchHandler>()};

    kit.Step<Pelmora::SuccessStepFxStep>("SuccessStep")->_successFx = kit.SuccessFx();
    return kit.Finish();
}

inline content::Playthrough Playthrough() {
    content::Playthrough p;
    p.TapItem(0).Scratch(names::kSponge, {names::kMudPath, names::kPaintPath});  // step 0
    return p;
}

inline content::LevelEntry Entry(float mudThreshold = 0.99f) {
    content::LevelEntry e;
    e.id = kLevelId;
    e.buildTemplate = [mudThreshold](engine::World& w) { return BuildTemplate(w, mudThreshold); };
    e.thumbnail = [] { return MonsterData(); };
    e.normalAnimation = names::kIdle;
    e.completeAnimation = names::kIdle;
    e.playthrough = [] { return Playthrough(); };
    return e;
}

}  // namespace scratchtest
