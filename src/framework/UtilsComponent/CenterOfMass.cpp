/*
 * Writes the configured offset into the object's rigid body; Awake and Start each call
 * SetCenterOfMass for their own mode, so it runs automatically at most once.
 */
#include "src/framework/UtilsComponent/CenterOfMass.h"

#include "platform/render/debug_draw.h"

namespace Framework {

void CenterOfMass::Awake() {
    if (_automaticSetMode == AutomaticSetModes::OnCreation) SetCenterOfMass();
}

void CenterOfMass::Start() {
    if (_automaticSetMode == AutomaticSetModes::OnFirstRun) SetCenterOfMass();
}

void CenterOfMass::SetCenterOfMass() {
    // Looked up anew on each call, so a body added since the last one is found.
    rb = engine::Ref<engine::Rigidbody>(GetComponent<engine::Rigidbody>());
    if (!*rb) rb2d = engine::Ref<engine::Rigidbody2D>(GetComponent<engine::Rigidbody2D>());
    if (engine::Rigidbody* body = rb->get()) body->set_centerOfMass(_centerOfMassOffset);
    else if (engine::Rigidbody2D* flat = rb2d->get()) flat->set_centerOfMass({_centerOfMassOffset.x, _centerOfMassOffset.y});
    // The running game is always "playing": there is no edit mode outside the editor.
    if (_autoDestroyComponentAfterSet) engine::Destroy(this);
}

void CenterOfMass::OnDrawGizmosSelected() {
    // Recomputed at each draw, so the marker follows the object's transform and changes to the
    // offset.
    gizmoCenter = transform().TransformPoint(_centerOfMassOffset);
    engine::Gizmos::DrawWireSphere(*gizmoCenter, gizmoPointSize);
}

}  // namespace Framework
