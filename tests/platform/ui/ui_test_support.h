#pragma once
// A little UI world: a 1080 x 1920 screen with one overlay canvas that takes the pointer.
#include <string>

#include "platform/engine/input.h"
#include "platform/engine/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace uitest {

using namespace engine;

struct UIWorld {
    World world;
    Canvas* canvas = nullptr;

    UIWorld() {
        world.settings().screenWidth = 1080;
        world.settings().screenHeight = 1920;
        GameObject* c = CreateUIObject(world, "Canvas");
        canvas = c->AddComponent<Canvas>();
        c->AddComponent<GraphicRaycaster>();
    }

    Transform& root() { return canvas->transform(); }

    // An image of the given size whose centre sits at anchored position `pos` (canvas centre = 0).
    Image* AddImage(const std::string& name, Transform& parent, Vector2 pos, Vector2 size) {
        GameObject* g = CreateUIObject(world, name, &parent);
        auto& rt = *g->GetComponent<RectTransform>();
        rt.set_sizeDelta(size);
        rt.set_anchoredPosition(pos);
        return g->AddComponent<Image>();
    }

    Button* AddButton(const std::string& name, Transform& parent, Vector2 pos, Vector2 size, int* clicks) {
        Image* img = AddImage(name, parent, pos, size);
        auto* b = img->gameObject().AddComponent<Button>();
        b->targetGraphic = img;
        if (clicks) b->onClick.Add([clicks] { ++*clicks; });
        return b;
    }

    // Screen point of an anchored position on the canvas (the canvas fills the screen).
    static Vector2 Screen(Vector2 anchored) { return {540 + anchored.x, 960 + anchored.y}; }

    void Tap(Vector2 screen) {
        PointerDriver::Press(screen);
        world.Step();
        PointerDriver::Release();
        world.Step();
    }
};

}  // namespace uitest
