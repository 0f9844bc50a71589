// make_fuzz_seeds ROOT: writes every registered target's seeds into ROOT/<target>/, replacing the
// files that were there, and prints how many each got.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "fuzz/seeds/seeds.h"

namespace fuzz::seeds {

namespace {
// The map is a local static, built on first use, because registrations are namespace-scope objects
// in other source files and the order in which those are constructed is not fixed.
std::map<std::string, Writer>& Writers() {
    static std::map<std::string, Writer> writers;
    return writers;
}
}  // namespace

// A second registration under the same target name is ignored, since emplace keeps the entry
// already there.
Registration::Registration(std::string target, Writer writer) { Writers().emplace(std::move(target), std::move(writer)); }

void Corpus::Add(const std::string& name, std::span<const uint8_t> bytes) {
    std::ofstream out(folder_ + "/" + name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open is caught here too, as the stream stays in its failed state through the write.
    if (!out) {
        std::fprintf(stderr, "could not write the seed %s/%s\n", folder_.c_str(), name.c_str());
        std::exit(1);
    }
    ++count_;
}

// The length comes from the view, so zero bytes inside the text are written as well.
void Corpus::Add(const std::string& name, std::string_view text) {
    Add(name, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace fuzz::seeds

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds ROOT\n");
        return 2;
    }
    for (auto& [target, writer] : fuzz::seeds::Writers()) {
        const fs::path folder = fs::path(argv[1]) / target;
        // The whole target folder goes first, so seeds that a writer no longer makes do not
        // linger.
        fs::remove_all(folder);
        fs::create_directories(folder);
        fuzz::seeds::Corpus corpus(folder.string());
        writer(corpus);
        std::printf("%s: %d seeds in %s\n", target.c_str(), corpus.count(), folder.c_str());
    }
    return 0;
}
