#pragma once
// The UI service: screens and popups shown, hidden, fetched and released by their exact type,
// each created from its template on first use, one of each.
//
//     auto* home = ServiceLocator::Get<IUIManager>()->ShowScreen<Pelmora::HomeScreen>();
//
// The typed operations are templates over the type-keyed virtual ones (slot order: UICamera,
// ShowScreen, HideScreen, GetScreen, ReleaseScreen, ShowPopup, HidePopup, GetPopup, ReleasePopup).
#include <type_traits>
#include <typeinfo>

#include "platform/render/camera.h"
#include "src/framework/Service/IService.h"
#include "src/shell/UI/Core/PopupBase.h"
#include "src/shell/UI/Core/ScreenBase.h"

class IUIManager : public ServiceInterface<IUIManager> {
public:
    virtual engine::Camera* UICamera() const = 0;

    virtual ScreenBase* ShowScreen(const std::type_info& type) = 0;
    virtual ScreenBase* HideScreen(const std::type_info& type) = 0;
    virtual ScreenBase* GetScreen(const std::type_info& type) = 0;
    virtual void ReleaseScreen(const std::type_info& type) = 0;
    virtual PopupBase* ShowPopup(const std::type_info& type) = 0;
    virtual PopupBase* HidePopup(const std::type_info& type) = 0;
    virtual PopupBase* GetPopup(const std::type_info& type) = 0;
    virtual void ReleasePopup(const std::type_info& type) = 0;

    template <class T> T* ShowScreen() { static_assert(std::is_base_of_v<ScreenBase, T>); return dynamic_cast<T*>(ShowScreen(typeid(T))); }
    template <class T> T* HideScreen() { static_assert(std::is_base_of_v<ScreenBase, T>); return dynamic_cast<T*>(HideScreen(typeid(T))); }
    template <class T> T* GetScreen() { static_assert(std::is_base_of_v<ScreenBase, T>); return dynamic_cast<T*>(GetScreen(typeid(T))); }
    template <class T> void ReleaseScreen() { static_assert(std::is_base_of_v<ScreenBase, T>); ReleaseScreen(typeid(T)); }
    template <class T> T* ShowPopup() { static_assert(std::is_base_of_v<PopupBase, T>); return dynamic_cast<T*>(ShowPopup(typeid(T))); }
    template <class T> T* HidePopup() { static_assert(std::is_base_of_v<PopupBase, T>); return dynamic_cast<T*>(HidePopup(typeid(T))); }
    template <class T> T* GetPopup() { static_assert(std::is_base_of_v<PopupBase, T>); return dynamic_cast<T*>(GetPopup(typeid(T))); }
    template <class T> void ReleasePopup() { static_assert(std::is_base_of_v<PopupBase, T>); ReleasePopup(typeid(T)); }
};
