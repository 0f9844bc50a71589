/*
 * Converts a UI position into a world position using two cameras, and tests whether the pointer is
 * over the UI.
 */
#include "src/framework/Helper/Helpers.h"

#include "platform/engine/input.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"

engine::Vector3 Helpers::ConvertToWorldPosition(const engine::Camera& gameCamera, const engine::Camera& uiCamera,
                                                engine::Vector3 uiPosition) {
    engine::Vector3 world = uiCamera.ScreenToWorldPoint({uiPosition.x, uiPosition.y, gameCamera.nearClipPlane});
    world.z = gameCamera.transform().position().z;
    return world;
}

bool Helpers::IsPointerOverUIObject() {
    if (!engine::World::CurrentOrNull()) return false;
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    // The event system's own answer comes first; the ray cast at the mouse position runs only when
    // that answer is no.
    if (events->IsPointerOverGameObject()) return true;
    return !events->RaycastAll(engine::Input::mousePosition().xy()).empty();
}
