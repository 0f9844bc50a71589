// GoogleSheetHelper: the export's conversion to JSON, the download with its caches, and failures.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/engine/log.h"
#include "platform/net/web_requests.h"
#include "platform/storage/files.h"
#include "src/framework/Helper/GoogleSheetHelper.h"

namespace {

using Framework::GoogleSheetHelper;

// A record whose fields are all texts, because the converter writes each cell as a JSON string,
// numbers included. A field whose key is missing from the JSON stays empty.
struct Row {
    std::string id;
    std::string name;
    std::string value;
};
// The names listed here are the JSON keys, so they have to match the sheet's column headers.
PELMORA_JSON_RECORD(Row, id, name, value)

struct NumericRow {
    // A number on purpose: the converter's quoted "1" does not fit it.
    int id = 0;
};
PELMORA_JSON_RECORD(NumericRow, id)

struct ConversionCase {
    const char* name;
    std::string tsv;
    std::string json;
};

// Runs one test per case, named after the case.
class Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, RowsBecomeFlatRecordsOfTheirNonEmptyCells) {
    EXPECT_EQ(GoogleSheetHelper::ConvertTSVTextToJsonListObject(GetParam().tsv), GetParam().json);
}

INSTANTIATE_TEST_SUITE_P(
    GoogleSheetHelper, Conversion,
    ::testing::Values(
        ConversionCase{"EmptyCellsAreLeftOut", "id\tname\tvalue\n1\tfoo\t\n2\t\t5",
                       R"([{"id":"1","name":"foo"},{"id":"2","value":"5"}])"},
        ConversionCase{"CarriageReturnsAndLineFeeds", "id\tname\r\n1\ta\r\n2\tb\r3\tc",
                       R"([{"id":"1","name":"a"},{"id":"2","name":"b"},{"id":"3","name":"c"}])"},
        ConversionCase{"AFinalLineBreakAddsNoRow", "id\tname\r\n1\ta\r\n", R"([{"id":"1","name":"a"}])"},
        ConversionCase{"OnlyTheLastBreakIsForgiven", "id\n1\n\n", R"([{"id":"1"},{}])"},
        ConversionCase{"HeaderOnly", "id\tname\n", "[]"},
        ConversionCase{"EmptyText", "", "[]"},
        ConversionCase{"AnEmptyLineIsAnEmptyRecord", "id\n\n2", R"([{},{"id":"2"}])"},
        ConversionCase{"ExtraCellsAreIgnored", "id\n1\textra", R"([{"id":"1"}])"},
        ConversionCase{"QuotesAndBackslashesAreEscaped", "k\"ey\nsay \"hi\"\\", R"([{"k\"ey":"say \"hi\"\\"}])"},
        ConversionCase{"ControlCharactersAreEscaped", std::string("k\nA\x01\x1f\bB\f", 9),
                       R"([{"k":"A\u0001\u001f\bB\f\u0000"}])"},
        ConversionCase{"Utf8IsKeptAndStrayBytesReplaced", "k\nd\xC3\xA9j\xC3\xA0 \xFF\xC3",
                       "[{\"k\":\"d\xC3\xA9j\xC3\xA0 \xEF\xBF\xBD\xEF\xBF\xBD\"}]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GoogleSheetHelper, BadExportsReachTheCaller) {
    try {
        // The header has two columns but the row has one cell. A missing cell is an error, unlike
        // an empty one, which is left out.
        GoogleSheetHelper::ConvertTSVTextToJsonListObject("id\tname\n1");
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Index was outside the bounds of the array.");
    }
    // A repeated header does no harm while its second cell is empty, because empty cells are
    // skipped before their key is added. Once both cells are filled, as below, the keys clash.
    EXPECT_EQ(GoogleSheetHelper::ConvertTSVTextToJsonListObject("id\tid\n1\t"), R"([{"id":"1"}])");
    try {
        GoogleSheetHelper::ConvertTSVTextToJsonListObject("id\tid\n1\t2");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added. Key: id");
    }
}

