/*
 * Collects log lines in one process-wide store and passes each new line on to stderr, when echo is
 * on, and to the registered listeners. The Debug functions all end in LogSink::Write, which stores
 * the line first and then delivers it. One mutex guards the lines, listeners and echo flag, and
 * queries return copies, so callers hold no reference into the store.
 */
#include "platform/engine/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct SinkState {
    std::mutex mutex;
    std::vector<LogLine> lines;
    std::map<int, std::function<void(const LogLine&)>> listeners;
    int nextListener = 1;
    bool echo = false;
};

SinkState& State() {
    static SinkState* s = new SinkState();  // never destroyed: lines may be written at exit
    return *s;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
        default: return "";
    }
}

}  // namespace

void LogSink::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    LogLine line{level, std::string(text)};
    // The listeners are copied because the mutex is not recursive: one that logged while it was
    // held would block itself. A listener removed after the copy still receives this line. One
    // that logs on every line would recurse without end.
    std::vector<std::function<void(const LogLine&)>> listeners;
    bool echo;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        s.lines.push_back(line);
        listeners.reserve(s.listeners.size());
        // The map is ordered by id, so listeners run in the order they were added.
        for (auto& [id, fn] : s.listeners) listeners.push_back(fn);
        echo = s.echo;
    }
    if (echo) std::fprintf(stderr, "%s%s\n", Prefix(level), line.text.c_str());
    // Outside the lock, so a listener may log or remove itself.
    for (auto& fn : listeners) {
        try {
            fn(line);
        } catch (...) {
            // A failing listener must not break logging for everyone else.
        }
    }
}

std::vector<LogLine> LogSink::Lines() {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.lines;
}

std::vector<std::string> LogSink::Texts(LogLevel level) {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<std::string> out;
    for (auto& l : s.lines)
        if (l.level == level) out.push_back(l.text);
    return out;
}

std::vector<std::string> LogSink::AllTexts() {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<std::string> out;
    out.reserve(s.lines.size());
    for (auto& l : s.lines) out.push_back(l.text);
    return out;
}

// Drops the stored lines only; listeners and the echo setting stay.
void LogSink::Clear() {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.lines.clear();
}

bool LogSink::Contains(std::string_view text) { return Count(text) > 0; }

// Matches whole texts at any level: "load" does not count a line "load failed".
size_t LogSink::Count(std::string_view text) {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    size_t n = 0;
    for (auto& l : s.lines)
        if (l.text == text) ++n;
    return n;
}

void LogSink::SetEcho(bool echo) {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.echo = echo;
}

int LogSink::AddListener(std::function<void(const LogLine&)> listener) {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Ids start at 1 and are not reused after removal, so an old id cannot remove a newer
    // listener.
    int id = s.nextListener++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

// An unknown id is ignored.
void LogSink::RemoveListener(int id) {
    auto& s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.listeners.erase(id);
}

namespace Debug {
void Log(std::string_view text) { LogSink::Write(LogLevel::Log, text); }
void LogWarning(std::string_view text) { LogSink::Write(LogLevel::Warning, text); }
void LogError(std::string_view text) { LogSink::Write(LogLevel::Error, text); }
void LogException(const std::exception& e) {
    // The tag is part of the stored text while the level prefix is added only on echo: what()
    // "boom" is stored as "[Exception] boom" and printed as "[error] [Exception] boom".
    LogSink::Write(LogLevel::Error, std::string("[Exception] ") + e.what());
}
}  // namespace Debug

}  // namespace engine
