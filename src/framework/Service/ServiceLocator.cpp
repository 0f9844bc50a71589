/*
 * Holds the two tables behind the service templates: the entries by interface type and the known
 * interfaces sorted by name. Both are function-local statics built at first use, so calls made
 * during static initialisation already find them.
 */
#include "src/framework/Service/ServiceLocator.h"

#include <algorithm>

std::map<std::type_index, ServiceLocator::Entry>& ServiceLocator::_services() {
    static std::map<std::type_index, Entry> services;
    return services;
}

namespace service_detail {

void RegisterService(ServiceKey key, void* typed, IService* service) {
    ServiceLocator::Entry e;
    e.service = typed;
    // Only engine objects have a token to watch. For any other service Alive checks just the
    // pointer, so it must be unregistered before it is destroyed.
    if (auto* o = dynamic_cast<engine::Object*>(service)) {
        e.token = o->token();
        e.watchesObject = true;
    }
    ServiceLocator::_services()[key] = e;
    // Init runs after the entry is stored, so it can look its own service up, and the entry stays
    // if Init throws.
    if (service) service->Init();
}

namespace {
std::vector<InterfaceInfo>& Interfaces() {
    static std::vector<InterfaceInfo> list;
    return list;
}
}  // namespace

const std::vector<InterfaceInfo>& KnownInterfaces() { return Interfaces(); }

void AddInterface(InterfaceInfo info) {
    auto& list = Interfaces();
    for (auto& i : list)
        if (i.key == info.key) return;
    auto at = std::lower_bound(list.begin(), list.end(), info.name,
                               [](const InterfaceInfo& a, const std::string& n) { return a.name < n; });
    list.insert(at, std::move(info));
}

}  // namespace service_detail
