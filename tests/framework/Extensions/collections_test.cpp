// Collection extensions: reverse look-ups in maps, random picks and shuffles of lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/world.h"
#include "src/framework/Extensions/DictionaryExtension.h"
#include "src/framework/Extensions/IListExtension.h"

namespace {

using Framework::DictionaryExtension;
using Framework::IListExtension;

TEST(DictionaryExtension, ReverseLookUpsFollowTheMapsOrder) {
    // A vector of pairs keeps insertion order, so "b" comes before "a" here.
    std::vector<std::pair<std::string, int>> map{{"b", 1}, {"a", 1}, {"c", 2}};
    // A recognisable start value, so that the checks show when the look-up writes to the key.
    std::string key = "unchanged";
    EXPECT_TRUE(DictionaryExtension::TryGetKeyByValue(map, 1, key));
    EXPECT_EQ(key, "b");
    EXPECT_FALSE(DictionaryExtension::TryGetKeyByValue(map, 7, key));
    // A failed look-up resets the key to empty text; it does not leave the "b" found before.
    EXPECT_EQ(key, "");
    // std::map sorts its keys, so "y" comes out before "z" although it was listed second.
    EXPECT_EQ(DictionaryExtension::GetKeysByValue(std::map<std::string, int>{{"z", 1}, {"y", 1}, {"x", 3}}, 1),
              (std::vector<std::string>{"y", "z"}));

    // The check takes a pointer, so a map that does not exist can be asked about as well as an
    // empty one.
    const std::map<int, int>* missing = nullptr;
    std::map<int, int> empty, full{{1, 1}};
    EXPECT_TRUE(DictionaryExtension::IsNullOrEmpty(missing));
    EXPECT_TRUE(DictionaryExtension::IsNullOrEmpty(&empty));
    EXPECT_FALSE(DictionaryExtension::IsNullOrEmpty(&full));
}

TEST(IListExtension, RandomPicksDrawFromTheWorldsGenerator) {
    // The list calls take no world argument, yet they advance this world's generator, so it has to
    // exist before them.
    engine::World world;
    std::vector<int> one{7};
    const auto before = world.random();
    IListExtension::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    // Comparing the generator's state with a copy advanced by one step shows how many numbers were
    // drawn, without depending on their values.
    auto expected = before;
    expected.discard(1);
    EXPECT_EQ(world.random(), expected) << "a one-element shuffle draws exactly one number";

    std::vector<std::string> three{"a", "b", "c"};
    std::string removed = IListExtension::RemoveRandom(three);
    EXPECT_EQ(three.size(), 2u);
    // The three items differ from one another, so a count of 0 means that the returned item is the
    // one taken out.
    EXPECT_EQ(std::count(three.begin(), three.end(), removed), 0);
    const std::string picked = IListExtension::RandomItem(three);
    EXPECT_NE(std::find(three.begin(), three.end(), picked), three.end());

    std::vector<int> many{1, 2, 3, 4, 5, 6};
    IListExtension::Shuffle(many);
    // The shuffled order is random, so the test sorts it back and checks that no item was lost or
    // doubled.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(IListExtension, EmptyListsAndBadIndicesAreReportedToTheCaller) {
    engine::World world;
    std::vector<int> empty;
    // Written as try and catch because the message is checked too; FAIL is reached if nothing was
    // thrown.
    try {
        IListExtension::RandomItem(empty);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Cannot select a random item from an empty list");
    }
    try {
        IListExtension::RemoveRandom(empty);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Cannot remove a random item from an empty list");
    }
    std::vector<int> two{1, 2};
    // Index 2 equals the size and is already outside; valid indices run from 0 to size - 1.
    EXPECT_THROW(IListExtension::Swap(two, 0, 2), std::out_of_range);
    EXPECT_THROW(IListExtension::Swap(two, -1, 0), std::out_of_range);
    // The indices are checked before anything is moved, so a rejected swap leaves the list as it
    // was.
    EXPECT_EQ(two, (std::vector<int>{1, 2}));
    IListExtension::Swap(two, 0, 1);
    EXPECT_EQ(two, (std::vector<int>{2, 1}));

    const std::vector<int>* missing = nullptr;
    EXPECT_TRUE(IListExtension::IsNull(missing));
    EXPECT_TRUE(IListExtension::IsNullOrEmpty(&empty));
    EXPECT_TRUE(IListExtension::IsEmpty(empty));
    EXPECT_TRUE(IListExtension::IsIndexOutOfList(two, 2));
    EXPECT_TRUE(IListExtension::IsIndexOutOfList(two, -1));
    EXPECT_FALSE(IListExtension::IsIndexOutOfList(two, 1));
}

}  // namespace
