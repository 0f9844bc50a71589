#pragma once
// GoogleSheetHelper: loads one tab of an online spreadsheet as configuration. It downloads the tab
// exported as tab-separated text, turns the rows into a JSON array of flat records whose values
// are all texts, can keep both texts in cache files (written, never read back), and reads the
// array into a list of records of the caller's type through the engine's JSON utility.
//
// The export: lines end at "\r\n", "\r" or "\n"; a final line break ends the last line (it adds no
// empty line). Cells are separated by tabs; empty cells count. Line 0 holds the keys; every later
// line, an empty one included, is one record.
// The JSON: "[" records joined by "," "]", a record "{" pairs joined by "," "}", a pair
// "\"key\":\"value\"", with no blanks. A record holds the non-empty cells of its line, in column
// order. Keys and values are escaped as JSON strings: quote, backslash and control characters get
// their escapes, and bytes that are not UTF-8 become U+FFFD, so that the output is always JSON.
//
// Errors of the conversion reach its caller: a data line with fewer cells than the header
// (std::out_of_range "Index was outside the bounds of the array."), two equal keys with non-empty
// cells in one line (std::invalid_argument "An item with the same key has already been added.
// Key: <key>").
//
// GetConfig: download, then write the export to tsvCachePath, convert, write the JSON to
// jsonCachePath, then (with a callback) read the list and hand it over, on the main thread. A
// download that fails (no connection, or a status outside 200..299) is logged as
//   "GoogleSheetHelper: downloading <url> failed: <error>"
// and goes no further: no cache is written and the callback is not called. So does a conversion
// that fails ("GoogleSheetHelper: the sheet could not be converted: <what>"; the export's cache is
// written by then) and a cache file that cannot be written ("GoogleSheetHelper: could not write
// <path>"). Empty cache paths write nothing.
//
// Reading records: the engine's JSON utility fills each field of T from the key of its name; a
// record type declares its fields with PELMORA_JSON_RECORD. Every value is a JSON text, so a field
// that is not a std::string makes the whole read fail: the error
//   "GoogleSheetHelper: the JSON text is not a list of <T>"
// and an empty list.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "platform/storage/json.h"

namespace Framework {

// A JSON array read through the JSON utility, as the value of the key "Items".
template <class T>
struct Wrapper {
    std::vector<T> Items;
};
template <class T>
engine::OrderedJson PelmoraJsonWrite(const Wrapper<T>& w) {
    engine::OrderedJson j = engine::OrderedJson::object();
    j["Items"] = engine::json_detail::Write(w.Items);
    return j;
}
template <class T>
bool PelmoraJsonRead(const engine::OrderedJson& j, Wrapper<T>& w) {
    return j.is_object() && engine::json_detail::ReadMember(j, "Items", w.Items);
}

struct KeyValuePair {
    KeyValuePair() = default;
    KeyValuePair(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}
    std::string Key;
    std::string Value;
};
PELMORA_JSON_RECORD(KeyValuePair, Key, Value)

// A text map as a list of pairs, in the map's order.
struct DictionaryWrapper {
    DictionaryWrapper() = default;
    explicit DictionaryWrapper(const std::map<std::string, std::string>& dictionary) {
        for (const auto& [k, v] : dictionary) Items.emplace_back(k, v);
    }
    std::vector<KeyValuePair> Items;
};
PELMORA_JSON_RECORD(DictionaryWrapper, Items)

class GoogleSheetHelper {
public:
    // One record: its pairs in insertion order.
    using Record = std::vector<std::pair<std::string, std::string>>;

    // The spreadsheet service's host (configuration).
    static inline std::string ExportHost = "https://docs.google.com";

    template <class T>
    static void GetConfig(const std::string& sheetId, const std::string& gridId,
                          std::function<void(std::vector<T>)> callback, const std::string& tsvCachePath = "",
                          const std::string& jsonCachePath = "") {
        GetSheetTSVText(sheetId, gridId, [callback, tsvCachePath, jsonCachePath](const std::string& tsv) {
            std::string json;
            if (!ConvertAndCache(tsv, tsvCachePath, jsonCachePath, json)) return;
            if (callback) callback(DeserializeJsonToList<T>(json));
        });
    }

    // Downloads the export of one tab; the callback gets its text (only when the download worked).
    static void GetSheetTSVText(const std::string& sheetId, const std::string& gridId,
                                std::function<void(const std::string&)> callback);
    // host + "/spreadsheets/d/" + sheetId + "/export?gid=" + gridId + "&format=tsv", the two ids
    // percent-encoded so that they can never change the address's path or query.
    static std::string ExportUrl(const std::string& sheetId, const std::string& gridId);

    static std::string ConvertTSVTextToJsonListObject(std::string_view tsvText);
    static std::string ConvertToJson(const std::vector<Record>& data);

    template <class T>
    static std::vector<T> DeserializeJsonToList(const std::string& json) {
        auto wrapper = engine::JsonUtility::FromJson<Wrapper<T>>(WrapArray(json));
        if (!wrapper) {
            engine::Debug::LogError("GoogleSheetHelper: the JSON text is not a list of " + engine::TypeShortName<T>());
            return {};
        }
        return std::move(wrapper->Items);
    }

    // ---- Steps ----
    static void LoadTextFromWeb(const std::string& url, std::function<void(const std::string&)> callBack);
    // "{\"Items\":" + json + "}"
    static std::string WrapArray(std::string_view json);
    // The text as the inside of a JSON string.
    static std::string EscapeString(std::string_view str);
    // Replaces the file's content (created when missing); nothing for an empty path. False when it
    // could not be written.
    static bool TryWriteTextToFile(const std::string& path, std::string_view text);

private:
    static bool ConvertAndCache(const std::string& tsv, const std::string& tsvCachePath,
                                const std::string& jsonCachePath, std::string& json);
};

}  // namespace Framework
