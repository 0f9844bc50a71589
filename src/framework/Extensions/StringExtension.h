#pragma once
// Text helpers. Case rules are culture-independent: lower- and upper-case letters are those of
// basic Latin, Latin-1, Greek and Cyrillic, read from UTF-8 text.
#include <string>
#include <string_view>

#include "src/framework/Extensions/EStringMatchType.h"

namespace Framework {

class StringExtension {
public:
    // Exactly: ordinal equality; Exactly_IgnoreCase: equality ignoring case; Contains: ordinal
    // containment; Contains_IgnoreCase: containment ignoring case.
    static bool IsMatchWith(std::string_view self, std::string_view comparedString,
                            EStringMatchType matchType = EStringMatchType::Exactly);
    // Containment; with ignoreCase both texts are lower-cased first.
    static bool Contains(std::string_view self, std::string_view comparedString, bool ignoreCase);
    // "playerName" -> "Player Name", "HTMLParser" -> "HTML Parser"; empty text as it is.
    static std::string SplitCamelCase(std::string_view camelCaseString);
    // The text with its first character upper-cased; empty text is returned empty. A null pointer
    // throws std::invalid_argument naming "input".
    static std::string CapitalizeFirstChar(std::string_view input);
    static std::string CapitalizeFirstChar(const char* input);
    // The text as a 32-bit float (blanks around it, a sign, a decimal point and an exponent
    // allowed; no group separators), or 0 when it does not parse. Too large a value gives an
    // infinity of its sign.
    static float TryParseToFloat(std::string_view text);

    // Culture-independent case mapping of UTF-8 text (used by the operations above).
    static std::string ToLowerInvariant(std::string_view text);
    static std::string ToUpperInvariant(std::string_view text);
};

}  // namespace Framework
