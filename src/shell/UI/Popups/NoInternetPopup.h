#pragma once
// The no-internet popup: created once at start-up and never released. Its object stays active so
// that it watches the device's network reachability every frame; while there is no network it is
// visible and takes the pointer input that reaches it, otherwise it is invisible and inert. Its OK
// button does not close it.
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "src/shell/UI/Core/PopupBase.h"

class NoInternetPopup : public PopupBase {
public:
    // ---- Set in the editor ----
    engine::Ref<engine::Button> _okButton;

    void OnInit(::UIManager* uiManager) override;
    void Show() override;
    void Hide() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnOkClicked() {}
    void SetVisible(bool visible);
};
