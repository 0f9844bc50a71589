#pragma once
// Scene object helpers.
#include "platform/engine/object.h"

namespace Framework {

class SceneObjectExtension {
public:
    // The layer of the object, then of each child in order, each child's subtree before the next.
    static void SetLayerRecursively(engine::GameObject& obj, int newLayer);
    // Activates or deactivates every direct child.
    static void SetActiveChilds(engine::GameObject& obj, bool value);
    // True for a stored template object (not part of a loaded scene).
    static bool IsStoredTemplate(const engine::GameObject& obj);
};

}  // namespace Framework
