// WeightedList: draws by weight through the alias table, bad weights, refused changes, overflow, text.
#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/framework/Helper/WeightedList.h"

namespace {

using Framework::WeightedList;
using Framework::WeightedListItem;
using Mode = Framework::WeightErrorHandlingType;

// Records how many numbers each draw asks for; answers from a script, then from a seeded generator.
struct CountingRandom : Framework::IWeightedRandom {
    // Taken from the front, one answer per call. They are returned without a check against n, so a
    // test has to script numbers in the range 0 to n - 1.
    std::deque<int64_t> script;
    // Records every request, scripted or not, so its size is the count of numbers drawn and each
    // entry is the range that was asked for.
    std::vector<int64_t> asked;
    // The fixed seed repeats the same sequence on each run, which keeps the statistical test below
    // from failing now and then.
    Framework::SeededWeightedRandom fallback{7};
    int64_t Next(int64_t n) override {
        asked.push_back(n);
        if (script.empty()) return fallback.Next(n);
        int64_t v = script.front();
        script.pop_front();
        return v;
    }
};

std::vector<int> Weights(const WeightedList<std::string>& list) {
    std::vector<int> w;
    for (int i = 0; i < list.Count(); ++i) w.push_back(list.GetWeightAtIndex(i));
    return w;
}

TEST(WeightedList, EachItemComesOutWithItsShareOfTheTotal) {
    auto rand = std::make_shared<CountingRandom>();
    WeightedList<std::string> list(rand);
    list.Add("a", 1);
    list.Add("b", 3);
    std::map<std::string, int> seen;
    for (int i = 0; i < 40000; ++i) ++seen[list.Next()];
    // About 30000 draws of "b" against 10000 of "a". The tolerance of 0.15 is 5 percent of the
    // expected ratio.
    EXPECT_NEAR(static_cast<double>(seen["b"]) / seen["a"], 3.0, 0.15);
    EXPECT_EQ(rand->asked.size(), 80000u) << "two numbers per draw when the weights differ";
    // The first number picks one of the 2 columns; the second, out of the total weight 1 + 3 = 4,
    // decides between the column's own item and its alias.
    EXPECT_EQ(rand->asked[0], 2);
    EXPECT_EQ(rand->asked[1], 4);
}

TEST(WeightedList, TheAliasTableGivesExactlyWeightOverTotal) {
    // Every (column, number) pair is one equally likely draw: counting the outcomes over all of
    // them gives each item's exact share, weight * count of pairs / total.
    const std::vector<int> weights{1, 2, 3, 10, 4};
    auto rand = std::make_shared<CountingRandom>();
    WeightedList<int> list(rand);
    for (size_t i = 0; i < weights.size(); ++i) list.Add(static_cast<int>(i), weights[i]);
    std::map<int, int64_t> outcomes;
    // Five items with a total of 20 make 100 pairs. The item of weight 10 must come out 10 * 5 =
    // 50 times and the item of weight 1 five times.
    const int64_t n = list.Count(), total = list.TotalWeight();
    for (int64_t column = 0; column < n; ++column)
        for (int64_t r = 0; r < total; ++r) {
            // Refilled before each draw. The draw uses up both numbers, column first, so nothing
            // is left to shift the next pair.
            rand->script = {column, r};
            ++outcomes[list.Next()];
        }
    for (size_t i = 0; i < weights.size(); ++i) EXPECT_EQ(outcomes[static_cast<int>(i)], weights[i] * n) << i;
}

TEST(WeightedList, EqualWeightsUseOneNumberPerDraw) {
    auto rand = std::make_shared<CountingRandom>();
    WeightedList<std::string> list(rand);
    list.Add("a", 2);
    list.Add("b", 2);
    // One answer is enough: with equal weights each column belongs wholly to its own item, so
    // column 1 is "b" and no second number is asked for.
    rand->script = {1};
    EXPECT_EQ(list.Next(), "b");
    EXPECT_EQ(rand->asked, std::vector<int64_t>{2});
}

TEST(WeightedList, AnEmptyListDrawsTheDefaultValueWithoutDrawing) {
    auto rand = std::make_shared<CountingRandom>();
    WeightedList<std::string> list(rand);
    EXPECT_EQ(list.Next(), "");
    // Asking for a number below 0 items would have no valid answer, so the empty case must return
    // before it reaches the generator.
    EXPECT_TRUE(rand->asked.empty());
}

TEST(WeightedList, ConstructorWeightsAreStoredUntested) {
    // Add would turn the 0 into 1 or throw, depending on the mode. The constructor applies neither
    // rule, so the weight stays 0 and its item has no share of the draws.
    WeightedList<std::string> zeroAndFive({WeightedListItem<std::string>("never", 0), {"always", 5}});
    EXPECT_EQ(zeroAndFive.GetWeightOf("never"), 0);
    for (int i = 0; i < 200; ++i) ASSERT_EQ(zeroAndFive.Next(), "always");

    WeightedList<std::string> negative({WeightedListItem<std::string>("a", -3), {"b", 1}});
    // -3 + 1 = -2: the total is the plain sum, with no clamping. Such a list can be built and
    // read, and the failure comes only when something is drawn.
    EXPECT_EQ(negative.TotalWeight(), -2);
    EXPECT_THROW(negative.Next(), std::out_of_range);
}

// A change in one mode: the weights after it, or the message it fails with (weights unchanged).
struct ChangeCase {
    // Becomes the last part of the test name, so it has to be unique among the cases and made of
    // characters that GoogleTest accepts in names.
    const char* name;
    Mode mode;
    std::vector<int> before;
    std::function<void(WeightedList<std::string>&)> change;
    // For a refused change this equals before, which is how the table states that nothing was
    // altered.
    std::vector<int> after;
    const char* error;  // nullptr: no error
};

class WeightChanges : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(WeightChanges, FixOrRefuseBadWeightsBeforeAnythingChanges) {
    const ChangeCase& c = GetParam();
    WeightedList<std::string> list;
    // Items are named "a", "b" and so on by position. The starting weights in the table are
    // positive, so filling the list does not trigger bad weight handling.
    for (size_t i = 0; i < c.before.size(); ++i) list.Add(std::string(1, static_cast<char>('a' + i)), c.before[i]);
    // Set after the list is filled, so that the mode under test governs only the change itself.
    list.BadWeightErrorHandling = c.mode;
    if (c.error) {
        try {
            c.change(list);
            // Reached only if the change did not throw. FAIL records the failure and returns, so
            // the weight checks at the end are skipped.
            FAIL() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    } else {
        c.change(list);
    }
    // Runs after successes and refusals alike. For AddManyRefusedWhole it shows that the good item
    // "x" was not left behind when "y" was rejected.
    EXPECT_EQ(Weights(list), c.after);
    EXPECT_EQ(list.Count(), static_cast<int>(c.after.size()));
}

const int kMax = std::numeric_limits<int>::max();
// Its magnitude is one more than kMax, so negating it does not fit in an int. The last two cases
// of the table depend on this.
const int kMin = std::numeric_limits<int>::min();

// SubtractFixed: 3 - 3 = 0 is raised to 1, while 5 - 3 = 2 stands. AddingBeyondTheRangeRefused:
// kMax - 1 + 2 is one above the largest int, and the second weight, which would fit, stays
// unchanged too. Subtracting kMin from 5 means adding 2147483648, again too large, while adding
// kMin gives a negative weight; its message prints 2147483648, so the amount has to be negated in
// a type wider than int. The two zero cases on an empty list are refused although no element would
// be affected.
INSTANTIATE_TEST_SUITE_P(
    WeightedList, WeightChanges,
    ::testing::Values(
        ChangeCase{"AddZeroBecomesOne", Mode::SetWeightToOne, {}, [](auto& l) { l.Add("x", 0); }, {1}, nullptr},
        ChangeCase{"AddZeroRefused", Mode::ThrowExceptionOnAdd, {4}, [](auto& l) { l.Add("x", 0); }, {4},
                   "Weight cannot be non-positive"},
        ChangeCase{"InsertRefused", Mode::ThrowExceptionOnAdd, {4}, [](auto& l) { l.Insert(0, "x", -1); }, {4},
                   "Weight cannot be non-positive"},
        ChangeCase{"AddManyRefusedWhole", Mode::ThrowExceptionOnAdd, {4},
                   [](auto& l) { l.Add({WeightedListItem<std::string>("x", 2), {"y", 0}}); }, {4},
                   "Weight cannot be non-positive"},
        ChangeCase{"SubtractRefused", Mode::ThrowExceptionOnAdd, {3, 5}, [](auto& l) { l.SubtractWeightFromAll(3); },
                   {3, 5}, "Subtracting 3 from all items would set weight to non-positive for at least one element."},
        ChangeCase{"SubtractFixed", Mode::SetWeightToOne, {3, 5}, [](auto& l) { l.SubtractWeightFromAll(3); }, {1, 2},
                   nullptr},
        ChangeCase{"EmptyListRefusesAddingZero", Mode::ThrowExceptionOnAdd, {}, [](auto& l) { l.AddWeightToAll(0); },
                   {}, "Subtracting 0 from all items would set weight to non-positive for at least one element."},
        ChangeCase{"SetAllZeroRefusedOnEmpty", Mode::ThrowExceptionOnAdd, {}, [](auto& l) { l.SetWeightOfAll(0); }, {},
                   "Weight cannot be non-positive."},
        ChangeCase{"SetAllZeroFixed", Mode::SetWeightToOne, {2, 9}, [](auto& l) { l.SetWeightOfAll(0); }, {1, 1},
                   nullptr},
        ChangeCase{"SetAtIndexRefused", Mode::ThrowExceptionOnAdd, {2, 9}, [](auto& l) { l.SetWeightAtIndex(1, 0); },
                   {2, 9}, "Weight cannot be non-positive"},
        // 32-bit weights cannot overflow: a sum beyond the range is refused, whatever the mode.
        ChangeCase{"AddingBeyondTheRangeRefused", Mode::SetWeightToOne, {kMax - 1, 1},
                   [](auto& l) { l.AddWeightToAll(2); }, {kMax - 1, 1}, "Weight cannot be greater than 2147483647"},
        ChangeCase{"SubtractingTheSmallestIntRefused", Mode::ThrowExceptionOnAdd, {5},
                   [](auto& l) { l.SubtractWeightFromAll(kMin); }, {5}, "Weight cannot be greater than 2147483647"},
        ChangeCase{"SubtractingTheSmallestIntIsTested", Mode::ThrowExceptionOnAdd, {5},
                   [](auto& l) { l.AddWeightToAll(kMin); }, {5},
                   "Subtracting 2147483648 from all items would set weight to non-positive for at least one element."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WeightedList, HugeWeightsSumWithoutOverflow) {
    auto rand = std::make_shared<CountingRandom>();
    WeightedList<std::string> list(rand);
    list.Add("a", kMax);
    list.Add("b", kMax);
    list.Add("c", 1);
    // 2LL makes the arithmetic 64-bit on the test's side as well. The sum is 4294967295, about
    // twice what an int can hold.
    EXPECT_EQ(list.TotalWeight(), 2LL * kMax + 1);
    rand->script = {2, 0};  // column of "c", the smallest number: "c" wins
    EXPECT_EQ(list.Next(), "c");
    // The largest number a draw can ask for, total - 1 = 4294967294. It lies far outside the tiny
    // share "c" has of its column, so the alias wins.
    rand->script = {2, 2LL * kMax};
    EXPECT_NE(list.Next(), "c");
    // asked[1] is the second number of the first draw. It must be requested over the full 64-bit
    // total, not over a truncated one.
    EXPECT_EQ(rand->asked[1], 2LL * kMax + 1);
}

TEST(WeightedList, ItemsAreFoundRemovedAndPrinted) {
    WeightedList<std::string> list;
    list.Add("a", 2);
    list.Add("b", 3);
    // The text gives the element type as String for std::string and as int for int, and lists the
    // items in list order.
    EXPECT_EQ(list.ToString(), "WeightedList<String>: TotalWeight:5, Min:2, Max:3, Count:2, {a:2, b:3}");
    EXPECT_EQ(list.IndexOf("b"), 1);
    EXPECT_FALSE(list.Contains("z"));
    // Operations that need an existing item throw when it is missing, whereas Contains just
    // answers false.
    EXPECT_THROW(list.Remove("z"), std::out_of_range);
    EXPECT_THROW(list.SetWeight("z", 4), std::out_of_range);
    EXPECT_THROW(list.GetWeightOf("z"), std::out_of_range);
    // With two items the valid indexes are 0 and 1. The Insert below uses 3, which is beyond even
    // the position after the last item.
    EXPECT_THROW(list.RemoveAt(2), std::out_of_range);
    EXPECT_THROW(list.Insert(3, "z", 1), std::out_of_range);
    // None of the refused calls above may have changed the list.
    EXPECT_EQ(list.Count(), 2);

    // The order becomes c, a, b; removing "a" leaves c, b. The weight 2 goes with it, so the
    // minimum must be worked out again and rises to 3.
    list.Insert(0, "c", 7);
    list.Remove("a");
    EXPECT_EQ(list.Items(), (std::vector<std::string>{"c", "b"}));
    EXPECT_EQ(list.MinWeight(), 3);
    EXPECT_EQ(list.MaxWeight(), 7);
    list.Clear();
    EXPECT_EQ(list.TotalWeight(), 0);
    // With no items left, Min and Max fall back to 0 and keep nothing from the earlier weights.
    EXPECT_EQ(list.ToString(), "WeightedList<String>: TotalWeight:0, Min:0, Max:0, Count:0, {}");

    WeightedList<int> numbers;
    numbers.Add(5, 1);
    EXPECT_EQ(numbers.ToString(), "WeightedList<int>: TotalWeight:1, Min:1, Max:1, Count:1, {5:1}");
}

}  // namespace
