// The level authoring kit: the hierarchy it builds, the bar buttons it fills in, and the problems
// its Finish reports for level data that would lock a level up.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/kit/LevelKit.h"
#include "content/levels/LevelTable.h"
#include "platform/engine/log.h"
#include "platform/render/sorting_group.h"
#include "platform/ui/image.h"
#include "src/steps/Template/AdsStep.h"

namespace {

using content::LevelKit;
using engine::Vector3;

// A step that names one animation and, optionally, the ad-gated step whose answer it reads.
class NamingStep : public Pelmora::StepController {
public:
    std::string _animationName = "happy";
    engine::Ref<Pelmora::StepController> _adsStep;
    void ListReferences(Pelmora::StepReferences& out) const override {
        out.Animate(_animationName, "_animationName");
        // A null _adsStep is reported only when _readsNothing is false. That lets a fault case
        // name a missing answer step, while an ordinary NamingStep reads no answer at all.
        if (_adsStep || !_readsNothing) out.ReadAnswer(_adsStep.get(), "_adsStep");
    }
    bool _readsNothing = true;
};

// Holds both the idle and NamingStep's default "happy", so an unchanged step passes the animation
// check. Names are matched with their case: "Happy" is not found.
spine::SkeletonDataAsset Data() {
    auto d = std::make_shared<spine::SkeletonData>("kit_monster");
    d->AddAnimation("idle", 1);
    d->AddAnimation("happy", 1);
    return d;
}

class LevelKitTest : public ::testing::Test {
protected:
    // A level that passes every check: the monster, a tool, a target and one tool step.
    NamingStep* BuildGood(LevelKit& kit) {
        kit.Monster(Data(), {0, 2, 0});
        kit.Target("Monster/Mouth", {0, 2, 0});
        kit.Tool("Tools/Brush", {3, -6, 0});
        auto* step = kit.Step<NamingStep>("Brush");
        // The first step has to play the intro, and item index 0 gives it the first bar button.
        // The fault cases start from this valid state and spoil one thing.
        step->_isPlayIntro = true;
        step->_itemIndex = 0;
        return step;
    }
    std::vector<std::string> Problems(const LevelKit& kit) const { return kit.Problems(); }

    // Declared before the world, so it is built first and destroyed last, and captures what the
    // world logs in between.
    engine::LogCapture log;
    engine::World world;
};

TEST_F(LevelKitTest, ALevelReadsLikeTheEditorsHierarchyAndPassesItsChecks) {
    LevelKit kit(world, "Kit");
    NamingStep* step = BuildGood(kit);
    // The two item indexes are crossed on purpose: step 1 takes item 2 and step 2 takes item 1, so
    // button order and step order differ and a mix-up of the two shows.
    kit.Step<NamingStep>()->_itemIndex = 2;
    kit.Step<NamingStep>()->_itemIndex = 1;
    engine::GameObject* root = kit.Finish();

    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list. The other checks of this form rely on the same thing.
    EXPECT_TRUE(kit.Problems().empty()) << kit.Problems().front();
    EXPECT_TRUE(log.Errors().empty());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "KitLevel");
    EXPECT_TRUE(root->isTemplate());
    auto* controller = root->GetComponent<Pelmora::LevelController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->_monsterSpine.get(), kit.Find<spine::SkeletonAnimation>("Monster"));
    EXPECT_EQ(controller->_itemsBar.get(), kit.Find<Pelmora::LevelItemBar>("Canvas/ItemBar"));
    // A background that took raycasts would make every press count as over the UI.
    EXPECT_FALSE(kit.Find("Canvas/Background")->GetComponent<engine::Image>()->raycastTarget);

    // Steps in call order, siblings, named after their type when no name is given.
    ASSERT_EQ(controller->_steps.size(), 3u);
    EXPECT_EQ(controller->_steps[0].get(), step);
    EXPECT_EQ(kit.PathOf(controller->_steps[1]->gameObject()), "Steps/NamingStep");
    EXPECT_EQ(kit.PathOf(controller->_steps[2]->gameObject()), "Steps/NamingStep2");

    // One button per item index, in index order, each knowing the number of its step.
    const auto& buttons = controller->_itemsBar->_selectItemButtons;
    ASSERT_EQ(buttons.size(), 3u);
    // Buttons are sorted by item and store a step number: item 1 belongs to the third step, so
    // buttons[1] holds 2, and item 2 belongs to the second, so buttons[2] holds 1.
    EXPECT_EQ(buttons[0]->_stepIndex, 0);
    EXPECT_EQ(buttons[1]->_stepIndex, 2);
    EXPECT_EQ(buttons[2]->_stepIndex, 1);
    EXPECT_EQ(kit.PathOf(buttons[1]->gameObject()), "Canvas/ItemBar/Item1");

    // The tool: inactive, ready to be dragged, its tip a trigger on a child.
    auto* brush = kit.Find<Pelmora::DraggableItem>("Tools/Brush");
    ASSERT_NE(brush, nullptr);
    EXPECT_FALSE(brush->gameObject().activeSelf());
    EXPECT_EQ(brush->transform().position(), Vector3(3, -6, 0));
    EXPECT_NE(brush->GetComponent<Pelmora::DragHandler>(), nullptr);
    EXPECT_NE(brush->GetComponent<engine::SortingGroup>(), nullptr);
    // The hit point must be the collider on the Tip child, not one on the tool's own object.
    EXPECT_EQ(brush->_hitPoint.get(), kit.Find<engine::Collider2D>("Tools/Brush/Tip"));
    EXPECT_TRUE(brush->_hitPoint->isTrigger);
}

