/*
 * Feeds an editor-set list of components into the locator in one pass, matching each against the
 * known interfaces.
 */
#include "src/framework/Service/ServiceInstaller.h"

#include <stdexcept>
#include <string>

#include "src/framework/Service/ServiceLocator.h"

void ServiceInstaller::Awake() {
    for (size_t i = 0; i < _services.size(); ++i) {
        engine::Component* c = _services[i].get();
        if (!c) throw std::runtime_error("ServiceInstaller: entry " + std::to_string(i) + " of _services is empty");
        auto* service = dynamic_cast<IService*>(c);
        // A component that is not an IService is passed over silently, unlike an empty slot, which
        // throws.
        if (!service) continue;
        // Copy: an Init may construct another service and so announce a new interface.
        auto interfaces = service_detail::KnownInterfaces();
        for (auto& itf : interfaces)
            if (itf.implementedBy(*service)) itf.registerAs(*service);
    }
    engine::Destroy(this);
}
