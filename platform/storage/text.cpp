/*
 * Converts between bytes and Base64 text, and checks or repairs UTF-8. Both Base64 directions come
 * from one alphabet string, since the reverse table is built from it at compile time. The UTF-8
 * checks rest on SequenceLength, which judges one sequence at a time: validation stops at the
 * first malformed one, while Sanitize puts a replacement there and goes on. No state is kept
 * between calls.
 */
#include "platform/storage/text.h"

#include <array>

namespace engine {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a character to its 6-bit value and everything else, '=' included, to -1. The loop stops at
// 64 so that the string's terminating zero is not entered as a digit.
constexpr std::array<int8_t, 256> MakeDecodeTable() {
    std::array<int8_t, 256> t{};
    for (auto& v : t) v = -1;
    for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return t;
}
constexpr auto kDecode = MakeDecodeTable();

// Length of the well-formed sequence starting at i, or 0 when it is malformed.
size_t SequenceLength(const uint8_t* p, size_t n, size_t i) {
    uint8_t b = p[i];
    if (b < 0x80) return 1;
    size_t len;
    uint32_t cp;
    // C0 and C1 are left out because they could only start overlong forms of ASCII, and F5 upwards
    // because they would exceed U+10FFFF.
    if (b >= 0xC2 && b <= 0xDF) { len = 2; cp = b & 0x1F; }
    else if (b >= 0xE0 && b <= 0xEF) { len = 3; cp = b & 0x0F; }
    else if (b >= 0xF0 && b <= 0xF4) { len = 4; cp = b & 0x07; }
    else return 0;
    // Must come before the loop, which reads up to len - 1 bytes past i.
    if (i + len > n) return 0;
    for (size_t k = 1; k < len; ++k) {
        uint8_t c = p[i + k];
        if ((c & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits. For E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    // The lead byte alone does not rule these out: E0 80 80 has the right shape but is an overlong
    // zero, and ED A0 80 gives the surrogate D800.
    if (len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) return 0;
    if (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) return 0;
    return len;
}

bool ValidBytes(const uint8_t* p, size_t n) {
    for (size_t i = 0; i < n;) {
        size_t len = SequenceLength(p, n, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

// Unsigned bytes are needed for the range tests above, since plain char may be signed.
const uint8_t* AsBytes(std::string_view s) { return reinterpret_cast<const uint8_t*>(s.data()); }

}  // namespace

std::string Base64::Encode(std::span<const uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t v = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    size_t rest = bytes.size() - i;
    // The missing bytes count as zero bits. A lone 0x4D gives v = 0x4D0000, hence the digits 19
    // and 16, written as "TQ==".
    if (rest == 1) {
        uint32_t v = uint32_t(bytes[i]) << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        uint32_t v = (uint32_t(bytes[i]) << 16) | (uint32_t(bytes[i + 1]) << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string Base64::Encode(std::string_view bytes) { return Encode(std::span<const uint8_t>(AsBytes(bytes), bytes.size())); }

std::optional<Bytes> Base64::Decode(std::string_view text) {
    // An empty text passes and decodes to an empty buffer, which is not the same as the empty
    // optional.
    if (text.size() % 4 != 0) return std::nullopt;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        int pad = 0;
        // Padding is recognised in the last group only. Elsewhere, or in a form such as "TQ=A",
        // pad does not cover the '=' and the table lookup rejects it.
        if (last) {
            if (text[i + 3] == '=') pad = (text[i + 2] == '=') ? 2 : 1;
        }
        int v[4];
        for (int k = 0; k < 4; ++k) {
            if (k >= 4 - pad) { v[k] = 0; continue; }
            v[k] = kDecode[static_cast<uint8_t>(text[i + k])];
            if (v[k] < 0) return std::nullopt;  // also a '=' anywhere but the end
        }
        uint32_t group = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
        // The bits below the last whole byte must be zero, so that each byte string has one
        // accepted spelling. "TQ==" gives 0x4D0000 and passes; "TR==" gives 0x4D1000 and is
        // refused.
        if (pad == 2 && (group & 0xFFFF) != 0) return std::nullopt;
        if (pad == 1 && (group & 0xFF) != 0) return std::nullopt;
        out.push_back(static_cast<uint8_t>(group >> 16));
        if (pad < 2) out.push_back(static_cast<uint8_t>(group >> 8));
        if (pad < 1) out.push_back(static_cast<uint8_t>(group));
    }
    return out;
}

bool Utf8::IsValid(std::string_view text) { return ValidBytes(AsBytes(text), text.size()); }
bool Utf8::IsValid(std::span<const uint8_t> bytes) { return ValidBytes(bytes.data(), bytes.size()); }

Bytes Utf8::GetBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

std::optional<std::string> Utf8::GetString(std::span<const uint8_t> bytes) {
    if (!IsValid(bytes)) return std::nullopt;
    return std::string(bytes.begin(), bytes.end());
}

std::string Utf8::Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const uint8_t* p = AsBytes(text);
    for (size_t i = 0; i < text.size();) {
        size_t len = SequenceLength(p, text.size(), i);
        // Advances a single byte, so each byte that starts no well-formed sequence gets its own
        // U+FFFD: a cut-off E2 82 becomes two. The next valid character is therefore not
        // swallowed.
        if (len == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(text.data() + i, len);
            i += len;
        }
    }
    return out;
}

}  // namespace engine
