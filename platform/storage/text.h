#pragma once
// Bytes and text: Base64 and UTF-8.
//
// Strings hold UTF-8. Byte buffers are engine::Bytes. Decoding never throws: malformed input gives
// an empty optional.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

namespace Base64 {
// Standard alphabet (A-Z a-z 0-9 + /) with "=" padding, no line breaks.
std::string Encode(std::span<const uint8_t> bytes);
std::string Encode(std::string_view bytes);
// Strict standard Base64: length a multiple of 4, only the alphabet, "=" only as the last one or
// two characters, unused bits of the last group zero. Anything else gives nothing.
std::optional<Bytes> Decode(std::string_view text);
}  // namespace Base64

namespace Utf8 {
// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no surrogates, nothing above
// U+10FFFF, no truncated sequence.
bool IsValid(std::string_view text);
bool IsValid(std::span<const uint8_t> bytes);
// The UTF-8 bytes of a text (no byte-order mark).
Bytes GetBytes(std::string_view text);
// The text of well-formed UTF-8 bytes (a leading byte-order mark is kept as it is); nothing when
// the bytes are not UTF-8.
std::optional<std::string> GetString(std::span<const uint8_t> bytes);
// The text with every malformed sequence replaced by U+FFFD, as a lenient decoder reads it.
std::string Sanitize(std::string_view text);
}  // namespace Utf8

}  // namespace engine
