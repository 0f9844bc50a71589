/*
 * Records a level's gestures as a list and offers the lookups and descriptions needed to play and
 * report them. Each builder method appends to the list and returns the same Playthrough, so calls
 * chain and their order is the order of play. Nothing is checked or looked up while building;
 * paths are resolved against a PlayContext only when a condition or the runner asks.
 */
#include "content/playthrough/Playthrough.h"

#include "platform/engine/world.h"
#include "platform/tween/tween.h"

namespace content {

// A missing or destroyed level gives null, as does an unknown path, so callers can poll this while
// a level is loading. An empty path means the level object itself.
engine::GameObject* PlayContext::Find(const std::string& path) const {
    if (!level || !level->IsAlive()) return nullptr;
    if (path.empty()) return level;
    engine::Transform* t = level->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

std::string Gesture::Describe() const {
    switch (kind) {
        case Kind::TapItem: return "tap item " + std::to_string(index);
        case Kind::DragTo: return "drag '" + object + "' onto '" + target + "'";
        case Kind::Sweep: return "sweep '" + object + "' over '" + target + "'";
        case Kind::Scratch: {
            std::string text = "scratch '" + object + "' over ";
            // The opening quote comes with the separator and the closing one with the name, so two
            // layers read 'A', 'B' without a trailing comma.
            for (size_t i = 0; i < layers.size(); ++i) text += (i ? ", '" : "'") + layers[i] + "'";
            return text;
        }
        case Kind::Hold: return "hold '" + object + "' for " + std::to_string(seconds) + " s";
        case Kind::HoldUntilOff: return "hold until '" + object + "' goes off";
        case Kind::TapObject: return "tap '" + object + "'";
        case Kind::TapWhenStill: return "tap '" + object + "' when still";
        case Kind::TapUI: return "tap UI '" + object + "'";
        case Kind::ChooseAdOffer: return std::string(watch ? "watch" : "decline") + " the ad offer '" + object + "'";
        case Kind::WaitUntil: return "wait until " + what;
        case Kind::Wait: return "wait " + std::to_string(seconds) + " s";
    }
    return "?";
}

namespace {
// Fields that a builder does not set keep the defaults of Gesture, for example index -1 and 20
// frames.
Gesture Make(Gesture::Kind kind) {
    Gesture g;
    g.kind = kind;
    return g;
}
}  // namespace

Playthrough& Playthrough::TapItem(int index) {
    Gesture g = Make(Gesture::Kind::TapItem);
    g.index = index;
    gestures.push_back(std::move(g));
    return *this;
}

Playthrough& Playthrough::DragTo(std::string tool, std::string target, int frames) {
    Gesture g = Make(Gesture::Kind::DragTo);
    g.object = std::move(tool);
    g.target = std::move(target);
    g.frames = frames;
    gestures.push_back(std::move(g));
    return *this;
}

// The offsets are counted from the area's position and not from the tool, and the frame count
// applies to each segment, so five segments at 10 frames take 50.
Playthrough& Playthrough::Sweep(std::string tool, std::string area, std::vector<engine::Vector2> offsets,
                                int framesPerSegment) {
    Gesture g = Make(Gesture::Kind::Sweep);
    g.object = std::move(tool);
    g.target = std::move(area);
    g.path = std::move(offsets);
    g.frames = framesPerSegment;
    gestures.push_back(std::move(g));
    return *this;
}

Playthrough& Playthrough::Scratch(std::string tool, std::vector<std::string> layers) {
    Gesture g = Make(Gesture::Kind::Scratch);
    g.object = std::move(tool);
    g.layers = std::move(layers);
    gestures.push_back(std::move(g));
    return *this;
}

Playthrough& Playthrough::Hold(std::string object, float seconds) {
    Gesture g = Make(Gesture::Kind::Hold);
    g.object = std::move(object);
    g.seconds = seconds;
    gestures.push_back(std::move(g));
    return *this;
}

// Borrows general fields: the detector goes into object, the place to press into target, and the
// time limit into seconds, where Hold keeps its exact duration.
Playthrough& Playthrough::HoldUntilOff(std::string detector, std::string at, float maxSeconds) {
    Gesture g = Make(Gesture::Kind::HoldUntilOff);
    g.object = std::move(detector);
    g.target = std::move(at);
    g.seconds = maxSeconds;
    gestures.push_back(std::move(g));
    return *this;
}

Playthrough& Playthrough::TapWhenStill(std::string object) {
    Gesture g = Make(Gesture::Kind::TapWhenStill);
    g.object = std::move(object);
    gestures.push_back(std::move(g));
    return *this;
}

Playthrough& Playthrough::TapObject(std::string object) {
    Gesture g = Make(Gesture::Kind::TapObject);
    g.object = std::move(object);
    gestures.push_back(std::move(g));
    return *this;
}

Playthrough& Playthrough::TapUI(std::string uiObject) {
    Gesture g = Make(Gesture::Kind::TapUI);
    g.object = std::move(uiObject);
    gestures.push_back(std::move(g));
    return *this;
}

Playthrough& Playthrough::ChooseAdOffer(std::string panel, bool watch) {
    Gesture g = Make(Gesture::Kind::ChooseAdOffer);
    g.object = std::move(panel);
    g.watch = watch;
    gestures.push_back(std::move(g));
    return *this;
}

// Copies each gesture before marking it, so the bonus itself stays unmarked and can be reused. It
// must be a different Playthrough from this one, because appending to the list being iterated
// would invalidate the loop.
Playthrough& Playthrough::IfWatched(const Playthrough& bonus) {
    for (Gesture g : bonus.gestures) {
        g.onlyIfWatched = true;
        gestures.push_back(std::move(g));
    }
    return *this;
}

Playthrough& Playthrough::WaitUntil(std::string what, std::function<bool(const PlayContext&)> condition,
                                    float maxSeconds) {
    Gesture g = Make(Gesture::Kind::WaitUntil);
    g.what = std::move(what);
    g.condition = std::move(condition);
    g.seconds = maxSeconds;
    gestures.push_back(std::move(g));
    return *this;
}

// The lambda captures the path by value because it is stored and runs long after this call has
// returned. The level comes in through the context at each check, so no object is held in between.
Playthrough& Playthrough::WaitUntilShown(std::string object, float maxSeconds) {
    return WaitUntil(
        "'" + object + "' to show",
        [object](const PlayContext& c) {
            engine::GameObject* go = c.Find(object);
            return go && go->activeInHierarchy();
        },
        maxSeconds);
}

Playthrough& Playthrough::WaitUntilStill(std::string object, float maxSeconds) {
    return WaitUntil(
        "'" + object + "' to be there and at rest",
        [object](const PlayContext& c) {
            engine::GameObject* go = c.Find(object);
            if (!go || !go->activeInHierarchy()) return false;
            // Walks up to the root because a tween on a holder moves the objects it carries,
            // although they have no tween of their own.
            for (const engine::Transform* t = &go->transform(); t; t = t->parent())
                if (engine::Tween::IsTweening(t->gameObject())) return false;
            return true;
        },
        maxSeconds);
}

Playthrough& Playthrough::Wait(float seconds) {
    Gesture g = Make(Gesture::Kind::Wait);
    g.seconds = seconds;
    gestures.push_back(std::move(g));
    return *this;
}

}  // namespace content