TEST(GoogleSheetHelper, RecordsAreReadByFieldName) {
    auto rows = GoogleSheetHelper::DeserializeJsonToList<Row>(R"([{"id":"1","name":"foo"},{"value":"5"}])");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "foo");
    EXPECT_EQ(rows[1].value, "5");
    EXPECT_TRUE(GoogleSheetHelper::DeserializeJsonToList<Row>("[]").empty());

    engine::LogCapture log;
    // A value of the wrong type gives an empty list and a logged error, not an exception.
    EXPECT_TRUE(GoogleSheetHelper::DeserializeJsonToList<NumericRow>(R"([{"id":"1"}])").empty());
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"GoogleSheetHelper: the JSON text is not a list of NumericRow"});
}

TEST(GoogleSheetHelper, TextMapsBecomePairLists) {
    // The pairs go in as b, a and come out ordered by key, so the JSON does not depend on
    // insertion order.
    Framework::DictionaryWrapper wrapper({{"b", "2"}, {"a", "1"}});
    EXPECT_EQ(engine::JsonUtility::ToJson(wrapper), R"({"Items":[{"Key":"a","Value":"1"},{"Key":"b","Value":"2"}]})");
}

// Runs downloads against scripted responses. A test calls Answer first, then GetConfig, then steps
// the world so that the response can arrive, and finally looks at the received rows, the cache
// files and the log.
class SheetDownload : public ::testing::Test {
protected:
    // The folder exists before each test, so a cache file that is absent later was really not
    // written.
    SheetDownload() { std::filesystem::create_directories(dir); }
    ~SheetDownload() override { std::filesystem::remove_all(dir); }

    // Scripts one response for the sheet's address. It serves a single request: a second download
    // without another Answer fails as an unknown host.
    void Answer(long status, std::string text) {
        engine::WebResponse r;
        r.responseCode = status;
        r.text = std::move(text);
        engine::WebRequests::Of(world).Script(kUrl, r);
    }

    // Must equal the address that GetConfig builds from "sheet-1" and "42", since responses are
    // looked up by it.
    static constexpr const char* kUrl = "https://docs.google.com/spreadsheets/d/sheet-1/export?gid=42&format=tsv";
    engine::World world;
    engine::LogCapture log;
    // The process id keeps test processes running at the same time out of each other's folder. The
    // two paths below are built from this member, so it has to stay declared before them.
    std::string dir = (std::filesystem::temp_directory_path() / ("pelmora-sheet-" + std::to_string(::getpid()))).string();
    std::string tsvPath = dir + "/cache.tsv";
    std::string jsonPath = dir + "/cache.json";
    // Empty until the callback runs, which tells "never called" apart from "called with no rows".
    std::optional<std::vector<Row>> received;
    std::function<void(std::vector<Row>)> Receive() {
        return [this](std::vector<Row> rows) { received = std::move(rows); };
    }
};

TEST_F(SheetDownload, ALoadWritesBothCachesAndHandsOverTheRecords) {
    Answer(200, "id\tname\n7\tseven\n");
    GoogleSheetHelper::GetConfig<Row>("sheet-1", "42", Receive(), tsvPath, jsonPath);
    // Nothing is delivered inside the call itself. The rows arrive only while the world is
    // stepped.
    EXPECT_FALSE(received);
    world.StepSeconds(0.2f);
    ASSERT_TRUE(received);
    ASSERT_EQ(received->size(), 1u);
    EXPECT_EQ((*received)[0].name, "seven");
    // The text cache holds the download unchanged, with its final line break, while the JSON cache
    // holds the converted records.
    EXPECT_EQ(engine::Files::ReadAllText(tsvPath), "id\tname\n7\tseven\n");
    EXPECT_EQ(engine::Files::ReadAllText(jsonPath), R"([{"id":"7","name":"seven"}])");
    EXPECT_EQ(engine::WebRequests::Of(world).journal().Entries(), std::vector<std::string>{"Get(" + std::string(kUrl) + ")"});
}

