#include "platform/render/layers.h"

#include <array>
#include <mutex>

namespace engine {
namespace {

struct LayerTable {
    std::array<std::string, 32> names;
    LayerTable() { Reset(); }
    void Reset() {
        names.fill("");
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
    }
};

LayerTable& Table() {
    static LayerTable t;
    return t;
}

std::vector<std::string>& SortingTable() {
    static std::vector<std::string> t{"Default"};
    return t;
}

}  // namespace

bool Layers::Define(int index, const std::string& name) {
    if (index < 0 || index >= 32) return false;
    Table().names[static_cast<size_t>(index)] = name;
    return true;
}

int Layers::NameToLayer(const std::string& name) {
    if (name.empty()) return -1;
    auto& n = Table().names;
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Layers::LayerToName(int index) {
    if (index < 0 || index >= 32) return "";
    return Table().names[static_cast<size_t>(index)];
}

int Layers::GetMask(const std::vector<std::string>& names) {
    int mask = 0;
    for (auto& n : names) {
        int l = NameToLayer(n);
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

int SortingLayers::Define(const std::string& name) {
    auto& t = SortingTable();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == name) return static_cast<int>(i);
    t.push_back(name);
    return static_cast<int>(t.size() - 1);
}

int SortingLayers::NameToID(const std::string& name) {
    auto& t = SortingTable();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i] == name) return static_cast<int>(i);
    return 0;
}

std::string SortingLayers::IDToName(int id) {
    auto& t = SortingTable();
    if (id < 0 || static_cast<size_t>(id) >= t.size()) return "";
    return t[static_cast<size_t>(id)];
}

int SortingLayers::GetLayerValueFromName(const std::string& name) {
    // Layers are kept in drawing order, so the id is the rank.
    return NameToID(name);
}

void SortingLayers::Reset() { SortingTable().assign(1, "Default"); }

}  // namespace engine
