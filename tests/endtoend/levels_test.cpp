// Every level of the table played from boot to its win popup under each of the four advertisement
// scripts, with its bonus offers watched and, in a second run, declined. The shipped levels come
// from content::ShippedLevels(), so a level joins the matrix by its row there; the suite's own test
// levels run beside them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "content/playthrough/AdScripts.h"
#include "platform/storage/json.h"
#include "src/shell/Data/UserSaveData.h"
#include "tests/endtoend/EndToEndWorld.h"
#include "tests/endtoend/OfferTestLevel.h"

namespace {

using namespace e2e;
using content::AdScript;
using Choice = content::PlaythroughRunner::OfferChoice;

// One run: a row of a level table, booted with that table, under a script, answering its offers so.
struct LevelRun {
    std::string name;  // "<level>_<script>_<choice>"
    std::vector<content::LevelEntry> table;
    size_t row = 0;
    AdScript script = AdScript::Healthy;
    Choice choice = Choice::AsWritten;
    int offers = 0;  // the offers its playthrough chooses on
};

void PrintTo(const LevelRun& run, std::ostream* os) { *os << run.name; }

int OffersOf(const content::LevelEntry& level) {
    if (!level.playthrough) return 0;
    const content::Playthrough p = level.playthrough();
    return static_cast<int>(std::count_if(p.gestures.begin(), p.gestures.end(), [](const content::Gesture& g) {
        return g.kind == content::Gesture::Kind::ChooseAdOffer;
    }));
}

// Each row of the table under every script; a level with offers twice per script, watched and
// declined, a level without once, as written.
std::vector<LevelRun> RunsOf(const std::vector<content::LevelEntry>& table, size_t rows) {
    std::vector<LevelRun> runs;
    for (size_t row = 0; row < rows && row < table.size(); ++row) {
        const int offers = OffersOf(table[row]);
        const std::vector<Choice> choices =
            offers > 0 ? std::vector<Choice>{Choice::Watch, Choice::Decline} : std::vector<Choice>{Choice::AsWritten};
        for (AdScript script : content::AllAdScripts())
            for (Choice choice : choices) {
                const char* answer = choice == Choice::Watch ? "watched" : choice == Choice::Decline ? "declined" : "asWritten";
                runs.push_back({table[row].id + "_" + content::AdScriptName(script) + "_" + answer, table, row, script,
                                choice, offers});
            }
    }
    return runs;
}

std::vector<LevelRun> ShippedRuns() { return RunsOf(content::ShippedLevels(), content::ShippedLevels().size()); }

// The suite's test levels: the road test level from a fresh save, the offer level as a second row
// reached by winning the first, each with a next level to unlock.
std::vector<LevelRun> TestLevelRuns() {
    return RunsOf({roadtest::Entry(), offertest::Entry(), roadtest::Entry("RoadTest2")}, 2);
}

class EveryLevel : public EndToEnd, public ::testing::WithParamInterface<LevelRun> {
protected:
    // The saved progress of a player who has won every level before `row` (none for the first).
    void ReachRow(const std::vector<content::LevelEntry>& table, size_t row) {
        if (row == 0) return;
        UserSaveData record;
        record.IsVibrationOn = record.IsMusicOn = record.IsSoundOn = true;
        for (size_t i = 0; i <= row; ++i) record.UnlockedLevel.push_back(table[i].id);
        for (size_t i = 0; i < row; ++i) record.CompletedLevels.push_back(table[i].id);
        world().System<engine::PrefsStore>().Set("UserData", engine::Base64::Encode(engine::JsonUtility::ToJson(record)));
    }
};

TEST_P(EveryLevel, IsWonFromBootWithItsCompletionSavedAndTheNextLevelUnlocked) {
    const LevelRun& p = GetParam();
    const content::LevelEntry& level = p.table[p.row];
    ASSERT_TRUE(level.playthrough) << "Level '" << level.id << "' ships no playthrough";
    ReachRow(p.table, p.row);
    content::ApplyAdScript(world(), p.script);
    Boot(p.table);
    run.offers = p.choice;

    ASSERT_TRUE(run.WaitForHome());
    auto r = run.TapLevelTile(level.id);
    ASSERT_TRUE(r) << r.error;
    r = run.PlayLevel(level.id, level.playthrough());
    ASSERT_TRUE(r) << r.error;

    std::optional<UserSaveData> saved = engine::JsonUtility::FromJson<UserSaveData>(SavedRecord());
    ASSERT_TRUE(saved);
    EXPECT_THAT(saved->CompletedLevels, ::testing::Contains(level.id));
    if (p.row + 1 < p.table.size()) {
        EXPECT_THAT(saved->UnlockedLevel, ::testing::Contains(p.table[p.row + 1].id));
    }

    // A healthy network rewards every offer watched; with no fill or failing shows none does, and
    // the player declines each instead. (A slow network rewards as its loads allow.)
    if (p.choice != Choice::Watch || p.script == AdScript::Healthy) {
        EXPECT_EQ(run.offersDeclinedForNoReward(), 0);
    } else if (p.script == AdScript::NoFill || p.script == AdScript::FailShow) {
        EXPECT_EQ(run.offersDeclinedForNoReward(), p.offers);
    }
}

std::string RunName(const ::testing::TestParamInfo<LevelRun>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(TestLevels, EveryLevel, ::testing::ValuesIn(TestLevelRuns()), RunName);
// Empty until the first level ships its row.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryLevel, ::testing::ValuesIn(ShippedRuns()), RunName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryLevel);

}  // namespace
