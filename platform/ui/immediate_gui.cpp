/*
 * Keeps weak entries for the components that draw immediate-mode GUI and runs them once per frame,
 * collecting their labels in a list that is rebuilt on each pass. GUI::Label reaches the same list
 * through the current world.
 */
#include "platform/ui/immediate_gui.h"

#include <algorithm>
#include <exception>

#include "platform/engine/log.h"

namespace engine {

void GuiSystem::Register(Component& handler) {
    if (!dynamic_cast<IGuiHandler*>(&handler)) return;
    for (auto& r : handlers_)
        if (r.get() == &handler) return;
    handlers_.emplace_back(&handler);
}

void GuiSystem::Unregister(Component& handler) {
    std::erase_if(handlers_, [&](const Ref<Component>& r) { return !r || r.get() == &handler; });
}

void GuiSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::EndOfFrame) return;
    labels_.clear();
    ++passCount_;
    std::erase_if(handlers_, [](const Ref<Component>& r) { return !r; });
    // The pass walks a copy because OnGUI may register or unregister components, which would
    // invalidate iteration over handlers_. A component added during the pass first draws in the
    // next one.
    auto handlers = handlers_;
    for (auto& r : handlers) {
        Component* c = r.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        try {
            dynamic_cast<IGuiHandler*>(c)->OnGUI();
        } catch (const std::exception& e) {
            Debug::LogError("Exception in " + TypeFullName(typeid(*c)) + ".OnGUI on '" + c->gameObject().name() +
                            "': " + e.what());
        }
    }
}

namespace GUI {
void Label(Rect position, std::string text, const GUIStyle& style) {
    GuiSystem::Of(World::Current()).AddLabel(GuiLabel{position, std::move(text), style});
}
}  // namespace GUI

}  // namespace engine
