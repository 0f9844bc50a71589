/*
 * Applies a layer or an active state down an object's hierarchy and tells templates from objects
 * placed in a scene. The layer change recurses through the whole subtree, while activation touches
 * direct children only.
 */
#include "src/framework/Extensions/SceneObjectExtension.h"

#include <vector>

#include "platform/engine/world.h"

namespace Framework {

void SceneObjectExtension::SetLayerRecursively(engine::GameObject& obj, int newLayer) {
    obj.set_layer(newLayer);
    for (engine::Transform* c : obj.transform().children()) SetLayerRecursively(c->gameObject(), newLayer);
}

void SceneObjectExtension::SetActiveChilds(engine::GameObject& obj, bool value) {
    // A child's handlers may re-parent children, so walk a copy.
    std::vector<engine::Transform*> children = obj.transform().children();
    for (engine::Transform* c : children) c->gameObject().SetActive(value);
}

bool SceneObjectExtension::IsStoredTemplate(const engine::GameObject& obj) {
    if (obj.isTemplate()) return true;
    // An object not flagged as a template still counts as one when it has no scene or its scene
    // has no root objects.
    const engine::Scene* s = obj.scene();
    return !s || s->GetRootGameObjects().empty();
}

}  // namespace Framework
