#pragma once
// A service taken from the service locator once and kept by a view. It reads as empty once the
// service's component has been destroyed, so a view never calls a service that is gone.
#include <memory>

#include "platform/engine/object.h"
#include "src/framework/Service/ServiceLocator.h"

template <class I>
class ServiceRef {
public:
    ServiceRef() = default;
    explicit ServiceRef(I* service) : service_(service) {
        if (auto* o = dynamic_cast<engine::Object*>(service)) {
            token_ = o->token();
            watchesObject_ = true;
        }
    }
    // The registered service, or empty when the locator has none.
    static ServiceRef FromLocator() { return ServiceRef(ServiceLocator::Get<I>()); }

    I* get() const {
        if (!service_) return nullptr;
        if (watchesObject_) {
            auto t = token_.lock();
            if (!t || !*t) return nullptr;
        }
        return service_;
    }
    I* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    I* service_ = nullptr;
    std::weak_ptr<bool> token_;
    bool watchesObject_ = false;
};
