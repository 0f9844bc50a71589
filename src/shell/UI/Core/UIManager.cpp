/*
 * Creates views on demand and keeps one per type; the same template code serves screens and popups
 * through a Kind that refers to the matching templates, container and map. Show, hide and get
 * requests all pass through GetOrLoad, which returns the live cached view or builds one, while a
 * release looks only at the map. Kind is passed by value, but its containers are references, so
 * changes reach the manager's own maps.
 */
#include "src/shell/UI/Core/UIManager.h"

#include "platform/engine/log.h"

namespace {
// A view that still exists and is not about to be destroyed.
template <class V>
V* Live(const engine::Ref<V>& r) {
    V* v = r.get();
    if (!v || v->IsDestroyPending() || v->gameObject().IsDestroyPending()) return nullptr;
    return v;
}
}  // namespace

template <class V>
V* UIManager::GetOrLoad(Kind<V> kind, const std::type_info& type) {
    const std::string key = engine::TypeFullName(type);
    if (auto it = kind.loaded.find(key); it != kind.loaded.end()) {
        if (V* v = Live(it->second)) return v;
        kind.loaded.erase(it);  // its object is gone: forget it
    }
    V* found = nullptr;
    for (auto& t : kind.templates) {
        V* candidate = t.get();
        if (candidate && typeid(*candidate) == type) {
            found = candidate;
            break;
        }
    }
    if (!found) return nullptr;
    V* view = engine::Instantiate(*found, kind.container.get(), false);
    if (!view) return nullptr;
    // Stored before OnInit, so a request for the same type made from within OnInit finds this view
    // instead of creating a second.
    kind.loaded[key] = engine::Ref<V>(view);
    view->OnInit(this);
    Reorder(kind);
    // Read again through the map, because OnInit may have destroyed the view; the result is then
    // null.
    return Live(kind.loaded[key]);
}

template <class V>
void UIManager::Reorder(Kind<V> kind) {
    for (auto it = kind.loaded.begin(); it != kind.loaded.end();) {
        if (!Live(it->second)) it = kind.loaded.erase(it);
        else ++it;
    }
    for (size_t i = 0; i < kind.templates.size(); ++i) {
        V* t = kind.templates[i].get();
        if (!t) continue;
        auto it = kind.loaded.find(engine::TypeFullName(typeid(*t)));
        if (it == kind.loaded.end()) continue;
        V* view = it->second.get();
        if (!view || typeid(*view) != typeid(*t)) continue;
        engine::Transform& vt = view->transform();
        int last = vt.parent() ? vt.parent()->childCount() - 1 : 0;
        // Clamped because some templates may have no view: with templates A, B, C and only A and C
        // loaded as children, C has i = 2 but last = 1, so it goes to 1, still behind A.
        vt.SetSiblingIndex(static_cast<int>(i) > last ? last : static_cast<int>(i));
    }
}

template <class V>
V* UIManager::ShowView(Kind<V> kind, const std::type_info& type) {
    V* view = GetOrLoad(kind, type);
    if (!view) {
        engine::Debug::LogError(std::string(kind.invalidMessage) + engine::TypeFullName(type));
        return nullptr;
    }
    view->Show();
    return view;
}

template <class V>
V* UIManager::HideView(Kind<V> kind, const std::type_info& type) {
    // Hiding a type that is not loaded creates the view first and then calls Hide on it.
    V* view = GetOrLoad(kind, type);
    if (!view) {
        engine::Debug::LogError(std::string(kind.invalidMessage) + engine::TypeFullName(type));
        return nullptr;
    }
    // Hide may destroy the view, so the result is read back from a Ref.
    engine::Ref<V> keep(view);
    view->Hide();
    return keep.get();
}

template <class V>
void UIManager::ReleaseView(Kind<V> kind, const std::type_info& type) {
    auto it = kind.loaded.find(engine::TypeFullName(type));
    if (it == kind.loaded.end()) return;
    if (V* view = it->second.get()) engine::Destroy(&view->gameObject());
    kind.loaded.erase(it);
    Reorder(kind);
}

ScreenBase* UIManager::ShowScreen(const std::type_info& type) { return ShowView(Screens(), type); }
ScreenBase* UIManager::HideScreen(const std::type_info& type) { return HideView(Screens(), type); }
ScreenBase* UIManager::GetScreen(const std::type_info& type) { return GetOrLoadScreen(type); }
void UIManager::ReleaseScreen(const std::type_info& type) { ReleaseView(Screens(), type); }
PopupBase* UIManager::ShowPopup(const std::type_info& type) { return ShowView(Popups(), type); }
PopupBase* UIManager::HidePopup(const std::type_info& type) { return HideView(Popups(), type); }
PopupBase* UIManager::GetPopup(const std::type_info& type) { return GetOrLoadPopup(type); }
void UIManager::ReleasePopup(const std::type_info& type) { ReleaseView(Popups(), type); }
