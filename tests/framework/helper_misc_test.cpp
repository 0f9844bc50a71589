/*
 * Tests small helpers for ids, device facts, paths, files, time text and timing, mostly against a
 * simulated world. Such a world supplies the random seed, clock, settings and stored preferences
 * that the static helpers read, so it has to be alive while they are called. Tests that touch the
 * disk work in a folder of their own and remove it at the end. Where a value must be repeatable or
 * outlive a run, a test ends one world and starts a second.
 */
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "platform/device/android.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "src/framework/Helper/DeviceInfo.h"
#include "src/framework/Helper/FileUtils.h"
#include "src/framework/Helper/FriendlyGUID.h"
#include "src/framework/Helper/PathUtils.h"
#include "src/framework/Helper/SpeedTester.h"
#include "src/framework/Helper/TimeUtilities.h"
#include "src/framework/Helper/TimeUtils.h"

namespace {

using namespace Framework;

// Call it only inside a running test, whose suite and name go into the path. The process id keeps
// parallel runs apart, and leftovers of an earlier run under the same name are deleted first.
std::string FreshDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    auto dir = std::filesystem::temp_directory_path() /
               (std::string("pelmora-fw-") + info->test_suite_name() + "-" + info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// Two worlds built with the same folder share their stored data, which is how a restart is
// imitated.
engine::WorldSettings SettingsIn(const std::string& dir) {
    engine::WorldSettings s;
    s.persistentDataPath = dir;
    return s;
}

TEST(FriendlyGUID, RandomIntIdsAreShortLowerCaseHexFromTheWorldsSeed) {
    std::vector<std::string> first;
    {
        // The scope ends this world before the next one starts, so the second begins its random
        // sequence from the seed again.
        engine::World world;
        // Either a lone zero or up to eight digits without a leading zero, so the ids vary in
        // length.
        const std::regex hex("^(0|[1-9a-f][0-9a-f]{0,7})$");
        for (int i = 0; i < 2000; ++i) {
            std::string id = FriendlyGUID::NewId_FromRandomInt();
            ASSERT_TRUE(std::regex_match(id, hex)) << id;
            // The limit is 7ffffffe in hex, one below the largest signed 32-bit integer.
            ASSERT_LE(std::stoull(id, nullptr, 16), 2147483646ull);
            if (i < 5) first.push_back(id);
        }
    }
    engine::World again;  // the same seed gives the same ids
    for (const std::string& id : first) EXPECT_EQ(FriendlyGUID::NewId_FromRandomInt(), id);
}

TEST(FriendlyGUID, GuidFormsHaveTheirShapes) {
    engine::World world;
    // The fixed 4 and the choice of 8, 9, a or b are the version and variant marks of a random
    // GUID.
    EXPECT_TRUE(std::regex_match(FriendlyGUID::NewId_FromGuid(),
                                 std::regex("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$")));
    EXPECT_TRUE(std::regex_match(FriendlyGUID::NewId_FromGuidShorted(), std::regex("^[0-9a-f]{15}$")));
    EXPECT_TRUE(std::regex_match(FriendlyGUID::NewId_FromGuidBase64(), std::regex("^[A-Za-z0-9_-]{15}$")));
    EXPECT_TRUE(std::regex_match(FriendlyGUID::NewId_FromRandomDoubleLong(), std::regex("^[0-9a-f]{2,16}$")));
    // 2027-01-01 00:00:00 local, the World's start: 63934358400 s after year 1, in ticks.
    EXPECT_EQ(FriendlyGUID::NewId_FromTicks(), "8df679a2dbec000");
}

TEST(DeviceInfo, TheDeviceIdSurvivesARestartThroughDidu) {
    const std::string dir = FreshDir();
    {
        engine::WorldSettings s = SettingsIn(dir);
        s.deviceUniqueIdentifier = "first-device-id";
        engine::World world(s);
        EXPECT_EQ(DeviceInfo::GetUDID(), "first-device-id");
        EXPECT_EQ(engine::PlayerPrefs::GetString("didu"), "first-device-id");
        // The setting changes while the world is running, but the id was already read, so the
        // change has no effect.
        world.settings().deviceUniqueIdentifier = "changed";
        EXPECT_EQ(DeviceInfo::GetUDID(), "first-device-id");  // cached for the run
        world.SendApplicationQuit();
    }
    {
        engine::WorldSettings s = SettingsIn(dir);
        // The second run reports a different hardware id, yet the one stored under the preference
        // key wins.
        s.deviceUniqueIdentifier = "another-device-id";
        engine::World world(s);
        EXPECT_EQ(DeviceInfo::GetUDID(), "first-device-id");
    }
    std::filesystem::remove_all(dir);
}

TEST(DeviceInfo, AnswersFromTheWorldsSettings) {
    engine::World world;
    struct Case {
        int w, h;
        bool tall, ipad;
    };
    // Only the ratio of long to short side matters, in either orientation: 2160/1080 is 2.0 and
    // tall, 2000/1080 is about 1.85 and not, and 2048/1536 is about 1.33, which counts as a
    // tablet.
    const Case cases[] = {{1080, 1920, false, false}, {1080, 2160, true, false}, {2160, 1080, true, false},
                          {1536, 2048, false, true}, {1080, 2000, false, false}};
    for (const Case& c : cases) {
        world.settings().screenWidth = c.w;
        world.settings().screenHeight = c.h;
        EXPECT_EQ(DeviceInfo::IsTallPhone(), c.tall) << c.w << "x" << c.h;
        EXPECT_EQ(DeviceInfo::IsIpad(), c.ipad) << c.w << "x" << c.h;
    }
    EXPECT_TRUE(DeviceInfo::HasInternet());
    world.settings().internetReachability = engine::NetworkReachability::NotReachable;
    EXPECT_FALSE(DeviceInfo::HasInternet());
    world.settings().internetReachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    EXPECT_TRUE(DeviceInfo::HasInternet());
}

TEST(DeviceInfo, OpensTheWifiSettingsAndReleasesEveryBridgeObject) {
    engine::World world;
    auto& device = world.System<engine::SimulatedAndroid>();
    DeviceInfo::OpenDeviceWifiSetting();
    EXPECT_EQ(device.StartedActivities(), std::vector<std::string>{"android.settings.WIFI_SETTINGS"});
    // Every Java object taken through the bridge must be released again, and the failing call
    // below is held to the same rule.
    EXPECT_EQ(device.LiveObjects(), 0);

    device.hasActivity = false;  // a failing bridge is logged, not thrown
    engine::LogCapture log;
    EXPECT_NO_THROW(DeviceInfo::OpenDeviceWifiSetting());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"OpenDeviceWifiSetting: java.lang.NullPointerException"});
    EXPECT_EQ(device.LiveObjects(), 0);
}

