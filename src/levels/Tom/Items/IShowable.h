#pragma once
// IShowable: one of the many small objects a tool brings into view or takes away, one by one (the
// foam blobs a sponge, a spray or a toothbrush raises; the feathers scissors cut off). The steps
// that own them collect them from a container, give each a callback, count the shown ones and
// hide them again.
//
// IShower: a shower head's water, turned on and off as the head is dragged.
namespace Pelmora::TomLevel {

class IShowable {
public:
    virtual ~IShowable() = default;
    // In its shown state.
    virtual bool IsShowed() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Vibrates 100 ms when the object is set to (_canPlayVibration); nothing otherwise.
    virtual void PlayVibration() = 0;
};

class IShower {
public:
    virtual ~IShower() = default;
    virtual void TurnOn() = 0;
    virtual void TurnOff() = 0;
};

}  // namespace Pelmora::TomLevel
