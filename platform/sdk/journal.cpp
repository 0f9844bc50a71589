/*
 * Keeps the calls as one flat list of text and answers questions by comparing that text. Record
 * builds an entry with Format and appends it; the readers copy entries out under the same mutex,
 * so their results stay valid while other threads go on recording. Exact queries compare the whole
 * entry, call queries only the name that CallName cuts off.
 */
#include "platform/sdk/journal.h"

#include <algorithm>

namespace sdk {

namespace {
std::string_view CallName(std::string_view entry) {
    auto p = entry.find('(');
    return p == std::string_view::npos ? entry : entry.substr(0, p);
}
}  // namespace

std::string Journal::Format(std::string_view call, std::initializer_list<std::string_view> args) {
    std::string s(call);
    s += '(';
    bool first = true;
    for (auto a : args) {
        if (!first) s += ", ";
        s += a;
        first = false;
    }
    s += ')';
    return s;
}

void Journal::Record(std::string_view call, std::initializer_list<std::string_view> args) {
    // Built before the lock is taken, so other threads wait only for the append.
    std::string entry = Format(call, args);
    std::lock_guard lock(mutex_);
    entries_.push_back(std::move(entry));
}

std::vector<std::string> Journal::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

std::vector<std::string> Journal::EntriesFrom(size_t first) const {
    std::lock_guard lock(mutex_);
    if (first >= entries_.size()) return {};
    return {entries_.begin() + static_cast<std::ptrdiff_t>(first), entries_.end()};
}

std::vector<std::string> Journal::Calls(std::string_view call) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (auto& e : entries_)
        if (CallName(e) == call) out.push_back(e);
    return out;
}

// Takes no lock itself: Count locks mutex_, which is not recursive, so locking here too would
// deadlock.
bool Journal::Contains(std::string_view entry) const { return Count(entry) > 0; }

size_t Journal::Count(std::string_view entry) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(std::count(entries_.begin(), entries_.end(), entry));
}

size_t Journal::CountCalls(std::string_view call) const {
    std::lock_guard lock(mutex_);
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const std::string& e) { return CallName(e) == call; }));
}

void Journal::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

}  // namespace sdk
