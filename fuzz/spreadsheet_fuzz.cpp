// The spreadsheet export's conversion to JSON: GoogleSheetHelper::ConvertTSVTextToJsonListObject
// on any text. What must hold, checked against a reading of the export made here on its own:
//   - a data line with fewer cells than the header gives std::out_of_range, two equal keys with
//     non-empty cells in one line std::invalid_argument, the first such line deciding which;
//   - otherwise the output is JSON (whatever bytes came in), written compactly, an array with one
//     object per data line (a final line break adds none), each holding the line's non-empty
//     cells in column order as texts, every valid UTF-8 key and value coming back unchanged.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz/fuzz_support.h"
#include "src/framework/Helper/GoogleSheetHelper.h"

namespace {

using Json = nlohmann::ordered_json;

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0, i = 0;
    while (i < text.size()) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            i += (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    const bool endsWithBreak = !text.empty() && (text.back() == '\n' || text.back() == '\r');
    if (!endsWithBreak || lines.empty()) lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> Cells(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    for (size_t tab = line.find('\t'); tab != std::string_view::npos; tab = line.find('\t', start)) {
        cells.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

bool ValidUtf8(std::string_view s) {
    try {
        (void)Json(std::string(s)).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

enum class Outcome { Json, ShortLine, DuplicateKey };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const std::vector<std::string_view> lines = Lines(text);
    const std::vector<std::string_view> keys = Cells(lines.front());

    Outcome expected = Outcome::Json;
    for (size_t l = 1; l < lines.size() && expected == Outcome::Json; ++l) {
        const auto cells = Cells(lines[l]);
        if (cells.size() < keys.size()) {
            expected = Outcome::ShortLine;
            break;
        }
        std::unordered_set<std::string_view> used;
        for (size_t c = 0; c < keys.size(); ++c)
            if (!cells[c].empty() && !used.insert(keys[c]).second) expected = Outcome::DuplicateKey;
    }

    std::string json;
    try {
        json = Framework::GoogleSheetHelper::ConvertTSVTextToJsonListObject(text);
    } catch (const std::out_of_range&) {
        FUZZ_EXPECT(expected == Outcome::ShortLine, "an out-of-range error without a short line");
        return 0;
    } catch (const std::invalid_argument&) {
        FUZZ_EXPECT(expected == Outcome::DuplicateKey, "a duplicate-key error without two equal keys");
        return 0;
    }
    FUZZ_EXPECT(expected == Outcome::Json, "a bad export was converted: " + json);

    const Json parsed = Json::parse(json, nullptr, false);
    FUZZ_EXPECT(!parsed.is_discarded(), "the output is not JSON: " + json);
    FUZZ_EXPECT(parsed.is_array(), "the output is not an array: " + json);
    FUZZ_EXPECT(parsed.size() == lines.size() - 1,
                "rows: " + std::to_string(parsed.size()) + " for " + std::to_string(lines.size() - 1) + " data lines");
    FUZZ_EXPECT(parsed.dump() == json, "the output is not compact JSON: " + json);

    for (size_t l = 1; l < lines.size(); ++l) {
        const Json& record = parsed[l - 1];
        FUZZ_EXPECT(record.is_object(), "a record is not an object: " + record.dump());
        const auto cells = Cells(lines[l]);
        auto member = record.begin();
        for (size_t c = 0; c < keys.size(); ++c) {
            if (cells[c].empty()) continue;
            FUZZ_EXPECT(member != record.end(), "a non-empty cell is missing: " + record.dump());
            FUZZ_EXPECT(member.value().is_string(), "a value is not a text: " + record.dump());
            if (ValidUtf8(keys[c])) FUZZ_EXPECT(member.key() == keys[c], "a key changed: " + member.key());
            if (ValidUtf8(cells[c]))
                FUZZ_EXPECT(member.value().get<std::string>() == cells[c], "a value changed: " + record.dump());
            ++member;
        }
        FUZZ_EXPECT(member == record.end(), "a record holds more than its non-empty cells: " + record.dump());
    }
    return 0;
}
