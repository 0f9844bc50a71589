/*
 * Pins down the strict side of the Base64 and UTF-8 helpers. Good input must survive a round trip,
 * while bad input must yield an empty optional instead of a best guess. Sanitize is the exception:
 * it accepts malformed text and repairs it.
 */
#include "platform/storage/text.h"

#include <gtest/gtest.h>

namespace {

using engine::Base64::Decode;
using engine::Base64::Encode;

TEST(Base64, EncodesTheStandardVectors) {
    // The lengths 0 to 6 pass twice through the three endings: no padding, two pad characters and
    // one. Empty text decodes to an empty result, which is not a failure.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (auto [plain, encoded] : cases) {
        EXPECT_EQ(Encode(std::string_view(plain)), encoded) << plain;
        auto back = Decode(encoded);
        ASSERT_TRUE(back) << encoded;
        EXPECT_EQ(std::string(back->begin(), back->end()), plain);
    }
}

TEST(Base64, RoundTripsEveryByteValueAndUsesBothHighSymbols) {
    engine::Bytes all;
    for (int i = 0; i < 256; ++i) all.push_back(static_cast<uint8_t>(i));
    std::string text = Encode(all);
    // These two symbols stand for 62 and 63, the places where the URL-safe alphabet differs from
    // the standard one.
    EXPECT_NE(text.find('+'), std::string::npos);
    EXPECT_NE(text.find('/'), std::string::npos);
    EXPECT_EQ(Decode(text), all);
}

TEST(Base64, RejectsMalformedText) {
    // On unused bits: "f" encodes to Zg==, where g is 32, or 100000 in binary. In Zh== the h is
    // 33, or 100001, and its last four bits belong to no byte. Accepting it would give one byte
    // two spellings.
    const char* bad[] = {
        "Zg=",       // length not a multiple of 4
        "Zg==Zg==",  // padding in the middle
        "Z===",      // three pad characters
        "====",
        "Zh==",      // unused bits not zero
        "Zm9=",      // unused bits not zero
        "Zm9v!A==",  // outside the alphabet
        "Zm 9v",     // blanks
        "Zm9v\n",    // line break
        "Zm-_",      // URL-safe alphabet is not standard Base64
    };
    for (const char* text : bad) EXPECT_FALSE(Decode(text)) << text;
}

TEST(Utf8, ValidatesWellFormedText) {
    // The edge cases by value: C0 AF would spell 2F in two bytes, ED A0 80 would be U+D800, and F4
    // 90 80 80 would be U+110000, one past the last code point.
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"plain ascii", true},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true},  // é € emoji
        {"\x80", false},                                   // stray continuation byte
        {"\xC0\xAF", false},                               // overlong '/'
        {"\xE0\x80\xAF", false},                           // overlong, three bytes
        {"\xED\xA0\x80", false},                           // surrogate half
        {"\xF4\x90\x80\x80", false},                       // above U+10FFFF
        {"\xE2\x82", false},                               // truncated
        {"\xFF", false},
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(engine::Utf8::IsValid(text), valid) << testing::PrintToString(text);
        EXPECT_EQ(engine::Utf8::GetString(engine::Utf8::GetBytes(text)).has_value(), valid);
    }
}

TEST(Utf8, SanitizeReplacesEachMalformedByte) {
    // The cut sequence E2 82 gives two replacement characters, one per byte. The literal is split
    // before b because b is a hex digit and would otherwise join the escape.
    EXPECT_EQ(engine::Utf8::Sanitize("a\xFF" "b\xE2\x82"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(engine::Utf8::Sanitize("caf\xC3\xA9"), "caf\xC3\xA9");
}

}  // namespace
