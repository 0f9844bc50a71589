#pragma once
// The record every simulated SDK keeps of what it was asked, in call order. Tests read it.
//
// An entry is the call's name followed by its arguments in parentheses, separated by ", ":
// "LoadInterstitial(unit-1)", "Initialize()". Thread-safe: the mediation SDK may be called from its
// callback thread.
#include <cstddef>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

class Journal {
public:
    // Formats and appends one entry.
    void Record(std::string_view call, std::initializer_list<std::string_view> args = {});

    std::vector<std::string> Entries() const;
    // The entries from index `first` on (none when there are no more): a reader that follows the
    // journal as it grows copies only what is new.
    std::vector<std::string> EntriesFrom(size_t first) const;
    // Entries whose call name (the text before the parenthesis) is `call`.
    std::vector<std::string> Calls(std::string_view call) const;
    bool Contains(std::string_view entry) const;
    size_t Count(std::string_view entry) const;
    // Entries that name this call, whatever their arguments.
    size_t CountCalls(std::string_view call) const;
    void Clear();

    static std::string Format(std::string_view call, std::initializer_list<std::string_view> args = {});

private:
    mutable std::mutex mutex_;
    std::vector<std::string> entries_;
};

}  // namespace sdk
