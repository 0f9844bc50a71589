/*
 * Checks how registered records turn into JSON text and back. Save carries the field kinds under
 * test, several with defaults other than zero, so a test can tell a member left alone from one
 * that was cleared. Writing is compared with exact text. Reading goes through FromJson, which
 * starts from a default record, and FromJsonOverwrite, which starts from the caller's.
 */
#include "platform/storage/json.h"

#include <gtest/gtest.h>

namespace json_test {

enum class Mood { Calm = 0, Angry = 3 };

struct Point {
    int x = 1;
    int y = 2;
};
PELMORA_JSON_RECORD(Point, x, y)

struct Save {
    bool IsVibrationOn = true;
    bool IsMusicOn = false;
    int UnlockedLevel = 1;
    float Volume = 0.1f;
    double Ratio = 0.25;
    std::string Name = "player";
    std::vector<std::string> CompletedLevels{"Tom"};
    std::vector<int> Scores;
    std::vector<bool> Flags{true, false};
    Mood mood = Mood::Angry;
    Point Home;
    std::vector<Point> Path{Point{5, 6}};
    uint8_t Small = 7;
};
// The order matches the struct and the text expected in the first test, so a field that is added
// or moved needs the same change in all three places.
PELMORA_JSON_RECORD(Save, IsVibrationOn, IsMusicOn, UnlockedLevel, Volume, Ratio, Name, CompletedLevels, Scores, Flags, mood,
                    Home, Path, Small)

using engine::JsonUtility;

TEST(JsonUtility, WritesCompactJsonInDeclarationOrder) {
    // Volume must print as 0.1. Widened to double, 0.1f is about 0.100000001490116, so the writer
    // has to pick the short form that still reads back as the same float. The enum is written as
    // its number, 3 for Angry.
    EXPECT_EQ(JsonUtility::ToJson(Save{}),
              R"({"IsVibrationOn":true,"IsMusicOn":false,"UnlockedLevel":1,"Volume":0.1,"Ratio":0.25,"Name":"player",)"
              R"("CompletedLevels":["Tom"],"Scores":[],"Flags":[true,false],"mood":3,"Home":{"x":1,"y":2},)"
              R"("Path":[{"x":5,"y":6}],"Small":7})");
}

TEST(JsonUtility, RoundTripsEveryFieldKind) {
    Save s;
    s.IsMusicOn = true;
    s.UnlockedLevel = -40;
    s.Volume = 3.14159f;
    s.Name = "caf\xC3\xA9 \"quoted\"\n";
    s.CompletedLevels = {"Tom", "Doll2", ""};
    s.Scores = {1, -2, 2147483647};
    s.mood = Mood::Calm;
    s.Home = {-9, 9};
    s.Path = {{1, 1}, {2, 2}};
    s.Small = 255;
    auto back = JsonUtility::FromJson<Save>(JsonUtility::ToJson(s));
    ASSERT_TRUE(back);
    // Comparing texts alone would miss something lost in writing, because both sides would lose
    // it. Volume and Name are therefore also compared directly.
    EXPECT_EQ(JsonUtility::ToJson(*back), JsonUtility::ToJson(s));
    EXPECT_EQ(back->Volume, s.Volume);
    EXPECT_EQ(back->Name, s.Name);
}

TEST(JsonUtility, MissingMembersKeepTheirValuesAndUnknownOnesAreIgnored) {
    // A nested record is merged member by member: Home gets y = 7 and keeps x = 1. A null counts
    // as a missing member, so Name keeps its default.
    auto fresh = JsonUtility::FromJson<Save>(R"({"UnlockedLevel":5,"Home":{"y":7},"Unknown":[1,2],"Name":null})");
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->UnlockedLevel, 5);
    EXPECT_EQ(fresh->Home.x, 1);
    EXPECT_EQ(fresh->Home.y, 7);
    EXPECT_EQ(fresh->Name, "player");
    EXPECT_EQ(fresh->CompletedLevels, std::vector<std::string>{"Tom"});

    Save existing;
    existing.Name = "kept";
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(R"({"IsMusicOn":true})", existing));
    EXPECT_TRUE(existing.IsMusicOn);
    EXPECT_EQ(existing.Name, "kept");
}

TEST(JsonUtility, RejectsTextThatIsNoObjectOfTheRecordAndLeavesTheRecordUntouched) {
    const char* bad[] = {
        "", "not json", "{", "[]", "42", "\"text\"", "null",
        R"({"UnlockedLevel":"5"})",           // text for a number
        R"({"UnlockedLevel":1.5})",           // fraction for an integer
        R"({"UnlockedLevel":99999999999})",   // out of int range
        R"({"Small":256})",                   // out of uint8 range
        R"({"IsMusicOn":1})",                 // number for a bool
        R"({"Volume":1e300})",                // out of float range
        R"({"Scores":[1,"x"]})",              // a bad element
        R"({"Home":{"x":true}})",             // a bad nested member
        R"({"Home":[1,2]})",                  // nested record must be an object
        "{\"Name\":\"\xFF\"}",                // not UTF-8
        R"({"IsMusicOn":true} trailing)",
    };
    for (const char* text : bad) {
        EXPECT_FALSE(JsonUtility::FromJson<Save>(text)) << text;
        Save s;
        // 77 is neither the default 1 nor a value in the texts, so both a reset and a partial
        // write would show. The last text holds a valid IsMusicOn before its trailing word, so
        // nothing may be stored until the whole text has passed.
        s.UnlockedLevel = 77;
        EXPECT_FALSE(JsonUtility::FromJsonOverwrite(text, s)) << text;
        EXPECT_EQ(s.UnlockedLevel, 77);
        EXPECT_FALSE(s.IsMusicOn);
    }
}

TEST(JsonUtility, WritingInvalidUtf8NeverThrows) {
    Save s;
    // The byte FF cannot occur in UTF-8, and reading rejects it, so the writer has to replace it
    // for the text to load again.
    s.Name = "bad \xFF byte";
    std::string text;
    EXPECT_NO_THROW(text = JsonUtility::ToJson(s));
    EXPECT_TRUE(JsonUtility::FromJson<Save>(text));
}

TEST(JsonUtility, PrettyPrintIndentsByFourBlanks) {
    EXPECT_EQ(JsonUtility::ToJson(Point{}, true), "{\n    \"x\": 1,\n    \"y\": 2\n}");
}

}  // namespace json_test
