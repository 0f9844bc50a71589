/*
 * Turns floating-point numbers into text. Format handles NaN and the infinities, gets the shortest
 * round-trip digits from to_chars, and Layout rearranges them into plain or exponent notation.
 */
#include "src/services/Core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace {

// Lays out shortest scientific digits ("d.ddde±x" from to_chars) in the default text form.
std::string Layout(const char* begin, const char* end, int maxPlainExponent) {
    std::string s(begin, end);
    bool negative = false;
    if (!s.empty() && s[0] == '-') {
        negative = true;
        s.erase(0, 1);
    }
    auto e = s.find('e');
    std::string mantissa = s.substr(0, e);
    // The copy in s is null-terminated, which to_chars does not provide and atoi needs; "+03"
    // reads as 3.
    int exponent = std::atoi(s.c_str() + e + 1);
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    // The sign is kept, so negative zero gives "-0".
    if (digits == "0") return out + "0";
    // With a limit of 15, 1e15 becomes "1E+15", while 1e14 is written out in full. Exponents get
    // at least two digits.
    if (exponent < -4 || exponent >= maxPlainExponent) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1, std::string::npos);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        int a = std::abs(exponent);
        if (a < 10) out += '0';
        out += std::to_string(a);
        return out;
    }
    // 0.00015 arrives as digits "15" with exponent -4: three zeros follow the point.
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
        return out;
    }
    // Exponent 3 means four integer digits: "15" is padded to "1500". With exponent 2, "12345"
    // splits into "123.45".
    const size_t intDigits = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= intDigits) {
        out += digits;
        out.append(intDigits - digits.size(), '0');
    } else {
        out.append(digits, 0, intDigits);
        out += '.';
        out.append(digits, intDigits, std::string::npos);
    }
    return out;
}

template <class F>
std::string Format(F value, int maxPlainExponent) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-∞" : "∞";
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    if (r.ec != std::errc()) return "NaN";
    return Layout(buf, r.ptr, maxPlainExponent);
}

}  // namespace

std::string NumberText(double value) { return Format(value, 15); }
std::string NumberText(float value) { return Format(value, 7); }
