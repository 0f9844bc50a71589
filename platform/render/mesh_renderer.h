#pragma once
// Meshes (a name and local bounds) and the renderers that draw them.
#include <memory>
#include <string>

#include "platform/render/renderer.h"

namespace engine {

struct Mesh {
    std::string name;
    Bounds bounds{{0, 0, 0}, {1, 1, 1}};
};

// The mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh;
};

class MeshRenderer : public Renderer {
public:
    // Local box used when the object has no MeshFilter with a mesh.
    Bounds localBounds{{0, 0, 0}, {1, 1, 1}};
    Bounds bounds() const override;
};

class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh;
    Bounds localBounds{{0, 0, 0}, {1, 1, 1}};
    Bounds bounds() const override;
};

}  // namespace engine
