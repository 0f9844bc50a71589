#pragma once
// A level's playthrough: the gestures a player makes to finish the level, in order. It is data;
// PlaythroughRunner plays it through the simulated pointer and the UI event system, frame by
// frame, and never calls the game's code.
//
// Objects are named by their path under the level's root ("Tools/Brush", "Canvas/AdPanel/Watch"),
// since the level object exists only once the level loader has instantiated it.
//
//     Playthrough p;
//     p.TapItem(0).DragTo("Tools/Brush", "Monster/Head").TapItem(1).Hold("Monster", 2.0f);
//
// Every gesture first waits until the player could make it (the button can be tapped, the tool
// has arrived and can be picked up, the object is there); a gesture whose wait runs out fails the
// playthrough with the level, the step and what it waited for.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace content {

// What a playthrough's condition may look at: the level object the loader holds.
struct PlayContext {
    engine::GameObject* level = nullptr;
    // The object at a path under the level's root (inactive ones included), or nothing.
    engine::GameObject* Find(const std::string& path) const;
};

struct Gesture {
    enum class Kind {
        TapItem,        // tap the item bar's button `index`
        DragTo,         // drag `object` from where it is onto `target`
        Sweep,          // drag `object` over `target`, through `path` (offsets from the target)
        Scratch,        // pick `object` up, rub its tip over each of `layers` until it is clean, drop it
        Hold,           // press on `object` (or at the screen centre when empty) for `seconds`
        HoldUntilOff,   // once `object` is on, hold at `target` (or the centre) until it goes off
        TapObject,      // tap `object` in the world
        TapWhenStill,   // tap `object` once no tween moves it or an object above it
        TapUI,          // tap the UI element `object`
        ChooseAdOffer,  // tap the ad panel's watch (`watch`) or decline button under `object`
        WaitUntil,      // wait until `condition` holds, for at most `seconds`
        Wait,           // let `seconds` pass
    };
    Kind kind = Kind::Wait;
    int index = -1;
    std::string object;
    std::string target;
    std::vector<engine::Vector2> path;
    std::vector<std::string> layers;  // Scratch: the scratch layers, in the order they are rubbed
    float seconds = 0;
    bool watch = true;
    int frames = 20;  // frames of a drag's or a sweep segment's movement
    std::string what;  // what a WaitUntil waits for, in words
    std::function<bool(const PlayContext&)> condition;
    // Made only when the last ad offer before it was watched to its reward (a bonus's gestures).
    bool onlyIfWatched = false;

    // "tap item 0", "drag 'Tools/Brush' onto 'Monster/Head'"...
    std::string Describe() const;
};

class Playthrough {
public:
    std::vector<Gesture> gestures;

    Playthrough& TapItem(int index);
    Playthrough& DragTo(std::string tool, std::string target, int frames = 20);
    Playthrough& Sweep(std::string tool, std::string area, std::vector<engine::Vector2> offsets, int framesPerSegment = 10);
    // Rubs the tool's tip row by row over each layer's sprite (a zig-zag, passes repeated with the
    // rows shifted) until the layer's ScratchHandler is clean, then drops the tool; a layer still
    // not clean after kScratchPasses passes fails the playthrough.
    Playthrough& Scratch(std::string tool, std::vector<std::string> layers);
    static constexpr int kScratchPasses = 8;
    Playthrough& Hold(std::string object, float seconds);
    // Holds while the hold detector `detector` is on: from when it comes on (a merge step's, once
    // the tool is dropped) until it goes off (its merge has ended), at most maxSeconds; at `at`, or
    // at the screen centre when empty.
    Playthrough& HoldUntilOff(std::string detector, std::string at = "", float maxSeconds = 20);
    Playthrough& TapObject(std::string object);
    // Taps `object` once it is there and at rest (a maze's runner once its board has slid in).
    Playthrough& TapWhenStill(std::string object);
    Playthrough& TapUI(std::string uiObject);
    // The ad panel at `panel` has children "Watch" and "Decline".
    Playthrough& ChooseAdOffer(std::string panel, bool watch);
    // The gestures of a bonus: made after the last offer only when it was watched to its reward,
    // skipped when it was declined (as chosen, or for want of a reward).
    Playthrough& IfWatched(const Playthrough& bonus);
    Playthrough& WaitUntil(std::string what, std::function<bool(const PlayContext&)> condition, float maxSeconds = 20);
    // Waits until `object` is there and shown (a hint that says its step is ready).
    Playthrough& WaitUntilShown(std::string object, float maxSeconds = 20);
    // Waits until `object` is there and at rest: no tween moves it or an object above it (a holder
    // once it has slid in, with the tools it carries).
    Playthrough& WaitUntilStill(std::string object, float maxSeconds = 20);
    Playthrough& Wait(float seconds);
};

}  // namespace content
