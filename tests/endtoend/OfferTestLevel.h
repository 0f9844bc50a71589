#pragma once
// A small level with one bonus offer, for the end-to-end runs that watch and decline offers:
//   step 0  DropOnTargetStep   plays the bar's intro; button 0 arms the brush; the drop on the
//                              monster's mouth completes it
//   step 1  AskForAdsStep      the level's ad panel offers the bonus; the answer is recorded
//   step 2  SuccessStepFxStep  success particles and SFX_Success_Step, completes 2 s later
#include <string>

#include "content/kit/LevelKit.h"
#include "src/steps/Common/LevelAdsPanel.h"
#include "src/steps/Template/AskForAdsStep.h"
#include "tests/endtoend/RoadTestLevel.h"

namespace offertest {

inline const std::string kLevelId = "OfferTest";
inline const std::string kPanel = "Canvas/AdPanel";

inline engine::GameObject* BuildTemplate(engine::World& world) {
    namespace names = roadtest::names;
    content::LevelKit kit(world, kLevelId);
    kit.Monster(roadtest::MonsterData(), {0, 2, 0}, names::kIdle);
    auto* mouth = kit.Target(names::kMouth, {0, 2, 0});
    auto* brush = kit.Tool(names::kBrush, {3, -6, 0});
    brush->_isPlayDisappearAnimation = false;

    auto* brushStep = kit.Step<roadtest::DropOnTargetStep>("BrushStep");  // bar 0, intro
    brushStep->_isPlayIntro = true;
    brushStep->_itemIndex = 0;
    brushStep->_tool = brush;
    brushStep->_target = mouth;

    kit.Step<Pelmora::AskForAdsStep>("OfferStep")->_adsPanel = kit.AdPanel();
    kit.Step<Pelmora::SuccessStepFxStep>("SuccessStep")->_successFx = kit.SuccessFx();
    return kit.Finish();
}

inline content::Playthrough Playthrough() {
    content::Playthrough p;
    p.TapItem(0).DragTo(roadtest::names::kBrush, roadtest::names::kMouth);  // step 0
    p.ChooseAdOffer(kPanel, true);                                          // step 1
    return p;
}

inline content::LevelEntry Entry(const std::string& id = kLevelId) {
    content::LevelEntry e = roadtest::Entry(id);
    e.buildTemplate = [](engine::World& w) { return BuildTemplate(w); };
    e.playthrough = [] { return Playthrough(); };
    return e;
}

}  // namespace offertest
