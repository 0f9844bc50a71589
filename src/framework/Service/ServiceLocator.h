#pragma once
// ServiceLocator: the static registry of services, one per service interface.
//
// Register<I> stores the service under I (replacing an earlier one) and then runs its Init. Get<I>
// gives the service or nullptr when none is registered; it also gives nullptr once the component
// that was registered has been destroyed (a registry entry never outlives its service). The
// registry does not own the services.
//
// Callers that cannot do without a service use Require<I>(), which logs
//     "ServiceLocator: no <full name of I> is registered"
// as an error when it is missing; they must still check the result.
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/engine/log.h"
#include "platform/engine/object.h"
#include "src/framework/Service/IService.h"

class ServiceLocator {
public:
    template <class I>
    static void Register(I* service) {
        static_assert(std::is_base_of_v<IService, I> && !std::is_same_v<IService, I>);
        service_detail::RegisterService(ServiceKey(typeid(I)), service, service);
    }

    template <class I>
    static I* Get() {
        auto& map = _services();
        auto it = map.find(std::type_index(typeid(I)));
        if (it == map.end() || !it->second.Alive()) return nullptr;
        return static_cast<I*>(it->second.service);
    }

    template <class I>
    static I* Require() {
        I* s = Get<I>();
        if (!s) engine::Debug::LogError("ServiceLocator: no " + engine::TypeFullName<I>() + " is registered");
        return s;
    }

    template <class I>
    static void Unregister() { _services().erase(std::type_index(typeid(I))); }

    static void Clear() { _services().clear(); }

private:
    friend void service_detail::RegisterService(ServiceKey, void*, IService*);
    struct Entry {
        void* service = nullptr;  // an I*, stored under typeid(I)
        std::weak_ptr<bool> token;
        bool watchesObject = false;
        bool Alive() const {
            if (!service) return false;
            if (!watchesObject) return true;
            auto t = token.lock();
            return t && *t;
        }
    };
    // The interface type -> its service.
    static std::map<std::type_index, Entry>& _services();
};
