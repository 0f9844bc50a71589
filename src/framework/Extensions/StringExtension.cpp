/*
 * Compares, re-cases, splits and parses UTF-8 text without using the locale. Operations that
 * change case decode the bytes to code points, map each one through small range tables and encode
 * the result again. Case-sensitive comparison works on the bytes directly, and number parsing
 * never decodes. No state is kept between calls.
 */
#include "src/framework/Extensions/StringExtension.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Framework {

namespace {

// UTF-8 <-> code points. Malformed bytes are kept as single code points (U+0080..U+00FF would be
// re-encoded, so they are carried as raw bytes with a marker bit instead).
constexpr char32_t kRawByte = 0x80000000u;

// Reads one code point at a time; the lead byte's top bits give the sequence length, with 0 for a
// byte that cannot start one. For C3 A9 the lead leaves 3, and (3 << 6) | 0x29 gives U+00E9.
std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // A sequence cut off by the end of the text fails here, before its continuation bytes
        // would be read past the end.
        bool ok = len > 0 && i + static_cast<size_t>(len) <= s.size();
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; ok && k < len; ++k) {
            unsigned char cc = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((cc >> 6) != 0x2) ok = false;
            else cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            // Only the first byte of a bad sequence is consumed, so decoding resumes at the next
            // byte and a valid character there is still found. The marker lies above anything four
            // bytes can decode to, so it cannot clash with a real code point.
            out.push_back(kRawByte | c);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

// Inverse of Decode for one code point, appended to out. The marker test must come first, since a
// marked byte would otherwise fall into the four-byte branch instead of being written back as it
// was.
void Encode(char32_t cp, std::string& out) {
    if (cp & kRawByte) {
        out.push_back(static_cast<char>(cp & 0xFF));
    } else if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string Encode(const std::vector<char32_t>& cps) {
    std::string out;
    for (char32_t c : cps) Encode(c, out);
    return out;
}

// Decides word boundaries in SplitCamelCase. It accepts more than Upper can map: U+00DF and
// accented Greek letters count as lower-case here yet have no capital in Upper. Digits, blanks,
// capitals and raw bytes are all non-lower.
bool IsLower(char32_t c) {
    if (c & kRawByte) return false;
    if (c >= 'a' && c <= 'z') return true;
    if (c == 0xB5 || (c >= 0xDF && c <= 0xFF && c != 0xF7)) return true;  // Latin-1
    if (c >= 0x3AC && c <= 0x3CE) return true;                            // Greek
    if (c >= 0x430 && c <= 0x45F) return true;                            // Cyrillic
    return false;
}

// Most ranges sit 32 above their capitals, but Cyrillic U+0450 to U+045F sit 80 above: U+0451
// becomes U+0401. U+00F7 is the division sign and U+03C2 the final sigma, so both stay as they
// are. Anything outside the ranges is returned unchanged.
char32_t Upper(char32_t c) {
    if (c & kRawByte) return c;
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

char32_t Lower(char32_t c) {
    if (c & kRawByte) return c;
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    // This capital lies outside Latin-1, so it needs its own case, mirroring the one in Upper.
    if (c == 0x178) return 0xFF;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

}  // namespace

std::string StringExtension::ToLowerInvariant(std::string_view text) {
    auto cps = Decode(text);
    for (auto& c : cps) c = Lower(c);
    return Encode(cps);
}

std::string StringExtension::ToUpperInvariant(std::string_view text) {
    auto cps = Decode(text);
    for (auto& c : cps) c = Upper(c);
    return Encode(cps);
}

bool StringExtension::Contains(std::string_view self, std::string_view compared, bool ignoreCase) {
    if (!ignoreCase) return self.find(compared) != std::string_view::npos;
    // An empty compared text is found in every text, with or without case.
    return ToLowerInvariant(self).find(ToLowerInvariant(compared)) != std::string::npos;
}

bool StringExtension::IsMatchWith(std::string_view self, std::string_view compared, EStringMatchType matchType) {
    switch (matchType) {
        case EStringMatchType::Exactly: return self == compared;
        // Equality folds to upper case while containment folds to lower, so a change to one
        // mapping table affects only one of the two modes.
        case EStringMatchType::Exactly_IgnoreCase: return ToUpperInvariant(self) == ToUpperInvariant(compared);
        case EStringMatchType::Contains: return Contains(self, compared, false);
        case EStringMatchType::Contains_IgnoreCase: return Contains(self, compared, true);
    }
    // Reached only for a value outside the enumeration, which matches nothing.
    return false;
}

std::string StringExtension::SplitCamelCase(std::string_view text) {
    if (text.empty()) return std::string(text);
    auto in = Decode(text);
    // Pass 1: a non-lower followed by a non-lower and a lower gets a blank after the first.
    std::vector<char32_t> a;
    for (size_t i = 0; i < in.size();) {
        // Splits a run of capitals before its last one, which starts the next word. In
        // "HTMLParser" the first match is "LPa", giving "HTML Parser".
        if (i + 2 < in.size() && !IsLower(in[i]) && !IsLower(in[i + 1]) && IsLower(in[i + 2])) {
            a.push_back(in[i]);
            a.push_back(U' ');
            a.push_back(in[i + 1]);
            a.push_back(in[i + 2]);
            i += 3;  // matches do not overlap
        } else {
            a.push_back(in[i]);
            ++i;
        }
    }
    // Pass 2: a lower followed by a non-lower gets a blank between them.
    std::vector<char32_t> b;
    for (size_t i = 0; i < a.size();) {
        // Works on the output of pass 1. "playerName" splits between r and N, and a digit counts
        // as non-lower, so "level2" becomes "level 2" before its first letter is raised.
        if (i + 1 < a.size() && IsLower(a[i]) && !IsLower(a[i + 1])) {
            b.push_back(a[i]);
            b.push_back(U' ');
            b.push_back(a[i + 1]);
            i += 2;
        } else {
            b.push_back(a[i]);
            ++i;
        }
    }
    if (!b.empty()) b[0] = Upper(b[0]);
    return Encode(b);
}

std::string StringExtension::CapitalizeFirstChar(std::string_view input) {
    if (input.empty()) return std::string();
    auto cps = Decode(input);
    char32_t up = Upper(cps[0]);
    // When the first character has no other upper-case form, the input is copied without
    // re-encoding.
    if (up == cps[0]) return std::string(input);
    cps[0] = up;
    return Encode(cps);
}

std::string StringExtension::CapitalizeFirstChar(const char* input) {
    // Checked before the conversion below, because building a string_view from a null pointer is
    // undefined.
    if (!input) throw std::invalid_argument("Value cannot be null. (Parameter 'input')");
    return CapitalizeFirstChar(std::string_view(input));
}

float StringExtension::TryParseToFloat(std::string_view text) {
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    std::string_view s = text.substr(b, e - b);
    bool negative = false;
    // from_chars rejects a leading plus, so the sign is taken off by hand and applied at the end.
    // A second sign is refused below, as from_chars would accept a minus there and "+-5" would
    // parse.
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || s[0] == '+' || s[0] == '-') return 0;
    float v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    // The whole text must be consumed, so "12px" gives 0 rather than 12. This also holds for
    // out-of-range numbers, where ptr still marks the end of the number.
    if (ptr != s.data() + s.size()) return 0;
    if (ec == std::errc::result_out_of_range) {
        // Too large gives an infinity, too small rounds to zero.
        double d = 0;
        // An out-of-range result does not tell overflow from underflow, so the number is read
        // again as a double: 1e-50 fits and is below 1, giving zero. If even a double cannot hold
        // it, the exponent's sign decides: 1e-400 gives zero and 1e400 infinity.
        auto [p2, ec2] = std::from_chars(s.data(), s.data() + s.size(), d, std::chars_format::general);
        (void)p2;
        size_t ex = s.find_first_of("eE");
        bool tiny = ec2 == std::errc() ? std::fabs(d) < 1.0
                                       : (ex != std::string_view::npos && ex + 1 < s.size() && s[ex + 1] == '-');
        v = tiny ? 0.0f : std::numeric_limits<float>::infinity();
    } else if (ec != std::errc()) {
        return 0;
    }
    return negative ? -v : v;
}

}  // namespace Framework