TEST_F(LevelKitTest, AButtonSetThroughTheKitKeepsItsStepIndex) {
    LevelKit kit(world, "Kit");
    BuildGood(kit);
    // Finish would fill in 0, the number of the only step. The value 3 differs from that, so the
    // check can tell a kept index from a filled one.
    kit.BarButton(0)->_stepIndex = 3;
    kit.Finish();
    EXPECT_EQ(kit.ItemBar()->_selectItemButtons[0]->_stepIndex, 3);
}

// Each fault of level data, and the one line Finish reports for it.
struct FaultCase {
    const char* name;
    // Runs after BuildGood and before Finish; it receives the kit and the level's first step.
    std::function<void(LevelKit&, NamingStep&)> spoil;
    // The bare problem text; the log line puts "Level 'Kit': " in front of it.
    std::string problem;
};

// GoogleTest finds this overload by its name and prints the case's name with it, instead of the
// raw bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class LevelKitFaults : public LevelKitTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(LevelKitFaults, FinishReportsTheFaultAsAnErrorLine) {
    LevelKit kit(world, "Kit");
    NamingStep* step = BuildGood(kit);
    GetParam().spoil(kit, *step);
    kit.Finish();
    // Both comparisons are exact, so a case must cause its own problem and no second one. A spoil
    // function that breaks two rules fails here even if the expected line is among them.
    EXPECT_EQ(Problems(kit), std::vector<std::string>{GetParam().problem});
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Level 'Kit': " + GetParam().problem});
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of letters, digits or underscores. Step numbers in the expected texts count from 0: 'Brush'
// is step 0, and a step added by a case is step 1. In MissingPath the failed lookup is itself the
// fault.
INSTANTIATE_TEST_SUITE_P(
    Kit, LevelKitFaults,
    ::testing::Values(
        FaultCase{"NoIntro", [](LevelKit&, NamingStep& s) { s._isPlayIntro = false; },
                  "the first step ('Brush') does not play the intro"},
        FaultCase{"BackgroundTakesPresses",
                  [](LevelKit& k, NamingStep&) { k.Find<engine::Image>("Canvas/Background")->raycastTarget = true; },
                  "the canvas's Background is a raycast target: every press would be over the UI"},
        FaultCase{"ToolStartsActive", [](LevelKit& k, NamingStep&) { k.Find("Tools/Brush")->SetActive(true); },
                  "tool 'Tools/Brush' starts active"},
        FaultCase{"ToolWithoutHandler",
                  [](LevelKit& k, NamingStep&) {
                      // Built by hand because kit.Tool adds a DragHandler. The object is inactive
                      // and has its collider, sorting group and child hit point, which leaves the
                      // handler as the one thing to report.
                      engine::GameObject* go = k.Object("Tools/Comb", {}, false);
                      go->AddComponent<engine::BoxCollider2D>();
                      go->AddComponent<engine::SortingGroup>();
                      auto* item = go->AddComponent<Pelmora::DraggableItem>();
                      item->_hitPoint = k.Target("Tools/Comb/Teeth", {}, {0.2f, 0.2f});
                  },
                  "tool 'Tools/Comb' has no DragHandler"},
        FaultCase{"ToolWithoutTip",
                  [](LevelKit& k, NamingStep&) { k.Find<Pelmora::DraggableItem>("Tools/Brush")->_hitPoint = nullptr; },
                  "tool 'Tools/Brush' has no hit point on a child"},
        FaultCase{"StepsNotSiblings",
                  [](LevelKit& k, NamingStep&) {
                      // Added to the controller's list directly, because kit.Step would place it
                      // under "Steps" beside the others.
                      engine::GameObject* go = k.Object("Elsewhere/Late");
                      k.controller()->_steps.emplace_back(go->AddComponent<NamingStep>());
                  },
                  "step 1 ('Late') is not a sibling of the steps before it"},
        FaultCase{"AnswerOfAStepNotAdGated",
                  [](LevelKit& k, NamingStep& s) { k.Step<NamingStep>("Later")->_adsStep = &s; },
                  "step 1 ('Later') reads the answer of 'Brush' (_adsStep), which is no earlier ad-gated step"},
        FaultCase{"AnswerOfNoStep", [](LevelKit&, NamingStep& s) { s._readsNothing = false; },
                  "step 0 ('Brush') reads the answer of (none) (_adsStep), which is no earlier ad-gated step"},
        FaultCase{"UnknownAnimation", [](LevelKit&, NamingStep& s) { s._animationName = "Happy"; },
                  "step 0 ('Brush') plays \"Happy\" (_animationName), which the monster does not have"},
        FaultCase{"MissingPath", [](LevelKit& k, NamingStep&) { k.Find("Tools/Sponge"); }, "there is no 'Tools/Sponge'"},
        FaultCase{"PathMadeTwice", [](LevelKit& k, NamingStep&) { k.Tool("Tools/Brush", {0, 0, 0}); },
                  "'Tools/Brush' is made twice"},
        FaultCase{"ButtonOfNoStep", [](LevelKit& k, NamingStep&) { k.BarButton(1); },
                  "bar button 1 belongs to no step"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

TEST_F(LevelKitTest, AToolOnATrayThatStartsInactiveCountsAsInactive) {
    LevelKit kit(world, "Kit");
    BuildGood(kit);
    engine::GameObject* tray = kit.Tray("Trays/Steel", {0, 0, 0});
    // The tool's own flag is on, but its tray is switched off below, so it is not active in the
    // hierarchy. That is the state the check goes by.
    kit.Tool("Trays/Steel/Pupil", {0, 0, 0})->gameObject().SetActive(true);
    tray->SetActive(false);
    kit.Finish();
    EXPECT_TRUE(kit.Problems().empty()) << kit.Problems().front();

    // The counterpart: the same active tool on a tray left on is reported, which shows that the
    // tray made the first level pass.
    LevelKit inView(world, "Kit2");
    BuildGood(inView);
    inView.Tray("Trays/Steel", {0, 0, 0});
    inView.Tool("Trays/Steel/Pupil", {0, 0, 0})->gameObject().SetActive(true);
    inView.Finish();
    EXPECT_EQ(inView.Problems(), std::vector<std::string>{"tool 'Trays/Steel/Pupil' starts active"});
}

TEST_F(LevelKitTest, AnAnimationOnAnotherSkeletonIsLookedUpInThatSkeletonsData) {
    LevelKit kit(world, "Kit");
    BuildGood(kit);
    engine::GameObject* bowl = kit.Object("Bowl");
    // This object's name, "Bowl", is what the problem text quotes, not the data's name "bowl".
    auto* bowlSpine = bowl->AddComponent<spine::SkeletonAnimation>();
    auto data = std::make_shared<spine::SkeletonData>("bowl");
    data->AddAnimation("cream_1", 1);
    bowlSpine->skeletonDataAsset = data;
    class BowlStep : public Pelmora::StepController {
    public:
        const spine::SkeletonAnimation* bowl = nullptr;
        void ListReferences(Pelmora::StepReferences& out) const override {
            // The third argument picks the skeleton to search. "cream_1" exists only in the bowl's
            // data and passes; "idle" exists only in the monster's and is reported, so a search in
            // the wrong data would fail the test either way.
            out.Animate("cream_1", "cream", bowl);
            out.Animate("idle", "_idle", bowl);
            out.Animate("", "_unset", bowl);  // no name: nothing to look up
        }
    };
    kit.Step<BowlStep>()->bowl = bowlSpine;
    kit.Finish();
    EXPECT_EQ(Problems(kit), std::vector<std::string>{"step 1 ('BowlStep') plays \"idle\" (_idle), which 'Bowl' does not have"});
}

TEST(ShippedLevels, EveryShippedLevelBuildsWithoutAProblem) {
    for (const content::LevelEntry& entry : content::ShippedLevels()) {
        // A new log and world for each level keep one level's errors and objects out of the next
        // one's checks.
        engine::LogCapture log;
        engine::World world;
        // An entry without a builder ends the whole test here, before the empty function could be
        // called; the EXPECT checks below let the loop go on to the remaining levels.
        ASSERT_TRUE(entry.buildTemplate) << entry.id;
        EXPECT_NE(entry.buildTemplate(world), nullptr) << entry.id;
        EXPECT_TRUE(log.Errors().empty()) << entry.id << ": " << log.Errors().front();
    }
}

}  // namespace
