/*
 * Turns queued presses, moves and releases into per-frame state for two fingers, and answers mouse
 * and touch queries from it. PointerDriver calls go through Queue, which appends an event and
 * updates the commanded fields at once; Apply later carries events over into the applied fields
 * that the Input queries read. Both sides share the InputState of the current World. Without a
 * World, queries give defaults and driver calls do nothing.
 */
#include "platform/engine/input.h"

#include <vector>

#include "platform/engine/world_internal.h"

namespace engine {

namespace detail {
void InputState::Apply() {
    // The flags describe one frame only, so they are cleared even when the queue is empty.
    for (auto& f : fingers) {
        f.downThisFrame = false;
        f.upThisFrame = false;
        f.moved = false;
    }
    bool transitioned[2] = {false, false};
    size_t i = 0;
    for (; i < queue.size(); ++i) {
        const Event& e = queue[i];
        Finger& f = fingers[e.finger];
        if (e.kind == Event::Move) {
            if (f.position != e.position) f.moved = true;
            f.position = e.position;
            continue;
        }
        // Breaking holds back everything behind this event, for both fingers, so the queued order
        // is kept. Press, release, press queued together on finger 0 take three calls: down, up,
        // down.
        if (transitioned[e.finger]) break;  // one press or release per finger and frame
        if (e.kind == Event::Press) {
            // A press while already down only updates the position, and a release while up is
            // consumed without effect; neither counts as a transition.
            if (!f.down) {
                f.down = true;
                f.downThisFrame = true;
                transitioned[e.finger] = true;
            }
            f.position = e.position;
        } else if (f.down) {
            f.down = false;
            f.upThisFrame = true;
            transitioned[e.finger] = true;
        }
    }
    // When the loop broke, the blocking event is now at the front for the next call.
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(i));
}
}  // namespace detail

namespace {
detail::InputState* State() {
    World* w = World::CurrentOrNull();
    return w ? &w->internal().input : nullptr;
}

bool MultiTouch() {
    World* w = World::CurrentOrNull();
    return w && w->settings().multiTouchEnabled;
}

std::vector<Touch> Touches() {
    std::vector<Touch> out;
    auto* s = State();
    if (!s) return out;
    // Apply tracks finger 1 even while multi-touch is off; it is only left out here.
    int count = MultiTouch() ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        const auto& f = s->fingers[i];
        if (!f.down && !f.upThisFrame) continue;
        Touch t;
        t.fingerId = i;
        t.position = f.position;
        // The order matters: a finger pressed and dragged in one frame reports Began, at the
        // dragged position.
        if (f.downThisFrame) t.phase = Touch::Began;
        else if (f.upThisFrame) t.phase = Touch::Ended;
        else if (f.moved) t.phase = Touch::Moved;
        else t.phase = Touch::Stationary;
        out.push_back(t);
    }
    return out;
}

void Queue(detail::InputState::Event::Kind kind, int finger, Vector2 p) {
    auto* s = State();
    if (!s) return;
    s->queue.push_back({kind, finger, p});
    auto& f = s->fingers[finger];
    if (kind == detail::InputState::Event::Press) f.commandedDown = true;
    // The else belongs to this test alone: presses and moves set the commanded position, a release
    // keeps it.
    if (kind == detail::InputState::Event::Release) f.commandedDown = false;
    else f.commandedPosition = p;
}
}  // namespace

namespace Input {
bool GetMouseButtonDown(int button) {
    auto* s = State();
    return button == 0 && s && s->fingers[0].downThisFrame;
}
bool GetMouseButton(int button) {
    auto* s = State();
    return button == 0 && s && s->fingers[0].down;
}
bool GetMouseButtonUp(int button) {
    auto* s = State();
    return button == 0 && s && s->fingers[0].upThisFrame;
}
Vector3 mousePosition() {
    auto* s = State();
    return s ? Vector3(s->fingers[0].position) : Vector3();
}
int touchCount() { return static_cast<int>(Touches().size()); }
// The index counts active touches, not finger ids: with multi-touch on and only finger 1 down,
// GetTouch(0) has fingerId 1.
Touch GetTouch(int i) {
    auto t = Touches();
    if (i < 0 || i >= static_cast<int>(t.size())) return Touch{};
    return t[static_cast<size_t>(i)];
}
bool multiTouchEnabled() { return MultiTouch(); }
void set_multiTouchEnabled(bool enabled) {
    if (World* w = World::CurrentOrNull()) w->settings().multiTouchEnabled = enabled;
}
}  // namespace Input

void PointerDriver::Press(Vector2 screen) { Queue(detail::InputState::Event::Press, 0, screen); }
void PointerDriver::Move(Vector2 screen) { Queue(detail::InputState::Event::Move, 0, screen); }
void PointerDriver::Release() {
    auto* s = State();
    Queue(detail::InputState::Event::Release, 0, s ? s->fingers[0].commandedPosition : Vector2());
}
bool PointerDriver::IsDown() {
    auto* s = State();
    return s && s->fingers[0].commandedDown;
}
Vector2 PointerDriver::Position() {
    auto* s = State();
    return s ? s->fingers[0].commandedPosition : Vector2();
}
void PointerDriver::PressSecond(Vector2 screen) { Queue(detail::InputState::Event::Press, 1, screen); }
void PointerDriver::MoveSecond(Vector2 screen) { Queue(detail::InputState::Event::Move, 1, screen); }
void PointerDriver::ReleaseSecond() {
    auto* s = State();
    Queue(detail::InputState::Event::Release, 1, s ? s->fingers[1].commandedPosition : Vector2());
}

}  // namespace engine
