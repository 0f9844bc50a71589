#pragma once
// Event and parameter names of the analytics events, each equal to its own name.
namespace KorvelService::Tracking {

struct TrackingParams {
    static constexpr const char* placement = "placement";
    static constexpr const char* error = "error";
    static constexpr const char* character = "character";
    static constexpr const char* ad_impression = "ad_impression";
    static constexpr const char* ad_impression_qev = "ad_impression_qev";
    static constexpr const char* init_done = "init_done";
    static constexpr const char* character_select = "character_select";
};

}  // namespace KorvelService::Tracking
