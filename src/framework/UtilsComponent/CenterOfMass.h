#pragma once
// CenterOfMass: moves the centre of mass of its object's rigid body (the 3D body, or else the 2D
// one, which takes x and y) to an offset in the object's local space, at creation, at its first
// run or only when SetCenterOfMass is called; then, when so configured, removes itself. An object
// with no rigid body gets nothing set, and the component still removes itself when configured to.
#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/physics2d/rigidbody3d.h"

namespace Framework {

class CenterOfMass : public engine::Component {
public:
    enum class AutomaticSetModes { OnCreation = 0, OnFirstRun = 1, ScriptOnly = 2 };

    // Set in the editor.
    engine::Vector3 _centerOfMassOffset{};
    AutomaticSetModes _automaticSetMode = AutomaticSetModes::OnCreation;
    bool _autoDestroyComponentAfterSet = true;
    float gizmoPointSize = 0.1f;  // size of the marker the editor draws

    void Awake() override;
    void Start() override;
    virtual void SetCenterOfMass();
    // The editor's hook while the object is selected: places and draws the marker.
    virtual void OnDrawGizmosSelected();

    engine::Runtime<engine::Vector3> gizmoCenter;

private:
    engine::Runtime<engine::Ref<engine::Rigidbody>> rb;
    engine::Runtime<engine::Ref<engine::Rigidbody2D>> rb2d;
};

}  // namespace Framework
