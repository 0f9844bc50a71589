/*
 * Builds identifier texts by formatting either random draws or the clock. The random ones all draw
 * through Generator(), which hands out the current World's own generator, so each id advances the
 * sequence that other users of that World's generator see. The GUID forms share NewGuidBytes and
 * differ only in how the 16 bytes are written and cut.
 */
#include "src/framework/Helper/FriendlyGUID.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <random>

#include "platform/engine/world.h"
#include "platform/storage/text.h"

namespace Framework {

namespace {

std::mt19937_64& Generator() {
    if (engine::World* w = engine::World::CurrentOrNull()) return w->random();
    // Being static, the fallback continues its sequence from call to call, but starts it again in
    // each new process.
    static std::mt19937_64 fallback(0x5eed);
    return fallback;
}

int RandomNonNegativeInt() {
    std::uniform_int_distribution<int> dist(0, 2147483646);
    return dist(Generator());
}

std::string Hex(uint64_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%llx", static_cast<unsigned long long>(v));
    return buf;
}

std::array<uint8_t, 16> NewGuidBytes() {
    std::array<uint8_t, 16> bytes{};
    auto& g = Generator();
    uint64_t a = g(), b = g();
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<uint8_t>(a >> (8 * i));
        bytes[8 + i] = static_cast<uint8_t>(b >> (8 * i));
    }
    // The high half of byte 6 becomes 4 and the top two bits of byte 8 become 10, so 0xFF turns
    // into 0x4F and 0xBF respectively.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return bytes;
}

std::string GuidDigits(const std::array<uint8_t, 16>& bytes, bool hyphens) {
    std::string out;
    static const char* digits = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        // Breaks before bytes 4, 6, 8 and 10 give digit groups of 8-4-4-4-12.
        if (hyphens && (i == 4 || i == 6 || i == 8 || i == 10)) out += '-';
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 0xF];
    }
    return out;
}

}  // namespace

std::string FriendlyGUID::NewId_FromRandomInt() { return Hex(static_cast<uint64_t>(RandomNonNegativeInt())); }
std::string FriendlyGUID::NewId_FromRandomLong() { return Hex(static_cast<uint64_t>(RandomNonNegativeInt())); }
std::string FriendlyGUID::NewId_FromRandomDoubleLong() { return NewId_FromRandomLong() + NewId_FromRandomLong(); }

std::string FriendlyGUID::NewId_FromTicks() {
    constexpr double kSecondsFromYear1To1970 = 62135596800.0;
    double local = 0;
    if (engine::World* w = engine::World::CurrentOrNull()) local = w->NowLocalSeconds();
    // Without a World local stays 0, so the text is always 89f7ff5f7b58000.
    auto ticks = static_cast<uint64_t>((local + kSecondsFromYear1To1970) * 1e7);
    return Hex(ticks);
}

std::string FriendlyGUID::NewId_FromGuid() { return GuidDigits(NewGuidBytes(), true); }

std::string FriendlyGUID::NewId_FromGuidBase64() {
    auto bytes = NewGuidBytes();
    std::string text = engine::Base64::Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    for (char& c : text) {
        if (c == '/') c = '_';
        else if (c == '+') c = '-';
    }
    // Sixteen bytes encode to 24 characters ending in "==", so the cut also drops the padding.
    return text.substr(0, 15);
}

std::string FriendlyGUID::NewId_FromGuidShorted() { return GuidDigits(NewGuidBytes(), false).substr(0, 15); }

}  // namespace Framework
