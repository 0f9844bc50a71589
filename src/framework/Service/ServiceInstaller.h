#pragma once
// ServiceInstaller: a component of the boot scene that registers the services listed in its
// _services (editor-set, in order) when it is created, then removes itself.
//
// Each listed component is registered under every service interface it implements (see
// IService.h), never under IService itself; Register runs the service's Init at once, so a
// service's Init can use only the services listed before it. An empty slot or an Init that throws
// stops the installation there: the failure reaches the engine's log (as a failing creation
// handler), later entries are not registered and the installer stays.
#include <vector>

#include "platform/engine/object.h"

class ServiceInstaller : public engine::Component {
public:
    std::vector<engine::Ref<engine::Component>> _services;

    void Awake() override;
};