TEST_F(SheetDownload, WithoutCachePathsOrCallbackNothingIsWrittenOrCalled) {
    Answer(200, "id\n1");
    // The cache paths are left at their defaults and the callback is null, and the load must still
    // finish without an error.
    GoogleSheetHelper::GetConfig<Row>("sheet-1", "42", nullptr);
    world.StepSeconds(0.2f);
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SheetDownload, AFailedDownloadKeepsTheCachesAndCallsNothing) {
    // An older cache that has to survive the failed download.
    ASSERT_TRUE(engine::Files::WriteAllText(jsonPath, "[]"));
    // The error page has a body too. It must not be taken for sheet text or written to the cache.
    Answer(404, "<html>Not Found</html>");
    GoogleSheetHelper::GetConfig<Row>("sheet-1", "42", Receive(), tsvPath, jsonPath);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(received);
    EXPECT_FALSE(engine::Files::Exists(tsvPath));
    EXPECT_EQ(engine::Files::ReadAllText(jsonPath), "[]");
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"GoogleSheetHelper: downloading " + std::string(kUrl) + " failed: HTTP 404"});

    GoogleSheetHelper::GetConfig<Row>("sheet-1", "42", Receive(), tsvPath, jsonPath);  // unscripted: no host
    world.StepSeconds(0.2f);
    EXPECT_FALSE(received);
    EXPECT_EQ(log.Errors().back(), "GoogleSheetHelper: downloading " + std::string(kUrl) +
                                       " failed: Cannot resolve destination host");
}

TEST_F(SheetDownload, AnExportThatCannotBeConvertedKeepsItsTextButNoJson) {
    // The row is one cell short, so the conversion throws. The raw text is saved before that step,
    // which is why it is on disk and the JSON is not.
    Answer(200, "id\tname\n1");
    GoogleSheetHelper::GetConfig<Row>("sheet-1", "42", Receive(), tsvPath, jsonPath);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(received);
    EXPECT_EQ(engine::Files::ReadAllText(tsvPath), "id\tname\n1");
    EXPECT_FALSE(engine::Files::Exists(jsonPath));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{
                                "GoogleSheetHelper: the sheet could not be converted: Index was outside the bounds of "
                                "the array."});
}

TEST_F(SheetDownload, ACacheThatCannotBeWrittenStopsTheLoad) {
    Answer(200, "id\n1");
    // The path runs through "file", which the next line creates as a regular file, so nothing can
    // be created beneath it.
    const std::string blocked = dir + "/file/inside-a-file.tsv";
    ASSERT_TRUE(engine::Files::WriteAllText(dir + "/file", "x"));
    GoogleSheetHelper::GetConfig<Row>("sheet-1", "42", Receive(), blocked, jsonPath);
    world.StepSeconds(0.2f);
    // The download itself was good, but a failed cache write ends the load before the rows are
    // handed over.
    EXPECT_FALSE(received);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"GoogleSheetHelper: could not write " + blocked});
}

TEST(GoogleSheetHelper, IdsCannotChangeTheAddressesPathOrQuery) {
    // Characters with a meaning in an address are percent-encoded: / becomes %2F, ? %3F, = %3D, &
    // %26 and # %23. Each id therefore stays within its own path segment or query value.
    EXPECT_EQ(GoogleSheetHelper::ExportUrl("../x?gid=1&a", "0#"),
              "https://docs.google.com/spreadsheets/d/..%2Fx%3Fgid%3D1%26a/export?gid=0%23&format=tsv");
    // Puts a bare array into an object under "Items", the same shape that DictionaryWrapper has as
    // JSON.
    EXPECT_EQ(GoogleSheetHelper::WrapArray("[]"), R"({"Items":[]})");
}

}  // namespace