TEST(PathUtils, FoldersLieUnderTheDataPathAndAreCreatedOnDemand) {
    const std::string dir = FreshDir();
    engine::World world(SettingsIn(dir));
    EXPECT_EQ(PathUtils::GetDataPath(), dir);
    // With false the path is only worked out; the default argument also creates the folder, as the
    // checks before and after show.
    EXPECT_EQ(PathUtils::GetSaveFolderPath(false), dir + "/Save");
    EXPECT_FALSE(engine::Files::DirectoryExists(dir + "/Save"));
    EXPECT_EQ(PathUtils::GetSaveFolderPath(), dir + "/Save");
    EXPECT_TRUE(engine::Files::DirectoryExists(dir + "/Save"));
    EXPECT_EQ(PathUtils::GetDownloadFolderPath(), dir + "/Download");
    EXPECT_EQ(PathUtils::GetScreenShotFolderPath(), dir + "/Screenshot");
    std::filesystem::remove_all(dir);
}

TEST(FileUtils, GetValidFileNameKeepsAsciiLettersDigitsUnderscoresAndDots) {
    // Characters outside the kept set are dropped, not replaced, so two names can end up the same.
    // An accented letter is two bytes in UTF-8, and both disappear.
    const std::pair<const char*, const char*> cases[] = {
        {"  my level/2: caf\xC3\xA9 \xC3\xBC.save  ", "mylevel2caf.save"},
        {"a\\b/c d\te", "abcde"},
        {"UserData", "UserData"},
        {"__x..y__", "__x..y__"},
        {"\xE2\x82\xAC", ""},
        {"", ""},
    };
    for (auto [in, out] : cases) EXPECT_EQ(FileUtils::GetValidFileName(in), out) << in;
}

TEST(FileUtils, FileAndFolderQueries) {
    const std::string dir = FreshDir();
    ASSERT_TRUE(engine::Files::WriteAllText(dir + "/empty", ""));
    ASSERT_TRUE(engine::Files::WriteAllText(dir + "/full", "1234"));
    ASSERT_TRUE(engine::Files::WriteAllText(dir + "/sub/deeper", "12"));
    // An empty file counts as invalid just like a missing one, so the helper asks for content and
    // not only for existence.
    EXPECT_FALSE(FileUtils::IsValidFile(dir + "/empty"));
    EXPECT_TRUE(FileUtils::IsValidFile(dir + "/full"));
    EXPECT_FALSE(FileUtils::IsValidFile(dir + "/missing"));
    // The sum includes subfolders: 0 + 4 + 2 bytes. A missing folder counts as 0 and is no error.
    EXPECT_EQ(FileUtils::GetDirectorySize(dir), 6);
    EXPECT_EQ(FileUtils::GetDirectorySize(dir + "/missing"), 0);
    EXPECT_TRUE(FileUtils::DeleteDirectory(dir));
    EXPECT_FALSE(FileUtils::DeleteDirectory(dir));
}

