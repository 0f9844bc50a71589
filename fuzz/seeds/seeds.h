#pragma once
// Seed corpora made by the game's own code: each file of fuzz/seeds/ registers one writer per fuzz
// target, and make_fuzz_seeds (scripts/fuzz --seeds) runs them all into fuzz/corpus/<target>/.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace fuzz::seeds {

// Writes one seed file of the target being made.
class Corpus {
public:
    explicit Corpus(std::string folder) : folder_(std::move(folder)) {}
    void Add(const std::string& name, std::span<const uint8_t> bytes);
    void Add(const std::string& name, std::string_view text);
    const std::string& folder() const { return folder_; }
    int count() const { return count_; }

private:
    std::string folder_;
    int count_ = 0;
};

using Writer = std::function<void(Corpus&)>;

// Registers the writer of a target's seeds; used at namespace scope:
//     const fuzz::seeds::Registration kSeeds("sound_name", [](fuzz::seeds::Corpus& c) { ... });
struct Registration {
    Registration(std::string target, Writer writer);
};

}  // namespace fuzz::seeds
