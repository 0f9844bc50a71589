// Seeds of spreadsheet: exports as the loader receives them, made from the game's own tables (the
// sound ids as a sheet of id, name and a note), with each kind of line break, a final break, empty
// cells and lines, texts that need escaping, and the two bad exports (a short line, a repeated key).
#include <string>

#include "fuzz/seeds/seeds.h"
#include "src/framework/AudioManager/SoundIds.h"
#include "src/framework/Helper/EnumHelper.h"

namespace {

std::string SoundSheet(const std::string& lineBreak, bool finalBreak) {
    std::string sheet = "id\tname\tnote";
    int row = 0;
    for (const auto& [value, name] : Framework::EnumHelper::ConvertToDictionaryKeyInt<ESound>()) {
        if (row++ == 12) break;
        sheet += lineBreak + std::to_string(value) + "\t" + name + "\t" + (row % 3 == 0 ? "" : "plays \"" + name + "\"");
    }
    return finalBreak ? sheet + lineBreak : sheet;
}

const fuzz::seeds::Registration kSeeds("spreadsheet", [](fuzz::seeds::Corpus& corpus) {
    corpus.Add("sounds-lf", SoundSheet("\n", false));
    corpus.Add("sounds-crlf-final-break", SoundSheet("\r\n", true));
    corpus.Add("sounds-cr", SoundSheet("\r", false));
    corpus.Add("empty-cells-and-lines", "id\tname\tvalue\n1\tfoo\t\n\t\t\n2\t\t5\n");
    corpus.Add("escapes", "key\\\t\"quoted\"\nback\\slash\ttab\x01" "control\n\xC3\xA9t\xC3\xA9\t\xFF");
    corpus.Add("header-only", "id\tname\n");
    corpus.Add("short-line", "id\tname\n1");
    corpus.Add("repeated-key", "id\tid\n1\t\n2\t3");
});

}  // namespace
