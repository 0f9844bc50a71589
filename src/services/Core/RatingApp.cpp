/*
 * Completes immediately, so callers can already await the rating request.
 */
#include "src/services/Core/RatingApp.h"

engine::Task<> RatingApp::StartRequestReview() { co_return; }
