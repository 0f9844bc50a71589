// Seeds of remote_value: the server's texts as the remote configuration keeps them, for every key
// and for a few, with the built-in defaults read back from the game and the values a server sends.
#include <string>
#include <vector>

#include "fuzz/seeds/seeds.h"
#include "src/services/Firebase/RemoteConfigManager.h"

namespace {

std::string Input(unsigned mask, const std::vector<std::string>& texts) {
    std::string out;
    out += static_cast<char>(mask & 0xFF);
    out += static_cast<char>(mask >> 8);
    for (size_t i = 0; i < texts.size(); ++i) out += (i ? "\n" : "") + texts[i];
    return out;
}

std::string Text(bool b) { return b ? "true" : "false"; }

const fuzz::seeds::Registration kSeeds("remote_value", [](fuzz::seeds::Corpus& corpus) {
    using R = RemoteConfigManager;
    R::ResetToDefaults();
    corpus.Add("defaults", Input(0x3FF, {Text(R::inter_on_off()), Text(R::mrec_on_off()), Text(R::banner_on_off()),
                                         Text(R::app_open_ad_on_off()), std::to_string(R::inter_capping()),
                                         Text(R::mrec_collap_on_off()), std::to_string(R::mrec_collap_show_time()),
                                         std::to_string(R::mrec_collap_reload_time()), Text(R::native_on_off()),
                                         Text(R::native_inter_on_off())}));
    corpus.Add("ads-off", Input(0x3FF, {"false", "0", "no", "off", "30", "False", "8", "20", "n", "FALSE"}));
    corpus.Add("capping-only", Input(1u << 4, {"30"}));
    corpus.Add("fractions", Input((1u << 4) | (1u << 6) | (1u << 7), {"20.9", "-3.5", "1e3"}));
    corpus.Add("nothing-set", Input(0, {}));
});

}  // namespace
