/*
 * Builds the export address of a spreadsheet tab, downloads it and stores the texts made from it.
 * Both ids are percent-encoded into the address before the request goes out, and the answer
 * arrives later in a lambda that either logs the error or passes the text on. The caching step
 * then runs on that text in a fixed order: write the export, convert it, write the JSON. It
 * reports failure through its return value, so the caller can stop there.
 */
#include "src/framework/Helper/GoogleSheetHelper.h"

#include <exception>

#include "platform/net/web_requests.h"
#include "platform/storage/files.h"

namespace Framework {

namespace {
// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes. The loop variable
// is unsigned, which keeps c >> 4 within 0..15 as an index into kHex. For example "a/b" gives
// "a%2Fb", since '/' is 0x2F.
std::string PercentEncode(std::string_view s) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}
}  // namespace

std::string GoogleSheetHelper::ExportUrl(const std::string& sheetId, const std::string& gridId) {
    return ExportHost + "/spreadsheets/d/" + PercentEncode(sheetId) + "/export?gid=" + PercentEncode(gridId) +
           "&format=tsv";
}

void GoogleSheetHelper::GetSheetTSVText(const std::string& sheetId, const std::string& gridId,
                                        std::function<void(const std::string&)> callback) {
    LoadTextFromWeb(ExportUrl(sheetId, gridId), std::move(callback));
}

void GoogleSheetHelper::LoadTextFromWeb(const std::string& url, std::function<void(const std::string&)> callBack) {
    // The lambda owns copies of the address and the callback, because the caller's references may
    // be gone when the response arrives.
    engine::WebRequests::Current().Get(url, [url, callBack = std::move(callBack)](const engine::WebResponse& response) {
        if (!response.succeeded()) {
            engine::Debug::LogError("GoogleSheetHelper: downloading " + url + " failed: " + response.error());
            return;
        }
        if (callBack) callBack(response.text);
    });
}

bool GoogleSheetHelper::TryWriteTextToFile(const std::string& path, std::string_view text) {
    // An empty path counts as success, so that ConvertAndCache carries on when no cache is wanted.
    if (path.empty()) return true;
    if (engine::Files::WriteAllText(path, text)) return true;
    engine::Debug::LogError("GoogleSheetHelper: could not write " + path);
    return false;
}

bool GoogleSheetHelper::ConvertAndCache(const std::string& tsv, const std::string& tsvCachePath,
                                        const std::string& jsonCachePath, std::string& json) {
    if (!TryWriteTextToFile(tsvCachePath, tsv)) return false;
    // The converter throws on a malformed sheet; the exception is turned into a false return here
    // so that it does not escape into the web request's callback.
    try {
        json = ConvertTSVTextToJsonListObject(tsv);
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("GoogleSheetHelper: the sheet could not be converted: ") + e.what());
        return false;
    }
    return TryWriteTextToFile(jsonCachePath, json);
}

}  // namespace Framework
