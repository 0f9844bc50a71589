#pragma once
// Textures and sprites, state only (nothing is drawn).
//
// Textures are assets shared by the objects that show them: game code holds them through
// std::shared_ptr. A Sprite is a plain value: a name, a size in world units and a pivot; UI images
// and sprite renderers hold an optional Sprite (std::nullopt means no sprite).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace engine {

class Texture : public Object {
public:
    Texture() = default;
    Texture(std::string name, int width, int height) : width_(width), height_(height) { set_name(std::move(name)); }
    int width() const { return width_; }
    int height() const { return height_; }

protected:
    int width_ = 0;
    int height_ = 0;
};

class Texture2D : public Texture {
public:
    using Texture::Texture;
};

// A texture a camera renders into. Its device resources exist between Create() and Release();
// a camera that draws into a released texture creates it again (see Camera).
class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    RenderTexture(std::string name, int width, int height, int depth = 24)
        : Texture(std::move(name), width, height), depth_(depth) {}
    int depth() const { return depth_; }

    bool Create() {
        if (!created_) { created_ = true; ++createCount_; }
        return true;
    }
    void Release() {
        if (created_) { created_ = false; ++releaseCount_; }
    }
    bool IsCreated() const { return created_; }
    // How many times the device resources were created / released (for tests).
    int createCount() const { return createCount_; }
    int releaseCount() const { return releaseCount_; }

private:
    int depth_ = 24;
    bool created_ = false;
    int createCount_ = 0;
    int releaseCount_ = 0;
};

// A sprite: a named picture of a given size. `size` is in world units; its pixel rectangle is
// size * pixelsPerUnit. `pivot` is normalised (0.5, 0.5 = centre).
struct Sprite {
    std::string name;
    Vector2 size{1, 1};
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};
    std::shared_ptr<Texture> texture;

    Sprite() = default;
    Sprite(std::string n, Vector2 s = {1, 1}, float ppu = 100) : name(std::move(n)), size(s), pixelsPerUnit(ppu) {}

    // Width and height in pixels.
    Vector2 rectSize() const { return size * pixelsPerUnit; }
    bool operator==(const Sprite& o) const {
        return name == o.name && size == o.size && pixelsPerUnit == o.pixelsPerUnit && pivot == o.pivot &&
               texture == o.texture;
    }
};

}  // namespace engine
