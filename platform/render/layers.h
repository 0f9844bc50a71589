#pragma once
// Layers by name (the engine's project settings): 32 object layers, of which 0 "Default",
// 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI" exist from the start; a project
// defines its own (content defines "Monster" and "Background"). Sorting layers by name: "Default"
// (value 0) exists from the start; later definitions draw above earlier ones.
#include <string>
#include <vector>

namespace engine {

namespace Layers {
// Names layer `index` (0..31). Returns false for an index out of range.
bool Define(int index, const std::string& name);
// The index of the layer of that name, or -1.
int NameToLayer(const std::string& name);
// The name of the layer at index, "" when unnamed.
std::string LayerToName(int index);
// A bit mask of the named layers (unknown names add nothing).
int GetMask(const std::vector<std::string>& names);
}  // namespace Layers

namespace SortingLayers {
// Appends a sorting layer above the existing ones (nothing when it already exists); returns its id.
int Define(const std::string& name);
// The id of the named sorting layer, 0 ("Default") when unknown.
int NameToID(const std::string& name);
std::string IDToName(int id);
// Drawing rank of a sorting layer: higher draws on top. Unknown names rank as "Default".
int GetLayerValueFromName(const std::string& name);
// Forgets every definition except "Default" (for tests).
void Reset();
}  // namespace SortingLayers

}  // namespace engine
