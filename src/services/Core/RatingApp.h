#pragma once
// The store-rating request. The game asks for it when the player gives five stars; it shows nothing
// yet and completes at once.
#include "platform/engine/task.h"

class RatingApp {
public:
    static engine::Task<> StartRequestReview();
};
