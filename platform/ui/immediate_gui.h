#pragma once
// The immediate-mode GUI, state only: components that draw with it implement IGuiHandler and
// register with the world's GuiSystem while they are enabled; once a frame, in the end-of-frame
// phase, the system clears what the last pass drew and calls OnGUI on every registered component
// that is enabled on an active object, in the order they registered. GUI::Label records a label.
//
// GUI rectangles are in screen pixels from the top-left corner (y grows downwards), as the
// engine's immediate-mode GUI has them. A handler that throws is logged as the engine logs any
// handler ("Exception in <TypeFullName>.OnGUI on '<object name>': <what>"); the pass goes on.
#include <string>
#include <vector>

#include "platform/engine/world.h"
#include "platform/ui/text.h"

namespace engine {

struct GUIStyle {
    TextAnchor alignment = TextAnchor::UpperLeft;
    int fontSize = 0;  // 0: the default size
    Color textColor = Color::white();
};

struct GuiLabel {
    Rect position;
    std::string text;
    GUIStyle style;
};

class IGuiHandler {
public:
    virtual ~IGuiHandler() = default;
    virtual void OnGUI() = 0;
};

class GuiSystem final : public WorldSystem {
public:
    explicit GuiSystem(World&) {}
    static GuiSystem& Of(World& world) { return world.System<GuiSystem>(); }

    // `handler` must be a component implementing IGuiHandler (others are ignored). Registering
    // twice keeps one entry.
    void Register(Component& handler);
    void Unregister(Component& handler);

    // What the last GUI pass drew (labels drawn outside a pass are added to it).
    const std::vector<GuiLabel>& labels() const { return labels_; }
    int passCount() const { return passCount_; }
    void AddLabel(GuiLabel label) { labels_.push_back(std::move(label)); }

    void OnPhase(FramePhase phase) override;

private:
    std::vector<Ref<Component>> handlers_;
    std::vector<GuiLabel> labels_;
    int passCount_ = 0;
};

namespace GUI {
// Draws a label in the current world's GUI.
void Label(Rect position, std::string text, const GUIStyle& style);
}  // namespace GUI

}  // namespace engine