TEST(TimeUtilities, ConvertSecondsToTimeStringDropsWholeDays) {
    // 90061 is one day of 86400 plus 3661 seconds, and only the 3661 show, as 1 h 1 min 1 s. For
    // -61, division and remainder both round toward zero, so minutes and seconds each carry a
    // minus sign.
    const std::pair<int, const char*> cases[] = {
        {90061, "01:01:01"}, {0, "00:00:00"}, {59, "00:00:59"}, {3600, "01:00:00"}, {86399, "23:59:59"},
        {86400, "00:00:00"}, {-61, "00:-01:-01"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(TimeUtilities::ConvertSecondsToTimeString(seconds), text) << seconds;
    EXPECT_EQ(TimeUtils::SecondsToTimeString(90061.4), "01:01:01");
    // Rounding to the millisecond turns 59.9996 into 60.000 before the split, so it carries into
    // the minutes; the .4 in the line above is simply cut off.
    EXPECT_EQ(TimeUtils::SecondsToTimeString(59.9996), "00:01:00");  // kept to the millisecond
}

TEST(TimeUtilities, DateTimesGoToTextAndBack) {
    auto t = DateTime::Make(2027, 3, 9, 7, 5, 3);
    EXPECT_EQ(TimeUtilities::ConvertToTimeString(t), "2027-03-09 07:05:03");
    EXPECT_EQ(TimeUtilities::ConvertTimeString("2027-03-09 07:05:03"), t);
    // The slash form puts the month first, so this is 9 March and not 3 September.
    EXPECT_EQ(TimeUtilities::ConvertTimeString(" 03/09/2027 07:05:03 "), t);
    EXPECT_EQ(TimeUtilities::ConvertTimeString("2027-03-09"), DateTime::Make(2027, 3, 9));
    EXPECT_EQ(TimeUtilities::ConvertTimeString("2027-03-09T07:05"), DateTime::Make(2027, 3, 9, 7, 5));
    // The result is empty for text that has the right form but names no real date or time, such as
    // 30 February or hour 24, and for anything left over after the time.
    for (const char* bad : {"", "soon", "2027-02-30", "2027-13-01", "2027-03-09 24:00", "2027-03-09 07:05:03 x", "0000-01-01"})
        EXPECT_FALSE(TimeUtilities::ConvertTimeString(bad)) << bad;
}

TEST(TimeUtils, EpochAndTheSimulatedClock) {
    EXPECT_EQ(TimeUtils::ToEpochTime(TimeUtils::FromEpochTime(1798761600)), 1798761600);
    EXPECT_EQ(TimeUtilities::ConvertToTimeString(TimeUtils::FromEpochTime(0)), "1970-01-01 00:00:00");
    EXPECT_EQ(TimeUtils::FromEpochTime(0).Kind, DateTimeKind::Utc);
    // 15 million ticks are 1.5 s before the epoch; the fraction is cut toward zero, which gives -1
    // and not -2.
    EXPECT_EQ(TimeUtils::ToEpochTime(DateTime{DateTime::UnixEpochTicks - 15'000'000, DateTimeKind::Local}), -1);

    engine::WorldSettings s;
    s.utcOffsetSeconds = 3600;
    engine::World world(s);
    world.StepSeconds(2.0f);
    // The world starts at midnight local time, so the one-hour offset does not move the local
    // clock and only the two stepped seconds show.
    EXPECT_EQ(TimeUtilities::ConvertToTimeString(TimeUtils::GetCurrentTime()), "2027-01-01 00:00:02");
    EXPECT_EQ(TimeUtils::GetCurrentTime().Kind, DateTimeKind::Local);
    EXPECT_EQ(TimeUtils::GetCurrentTimeSpan().count(), TimeUtils::GetCurrentTime().Ticks);
}

TEST(SpeedTester, MeasuresRealTimeOfKnownTests) {
    engine::World world;
    SpeedTester::StartTest("load");
    // Game time stands still from here on, so an elapsed time near 0.5 s can come only from the
    // real-time clock.
    world.set_timeScale(0);
    world.StepSeconds(0.5f);
    auto elapsed = SpeedTester::EndTest("load");
    ASSERT_TRUE(elapsed);
    EXPECT_NEAR(*elapsed, 0.5, 1e-4);
    // Ending a test forgets it, so a second end under the same name finds nothing and returns an
    // empty result.
    EXPECT_FALSE(SpeedTester::EndTest("load"));
}

}  // namespace
