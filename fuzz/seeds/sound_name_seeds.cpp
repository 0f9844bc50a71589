// Seeds of sound_name: names as level data writes them, in their own case, lower case, padded,
// and as decimal values.
#include "fuzz/seeds/seeds.h"
#include "src/framework/AudioManager/SoundIds.h"
#include "src/framework/Helper/EnumHelper.h"

namespace {

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return s;
}

const fuzz::seeds::Registration kSeeds("sound_name", [](fuzz::seeds::Corpus& corpus) {
    using Framework::EnumHelper;
    for (ESound s : {ESound::SFX_Click, ESound::SFX_Pick, ESound::SFX_Xylanh}) {
        const std::string name = EnumHelper::ToString(s);
        corpus.Add(name, name);
        corpus.Add(name + "-lower-padded", " " + Lower(name) + "\t");
        corpus.Add(name + "-value", std::to_string(static_cast<int>(s)));
    }
    corpus.Add("none", EnumHelper::ToString(ESound::None));
});

}  // namespace
