// Sound names from level data: EnumHelper::TryParseEnum<ESound> on any text. A text it accepts names
// a member (ignoring case and surrounding blanks) or is the decimal value of one; anything else gives
// false and None.
#include <charconv>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "src/framework/AudioManager/SoundIds.h"
#include "src/framework/Helper/EnumHelper.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// The value of a text made only of an optional sign and decimal digits.
bool DecimalValue(std::string_view s, long long& out) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    ESound sound = ESound::SFX_Click;
    const bool ok = Framework::EnumHelper::TryParseEnum(text, sound);
    const std::string input(text);
    if (!ok) {
        FUZZ_EXPECT(sound == ESound::None, "a refused text must give None: " + input);
        return 0;
    }
    FUZZ_EXPECT(Framework::EnumHelper::IsDefined(sound), "accepted a text that names no member: " + input);
    const std::string name = Framework::EnumHelper::ToString(sound);
    long long number = 0;
    const bool byName = SameIgnoringCase(name, Trimmed(text));
    const bool byValue = DecimalValue(Trimmed(text), number) && number == static_cast<long long>(sound);
    FUZZ_EXPECT(byName || byValue, "'" + input + "' was read as " + name);
    // A member's own name always reads back as that member.
    ESound again = ESound::None;
    FUZZ_EXPECT(Framework::EnumHelper::TryParseEnum(name, again) && again == sound, "the name " + name + " does not read back");
    return 0;
}
