#pragma once
// Feathers: a feather on the monster (IShowable), in view from the start. "Showing" it is cutting
// it: Show() marks it shown, lets it fall and fade (VisualFeathers) and calls the owner's callback
// with it. Hide() does nothing: a cut feather stays cut. Its trigger box (_triggerFeather) is
// pointed at it when the component is created.
#include <functional>

#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "src/levels/Tom/Items/IShowable.h"
#include "src/levels/Tom/Items/TriggerBox.h"
#include "src/levels/Tom/Items/VisualFeathers.h"

namespace Pelmora::TomLevel {

class Feathers : public engine::Component, public IShowable {
public:
    using ShowedHandler = std::function<void(IShowable&)>;

    // ---- Set in the editor ----
    bool _canPlayVibration = false;
    engine::Ref<TriggerBox> _triggerFeather;
    engine::Ref<VisualFeathers> _visualFeather;

    void Init(ShowedHandler onShowed);

    bool IsShowed() const override { return _isShowed; }
    void Show() override;
    void Hide() override {}
    void PlayVibration() override;

    // What the editor does when the values are validated: empty references are taken from the
    // components of those types on the same object.
    void OnValidate();

protected:
    void Awake() override;

private:
    engine::Runtime<bool> _isShowed = false;
    engine::Runtime<ShowedHandler> _onShowed;
};

}  // namespace Pelmora::TomLevel
