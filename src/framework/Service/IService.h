#pragma once
// IService: the base of every service interface, and ServiceInterface<I>, the base a service
// interface derives from so that the installer can find it.
//
// C++ cannot list the interfaces a class implements, so every service interface announces itself:
//
//     class IEventBus : public ServiceInterface<IEventBus> { ... };   // not ": public IService"
//
// ServiceInterface<I> derives (virtually) from IService and records I in a process-wide list of
// service interfaces the first time an implementation of I is constructed. The installer then
// registers a component under every listed interface the component implements (dynamic_cast),
// never under IService itself, which is exactly "every IService-derived interface it implements",
// inherited ones included.
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/engine/object.h"

class IService {
public:
    virtual ~IService() = default;
    // The service initialisation, run once when the service is registered.
    virtual void Init() = 0;
};

// Identifies a service interface at run time.
using ServiceKey = std::type_index;

namespace service_detail {
struct InterfaceInfo {
    ServiceKey key;
    std::string name;                            // full name, "Framework.IAudioManager"
    std::function<bool(IService&)> implementedBy;
    std::function<void(IService&)> registerAs;   // ServiceLocator::Register<I>(service)
};
// The known service interfaces, ordered by full name.
const std::vector<InterfaceInfo>& KnownInterfaces();
void AddInterface(InterfaceInfo info);
// Stores `service` (whose I* is `typed`) under the interface `key`, replacing an earlier one, then
// runs its Init (ServiceLocator::Register).
void RegisterService(ServiceKey key, void* typed, IService* service);

template <class I>
bool AnnounceInterface() {
    AddInterface(InterfaceInfo{ServiceKey(typeid(I)), engine::TypeFullName<I>(),
                               [](IService& s) { return dynamic_cast<I*>(&s) != nullptr; },
                               [](IService& s) {
                                   I* typed = dynamic_cast<I*>(&s);
                                   RegisterService(ServiceKey(typeid(I)), typed, typed);
                               }});
    return true;
}
}  // namespace service_detail

template <class I>
class ServiceInterface : public virtual IService {
protected:
    ServiceInterface() { (void)announced_; }
    ServiceInterface(const ServiceInterface&) : ServiceInterface() {}

private:
    static inline const bool announced_ = service_detail::AnnounceInterface<I>();
};
