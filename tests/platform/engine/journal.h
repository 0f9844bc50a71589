#pragma once
// A component that writes each lifecycle call it gets into a shared journal, as "<label>.<Handler>"
// (the label defaults to the object's name).
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/object.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class Probe : public engine::Component {
public:
    explicit Probe(Journal* j = nullptr, std::string l = "") : journal(j), label(std::move(l)) {}

    Journal* journal = nullptr;
    std::string label;
    std::function<void(Probe&)> onAwake, onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void FixedUpdate() override { Note("FixedUpdate", nullptr); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnPointerDown() override { Note("OnPointerDown", nullptr); }
    void OnPointerUp() override { Note("OnPointerUp", nullptr); }

private:
    void Note(const char* what, const std::function<void(Probe&)>& hook) {
        if (journal) journal->push_back((label.empty() ? gameObject().name() : label) + "." + what);
        if (hook) hook(*this);
    }
};

// Only the entries that end with one of the given handler names, in order.
inline Journal Only(const Journal& j, std::initializer_list<std::string> handlers) {
    Journal out;
    for (auto& e : j)
        for (auto& h : handlers)
            if (e.size() > h.size() && e.compare(e.size() - h.size(), h.size(), h) == 0 &&
                e[e.size() - h.size() - 1] == '.')
                out.push_back(e);
    return out;
}

}  // namespace enginetest
