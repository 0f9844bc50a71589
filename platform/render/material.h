#pragma once
// Materials and per-renderer property overrides: named properties only (nothing is drawn).
//
// Property ids come from Shader::PropertyToID(name) and are stable for the process; every
// operation taking an id has a twin taking the name.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/render/texture.h"

namespace engine {

namespace Shader {
int PropertyToID(const std::string& name);
const std::string& IDToName(int id);  // "" for an id never handed out
}  // namespace Shader

// A set of named float, int, colour, vector and texture values (shared by Material and
// MaterialPropertyBlock).
class PropertySet {
public:
    void SetFloat(int id, float v) { floats_[id] = v; }
    void SetFloat(const std::string& n, float v) { SetFloat(Shader::PropertyToID(n), v); }
    float GetFloat(int id) const { auto it = floats_.find(id); return it == floats_.end() ? 0.0f : it->second; }
    float GetFloat(const std::string& n) const { return GetFloat(Shader::PropertyToID(n)); }
    void SetInt(int id, int v) { ints_[id] = v; }
    void SetInt(const std::string& n, int v) { SetInt(Shader::PropertyToID(n), v); }
    int GetInt(int id) const { auto it = ints_.find(id); return it == ints_.end() ? 0 : it->second; }
    int GetInt(const std::string& n) const { return GetInt(Shader::PropertyToID(n)); }
    void SetColor(int id, Color v) { colors_[id] = v; }
    void SetColor(const std::string& n, Color v) { SetColor(Shader::PropertyToID(n), v); }
    Color GetColor(int id) const { auto it = colors_.find(id); return it == colors_.end() ? Color::clear() : it->second; }
    Color GetColor(const std::string& n) const { return GetColor(Shader::PropertyToID(n)); }
    void SetVector(int id, Vector4 v) { vectors_[id] = v; }
    void SetVector(const std::string& n, Vector4 v) { SetVector(Shader::PropertyToID(n), v); }
    Vector4 GetVector(int id) const { auto it = vectors_.find(id); return it == vectors_.end() ? Vector4{} : it->second; }
    Vector4 GetVector(const std::string& n) const { return GetVector(Shader::PropertyToID(n)); }
    void SetTexture(int id, std::shared_ptr<Texture> t) { textures_[id] = std::move(t); }
    void SetTexture(const std::string& n, std::shared_ptr<Texture> t) { SetTexture(Shader::PropertyToID(n), std::move(t)); }
    std::shared_ptr<Texture> GetTexture(int id) const { auto it = textures_.find(id); return it == textures_.end() ? nullptr : it->second; }
    std::shared_ptr<Texture> GetTexture(const std::string& n) const { return GetTexture(Shader::PropertyToID(n)); }

    // Whether a value of any kind was set under this id.
    bool Has(int id) const {
        return floats_.count(id) || ints_.count(id) || colors_.count(id) || vectors_.count(id) || textures_.count(id);
    }
    bool Has(const std::string& n) const { return Has(Shader::PropertyToID(n)); }
    bool isEmpty() const {
        return floats_.empty() && ints_.empty() && colors_.empty() && vectors_.empty() && textures_.empty();
    }
    void Clear() { floats_.clear(); ints_.clear(); colors_.clear(); vectors_.clear(); textures_.clear(); }

private:
    std::map<int, float> floats_;
    std::map<int, int> ints_;
    std::map<int, Color> colors_;
    std::map<int, Vector4> vectors_;
    std::map<int, std::shared_ptr<Texture>> textures_;
};

// A material: a shader name, named properties, keywords and a render queue. Shared between
// renderers through std::shared_ptr; `std::make_shared<Material>(*other)` makes a copy.
// "_Color" is the main colour (white at creation), "_MainTex" the main texture, and
// "_MainTex_ST" its scale (x, y) and offset (z, w).
class Material : public Object, public PropertySet {
public:
    explicit Material(std::string shaderName = "Standard");
    Material(const Material& other) = default;

    std::string shaderName;
    int renderQueue = 2000;

    Color color() const { return GetColor("_Color"); }
    void set_color(Color c) { SetColor("_Color", c); }
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void set_mainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
    Vector2 mainTextureOffset() const;
    void set_mainTextureOffset(Vector2 o);
    Vector2 mainTextureScale() const;
    void set_mainTextureScale(Vector2 s);

    void EnableKeyword(const std::string& k) { keywords_.insert(k); }
    void DisableKeyword(const std::string& k) { keywords_.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) > 0; }
    const std::set<std::string>& keywords() const { return keywords_; }

private:
    std::set<std::string> keywords_;
};

// Per-renderer overrides of material properties (the material itself is not changed).
class MaterialPropertyBlock : public PropertySet {};

}  // namespace engine
