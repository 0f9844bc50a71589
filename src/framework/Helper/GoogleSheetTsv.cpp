// The spreadsheet export's conversion to JSON. Kept apart from the download so that it builds on
// its own (the fuzz target links this file alone).
#include <cstdio>
#include <stdexcept>
#include <unordered_set>

#include "src/framework/Helper/GoogleSheetHelper.h"

namespace Framework {

namespace {

// Lines of the export; a line break at the very end ends the last line and adds none.
std::vector<std::string_view> SplitLines(std::string_view text) {
    // The views point into the caller's text, which must outlive them.
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // Steps over the '\n' of a "\r\n" pair so that it counts as one break: "a\r\nb" gives "a"
        // and "b", with no empty line between them.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Adds the unterminated last line, or one empty line for an empty text. The result therefore
    // has at least one element, which lets the converter call front() unchecked. For "a\n", start
    // equals the size and a line exists already, so nothing is added.
    if (start < text.size() || lines.empty()) lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    size_t start = 0;
    // Runs one step past the last character so that the end of the line closes the last cell.
    // "a\t\tb" gives "a", "" and "b"; an empty line gives one empty cell.
    for (size_t i = 0; i <= line.size(); ++i)
        if (i == line.size() || line[i] == '\t') {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    return cells;
}

// The length of the well-formed UTF-8 sequence at s[i], or 0 when it is not one.
size_t Utf8Length(std::string_view s, size_t i) {
    // Reads bytes as unsigned, since a plain char may be negative and would fail the range
    // comparisons. The index i must lie inside s.
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = b(i);
    size_t len;
    // The allowed range of the second byte. Some lead bytes narrow it below; later bytes always
    // use the full 0x80..0xBF.
    unsigned char lo = 0x80, hi = 0xBF;
    // Lead bytes 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII
    // characters.
    if (c >= 0xC2 && c <= 0xDF) len = 2;
    else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        // A smaller second byte would be an overlong form of a character that fits in two bytes;
        // the 0xF0 case below does the same for three.
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // Must come before the reads of the following bytes, which would otherwise run past the end on
    // a truncated sequence.
    if (i + len > s.size()) return 0;
    if (b(i + 1) < lo || b(i + 1) > hi) return 0;
    for (size_t k = 2; k < len; ++k)
        if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
    return len;
}

}  // namespace

std::string GoogleSheetHelper::EscapeString(std::string_view str) {
    std::string out;
    out.reserve(str.size() + 8);
    // The index advances inside the body: by one for ASCII or a bad byte, by the whole sequence
    // for a valid character.
    for (size_t i = 0; i < str.size();) {
        const unsigned char c = static_cast<unsigned char>(str[i]);
        if (c < 0x80) {
            switch (c) {
                case '"': out += "\\\""; break;
                case '\\': out += "\\\\"; break;
                case '\b': out += "\\b"; break;
                case '\f': out += "\\f"; break;
                case '\n': out += "\\n"; break;
                case '\r': out += "\\r"; break;
                case '\t': out += "\\t"; break;
                default:
                    if (c < 0x20) {
                        char buf[8];
                        std::snprintf(buf, sizeof buf, "\\u%04x", c);
                        out += buf;
                    } else {
                        out += static_cast<char>(c);
                    }
            }
            ++i;
            continue;
        }
        const size_t len = Utf8Length(str, i);
        if (len == 0) {
            out += "\xEF\xBF\xBD";  // U+FFFD for a byte that starts no UTF-8 character
            // Skips only the one bad byte, so decoding resumes at the next. A text ending in the
            // first two bytes of a three-byte character yields two U+FFFD.
            ++i;
        } else {
            out.append(str.substr(i, len));
            i += len;
        }
    }
    return out;
}

// Keys are written as given, without a check for duplicates; the converter below does that check
// while building its records. No records give "[]", and a record without pairs gives "{}".
std::string GoogleSheetHelper::ConvertToJson(const std::vector<Record>& data) {
    std::string json = "[";
    for (size_t r = 0; r < data.size(); ++r) {
        if (r > 0) json += ',';
        json += '{';
        for (size_t p = 0; p < data[r].size(); ++p) {
            if (p > 0) json += ',';
            json += '"';
            json += EscapeString(data[r][p].first);
            json += "\":\"";
            json += EscapeString(data[r][p].second);
            json += '"';
        }
        json += '}';
    }
    return json + "]";
}

std::string GoogleSheetHelper::ConvertTSVTextToJsonListObject(std::string_view tsvText) {
    const std::vector<std::string_view> lines = SplitLines(tsvText);
    const std::vector<std::string_view> keys = SplitCells(lines.front());
    std::vector<Record> records;
    records.reserve(lines.size() - 1);
    for (size_t l = 1; l < lines.size(); ++l) {
        const std::vector<std::string_view> cells = SplitCells(lines[l]);
        // Guards the cells[c] access below. Cells beyond the header's width are ignored. An empty
        // line has one cell, so it passes only under a one-column header, where it becomes an
        // empty record.
        if (cells.size() < keys.size()) throw std::out_of_range("Index was outside the bounds of the array.");
        Record record;
        std::unordered_set<std::string_view> used;
        for (size_t c = 0; c < keys.size(); ++c) {
            // Skipped before the duplicate check, so two columns may share a key as long as a line
            // fills only one of them. With keys "id" and "name", the line "7\t" gives {"id":"7"}.
            if (cells[c].empty()) continue;
            if (!used.insert(keys[c]).second)
                throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                            std::string(keys[c]));
            record.emplace_back(std::string(keys[c]), std::string(cells[c]));
        }
        records.push_back(std::move(record));
    }
    return ConvertToJson(records);
}

std::string GoogleSheetHelper::WrapArray(std::string_view json) { return "{\"Items\":" + std::string(json) + "}"; }

}  // namespace Framework
