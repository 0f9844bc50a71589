/*
 * Checks the day counters by setting the device's local date and calling them as a launch on that
 * day would. Each call compares today with a date kept in the preferences and stores the new
 * state, so results depend on the order of calls. The streak and the played days share one stored
 * last day.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/device_date.h"
#include "platform/storage/prefs.h"
#include "services_world.h"
#include "src/services/Core/PlayDayTracker.h"

namespace {

using engine::PlayerPrefs;

class PlayDayTrackerTest : public services_test::ServicesTest {
protected:
    // Replaces the fixture's start time with a fixed date, so the real date of the machine plays
    // no part.
    void SetUp() override { world().settings().startLocalTime = sdk::LocalSeconds(2026, 5, 1, 9, 30); }
    // Moves the device's clock to `day` days after 2026-05-01 (same time of day).
    void GoToDay(int day) { world().settings().startLocalTime = sdk::LocalSeconds(2026, 5, 1 + day, 9, 30); }
};

TEST_F(PlayDayTrackerTest, StreakOverConsecutiveDaysAndAfterAGap) {
    struct Visit {
        int day;
        int streak;
    };
    // The visits run in order on one store. Going from day 6 back to day 3 keeps the streak at 2
    // but stores day 3, so day 4 is the day after the stored one and gives 3.
    const Visit visits[] = {
        {0, 1}, {0, 1},  // twice on the same day: the same value
        {1, 2}, {2, 3},  // consecutive days
        {5, 1},          // a gap of more than one day
        {6, 2},
        {3, 2},          // the clock went back: unchanged, but today is stored
        {4, 3},
    };
    for (const Visit& v : visits) {
        GoToDay(v.day);
        EXPECT_EQ(PlayDayTracker::GetStreakDay(), v.streak) << "day " << v.day;
    }
    // Day 4 counted from May 1 is May 5: the stored date is the last visit, not the latest day
    // seen.
    EXPECT_EQ(PlayerPrefs::GetString(PlayDayTracker::LastDayPlayed), "2026-05-05");
    EXPECT_EQ(PlayerPrefs::GetInt(PlayDayTracker::StreakDayCount), 3);
}

TEST_F(PlayDayTrackerTest, PlayedDaysCountDistinctDays) {
    const int days[] = {0, 0, 1, 4, 4};
    // Gaps do not reset this count: days 0, 1 and 4 make 3.
    const int expected[] = {1, 1, 2, 3, 3};
    for (int i = 0; i < 5; ++i) {
        GoToDay(days[i]);
        EXPECT_EQ(PlayDayTracker::GetPlayedDays(), expected[i]) << i;
    }
}

TEST_F(PlayDayTrackerTest, PlayedDaysAndStreakShareTheLastDay) {
    EXPECT_EQ(PlayDayTracker::GetStreakDay(), 1);
    GoToDay(1);
    // This call stores day 1 as the last day played, which the streak reads next.
    EXPECT_EQ(PlayDayTracker::GetPlayedDays(), 2);
    EXPECT_EQ(PlayDayTracker::GetStreakDay(), 1);  // today already counted by the other
}

TEST_F(PlayDayTrackerTest, ReturnDaysFromTheFirstDay) {
    // The first call records today as the first day, so the distance is 0.
    EXPECT_EQ(PlayDayTracker::GetReturnDays(), 0);
    GoToDay(1);
    EXPECT_EQ(PlayDayTracker::GetReturnDays(), 1);
    // Day 30 is May 31, the last offset that stays within the month.
    GoToDay(30);
    EXPECT_EQ(PlayDayTracker::GetReturnDays(), 30);
    EXPECT_EQ(PlayerPrefs::GetString(PlayDayTracker::FirstDayPlayed), "2026-05-01");
}

TEST_F(PlayDayTrackerTest, TheStoreIsSaved) {
    PlayDayTracker::GetStreakDay();
    // A second world with the same settings reads the same data folder, so it finds the key only
    // if the call wrote it to disk.
    engine::World again(world().settings());  // the next launch on the same device
    EXPECT_EQ(again.System<engine::PrefsStore>().Has(PlayDayTracker::LastDayPlayed), true);
}

TEST_F(PlayDayTrackerTest, AnUnreadableStoredDateStartsOverFromToday) {
    PlayerPrefs::SetString(PlayDayTracker::LastDayPlayed, "yesterday");
    // The old count of 9 must not survive: without a readable date the streak starts again at 1.
    PlayerPrefs::SetInt(PlayDayTracker::StreakDayCount, 9);
    EXPECT_EQ(PlayDayTracker::GetStreakDay(), 1);
    EXPECT_EQ(PlayerPrefs::GetString(PlayDayTracker::LastDayPlayed), "2026-05-01");
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"========== [PlayDayTracker] LastDayPlayed holds no date: \"yesterday\""}));
}

}  // namespace
