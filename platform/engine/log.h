#pragma once
// The engine's log: one sink with plain, warning and error levels. Tests capture it and compare
// exact lines; the executable prints it. Thread-safe, since the mediation SDK may log off the main
// thread.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Log, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
    bool operator==(const LogLine&) const = default;
};

namespace Debug {
void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
// Logs an exception the way the engine reports a throwing handler: "[Exception] <what>" as an error.
void LogException(const std::exception& e);
}  // namespace Debug

// Where log lines go. By default lines are kept in memory (the capture) and, when echo is on,
// printed to standard error. Listeners see every line as it is written.
class LogSink {
public:
    static void Write(LogLevel level, std::string_view text);

    // Every line written since the last Clear(), in order.
    static std::vector<LogLine> Lines();
    // Only the texts of the lines of one level.
    static std::vector<std::string> Texts(LogLevel level);
    static std::vector<std::string> AllTexts();
    static void Clear();
    // Whether a line with exactly this text (at any level) was written since the last Clear().
    static bool Contains(std::string_view text);
    static size_t Count(std::string_view text);

    static void SetEcho(bool echo);  // print to stderr as lines arrive (off by default)
    static int AddListener(std::function<void(const LogLine&)> listener);
    static void RemoveListener(int id);
};

// RAII capture for tests: clears the sink on construction and on destruction.
class LogCapture {
public:
    LogCapture() { LogSink::Clear(); }
    ~LogCapture() { LogSink::Clear(); }
    std::vector<LogLine> Lines() const { return LogSink::Lines(); }
    std::vector<std::string> Errors() const { return LogSink::Texts(LogLevel::Error); }
    std::vector<std::string> Warnings() const { return LogSink::Texts(LogLevel::Warning); }
    std::vector<std::string> Logs() const { return LogSink::Texts(LogLevel::Log); }
    bool Contains(std::string_view text) const { return LogSink::Contains(text); }
    size_t Count(std::string_view text) const { return LogSink::Count(text); }
};

}  // namespace engine
