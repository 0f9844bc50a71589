#pragma once
// Shared default values of the drag handling.
#include "src/framework/AudioManager/SoundIds.h"

class DefaultValue {
public:
    // Sorting order a draggable tool takes while it is dragged.
    static constexpr int DRAGGING_SORTING_ORDER = 50;
    // Sounds of picking a draggable tool up and dropping it.
    static constexpr ESound DEFAULT_PICKUP_SOUND = ESound::SFX_Pick;
    static constexpr ESound DEFAULT_DROP_SOUND = ESound::SFX_Drop;
};
