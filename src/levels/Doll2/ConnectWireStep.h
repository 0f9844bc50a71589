#pragma once
// ConnectWireStep: loose wires hang from the monster. The player drags pliers to a wire's head; the
// pliers grip it and the wire's plug end rides on them while the cable bends; carried to its
// socket, the plug snaps in and the monster sparks ("electric", then "idle2" looped). When every
// wire is plugged the pliers slide out and the step completes at once, while "electric" plays.
//   bar tap      the pliers slide in; on arrival the hint and both markers of every wire come.
//   pick-up      the hint goes. A drop does nothing: the pliers go home, a held wire stays held.
//   every frame while the pliers are dragged:
//     no wire held   the first wire in _lines whose head the pliers' tip touches is gripped: 100 ms
//                    vibration, its head's marker and spark off, _pluginSound, the cable redrawn
//                    and its plug end following the pliers' head, the jaws closed.
//     a wire held    when the tip touches that wire's socket: 100 ms vibration, the socket's marker
//                    off, _pluginSound, the plug end put in the socket (the cable's last redraw two
//                    frames later), the wire leaves _lines, the jaws open, "electric" once.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/runtime.h"
#include "src/levels/Doll2/LineInfor.h"
#include "src/levels/Doll2/Plier.h"
#include "src/steps/Bases/StepController.h"

namespace Pelmora::Doll2 {

class ConnectWireStep : public Pelmora::StepController {
public:
    // ---- Set in the editor ----
    std::string _pluginSound = "SFX_plugin";  // ESound name
    engine::Ref<Plier> _tool;
    engine::Ref<engine::GameObject> _tutorialGo;
    std::vector<LineInfor> _lines;  // the wires still to plug

    static constexpr const char* kElectricAnimation = "electric";
    static constexpr const char* kIdleAnimation = "idle2";
    static constexpr int kLastRedrawFrames = 2;

    void ListReferences(Pelmora::StepReferences& out) const override;

    bool IsHavingWire() const { return _isHavingWire; }

protected:
    void HandleItemBarClicked() override;

private:
    void OnPliersPickUp();
    void OnPliersDrop() {}
    void OnPliersDrag();
    void OnPliersAppear();
    void Grip();
    void PlugIn();
    void PlayPluginSound();

    engine::Runtime<bool> _isHavingWire = false;
    engine::Runtime<std::optional<LineInfor>> _currentLineInfor;
};

}  // namespace Pelmora::Doll2
