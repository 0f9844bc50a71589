/*
 * Keeps one process-wide table of property names and ids, and sets up a material's default values.
 * An id is the name's index in the names vector, so map and vector grow together under one mutex
 * and entries are never removed. Texture scale and offset share the single vector _MainTex_ST,
 * which is why each setter reads it, replaces its own half and writes the whole back.
 */
#include "platform/render/material.h"

#include <map>
#include <mutex>
#include <vector>

namespace engine {

namespace {
struct PropertyIds {
    std::mutex mu;
    std::map<std::string, int> ids;
    std::vector<std::string> names;
};
PropertyIds& Ids() {
    static PropertyIds p;
    return p;
}
}  // namespace

int Shader::PropertyToID(const std::string& name) {
    auto& p = Ids();
    std::lock_guard<std::mutex> lock(p.mu);
    auto it = p.ids.find(name);
    if (it != p.ids.end()) return it->second;
    // The id is the count before the append: the first name gets 0, the second 1.
    int id = static_cast<int>(p.names.size());
    p.ids.emplace(name, id);
    p.names.push_back(name);
    return id;
}

const std::string& Shader::IDToName(int id) {
    static const std::string empty;
    auto& p = Ids();
    std::lock_guard<std::mutex> lock(p.mu);
    if (id < 0 || static_cast<size_t>(id) >= p.names.size()) return empty;
    return p.names[static_cast<size_t>(id)];
}

Material::Material(std::string shader) : shaderName(std::move(shader)) {
    set_name(shaderName);
    SetColor("_Color", Color::white());
    SetVector("_MainTex_ST", Vector4{1, 1, 0, 0});
}

Vector2 Material::mainTextureOffset() const {
    Vector4 st = GetVector("_MainTex_ST");
    return {st.z, st.w};
}
void Material::set_mainTextureOffset(Vector2 o) {
    Vector4 st = GetVector("_MainTex_ST");
    st.z = o.x;
    st.w = o.y;
    SetVector("_MainTex_ST", st);
}
Vector2 Material::mainTextureScale() const {
    Vector4 st = GetVector("_MainTex_ST");
    return {st.x, st.y};
}
void Material::set_mainTextureScale(Vector2 s) {
    Vector4 st = GetVector("_MainTex_ST");
    st.x = s.x;
    st.y = s.y;
    SetVector("_MainTex_ST", st);
}

}  // namespace engine
