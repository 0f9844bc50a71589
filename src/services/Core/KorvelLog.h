#pragma once
// The service framework's log: every message carries the prefix "========== ". The framework
// writes its progress and its failures, successes included, mostly through LogError.
#include <string_view>

class KorvelLog {
public:
    static constexpr std::string_view Prefix = "========== ";

    // "========== " + text, as a plain message.
    static void Log(std::string_view text);
    // "========== " + text, as an error message.
    static void LogError(std::string_view text);
};
