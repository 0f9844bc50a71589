#include "platform/render/layers.h"

#include "platform/engine/object.h"

#include <array>
#include <mutex>

namespace engine {
namespace {

std::vector<std::string>& SortingTable() {
    static std::vector<std::string> t{"Default"};
    return t;
}

}  // namespace

// Object layers are the engine's own table (engine::LayerMask); these names are its render-side
// spelling, so both always agree.
bool Layers::Define(int index, const std::string& name) {
    if (index < 0 || index >= LayerMask::kLayerCount) return false;
    LayerMask::SetLayerName(index, name);
    return true;
}

int Layers::NameToLayer(const std::string& name) { return LayerMask::NameToLayer(name); }

std::string Layers::LayerToName(int index) { return LayerMask::LayerToName(index); }

int Layers::GetMask(const std::vector<std::string>& names) { return LayerMask::GetMask(names); }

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
