#pragma once
// The UI manager: a component of the boot scene registered under IUIManager.
//
// A view type's template is the first element of the template array whose run-time type is exactly
// that type (a template of a derived type does not match). Created views are instantiated under
// their container, kept by the full name of their type, and drawn in template-array order: after
// each creation or release, the view of template i is moved to child position i of its container.
// A view whose object is gone (destroyed, or being destroyed at the end of this frame, as the
// loading screen does to itself in Hide) is forgotten, so a later request creates a new one.
#include <map>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "src/shell/UI/Core/IUIManager.h"

class UIManager final : public engine::Component, public IUIManager {
public:
    // Set in the editor.
    engine::Ref<engine::Camera> _uiCamera;
    engine::Ref<engine::Transform> _screenContainer;
    engine::Ref<engine::Transform> _popupContainer;
    std::vector<engine::Ref<ScreenBase>> _screenTemplates;
    std::vector<engine::Ref<PopupBase>> _popupTemplates;

    void Init() override {}
    engine::Camera* UICamera() const override { return _uiCamera.get(); }

    using IUIManager::GetPopup;
    using IUIManager::GetScreen;
    using IUIManager::HidePopup;
    using IUIManager::HideScreen;
    using IUIManager::ReleasePopup;
    using IUIManager::ReleaseScreen;
    using IUIManager::ShowPopup;
    using IUIManager::ShowScreen;

    ScreenBase* ShowScreen(const std::type_info& type) override;
    ScreenBase* HideScreen(const std::type_info& type) override;
    ScreenBase* GetScreen(const std::type_info& type) override;
    void ReleaseScreen(const std::type_info& type) override;
    PopupBase* ShowPopup(const std::type_info& type) override;
    PopupBase* HidePopup(const std::type_info& type) override;
    PopupBase* GetPopup(const std::type_info& type) override;
    void ReleasePopup(const std::type_info& type) override;

private:
    template <class V> struct Kind {
        std::vector<engine::Ref<V>>& templates;
        engine::Ref<engine::Transform>& container;
        std::map<std::string, engine::Ref<V>>& loaded;
        const char* invalidMessage;
    };
    Kind<ScreenBase> Screens() { return {_screenTemplates, _screenContainer, _loadedScreens, "Invalid screen "}; }
    Kind<PopupBase> Popups() { return {_popupTemplates, _popupContainer, _loadedPopups, "Invalid popup "}; }

    template <class V> V* GetOrLoad(Kind<V> kind, const std::type_info& type);
    template <class V> void Reorder(Kind<V> kind);
    template <class V> V* ShowView(Kind<V> kind, const std::type_info& type);
    template <class V> V* HideView(Kind<V> kind, const std::type_info& type);
    template <class V> void ReleaseView(Kind<V> kind, const std::type_info& type);

    ScreenBase* GetOrLoadScreen(const std::type_info& type) { return GetOrLoad(Screens(), type); }
    PopupBase* GetOrLoadPopup(const std::type_info& type) { return GetOrLoad(Popups(), type); }
    void ReorderLoadedScreens() { Reorder(Screens()); }
    void ReorderLoadedPopups() { Reorder(Popups()); }

    std::map<std::string, engine::Ref<ScreenBase>> _loadedScreens;
    std::map<std::string, engine::Ref<PopupBase>> _loadedPopups;
};
