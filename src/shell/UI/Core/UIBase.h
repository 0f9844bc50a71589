#pragma once
// Base of every screen and popup. The UI manager creates a view from its template, calls OnInit
// once, then Show and Hide any number of times. Subclasses override OnInit, Show and Hide and call
// the base version first.
//
// The accessor UIManager() names the concrete manager; inside a view, write the class as
// ::UIManager.
#include "platform/engine/object.h"
#include "platform/ui/canvas_group.h"
#include "src/shell/UI/Core/EUILayer.h"

class UIManager;

class UIBase : public engine::Component {
public:
    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.get(); }
    ::UIManager* UIManager() const { return _uiManager.get(); }
    bool IsShowing() const { return _isShowing; }

    virtual EUILayer UILayer() const { return EUILayer::Screen; }
    // Takes the view's canvas group and the manager, marks it not showing and deactivates it.
    virtual void OnInit(::UIManager* uiManager);
    // Activates the view's object and marks it showing.
    virtual void Show();
    // Deactivates the view's object and marks it not showing.
    virtual void Hide();

protected:
    bool _isShowing = false;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<::UIManager> _uiManager;
};
