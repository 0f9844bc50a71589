#pragma once
// The rate-us popup: the player picks a star, the stars up to it turn gold one by one (0.1 s of game
// time apart) and the confirm button becomes usable after the last one. Rating with more than four
// stars (index above 3) asks the store for a review; the popup then releases itself through the UI
// manager count x 0.1 + 0.5 s, and 0.15 s, later. No code of the game opens it.
#include <optional>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "src/shell/UI/Core/PopupBase.h"

class RateUsPopup : public PopupBase {
public:
    static constexpr float kStarStepSeconds = 0.1f;

    // ---- Set in the editor ----
    std::vector<engine::Ref<engine::Button>> _btnArray;
    std::vector<engine::Ref<engine::Image>> _imgArray;
    std::optional<engine::Sprite> _goldStar;
    std::optional<engine::Sprite> _silverStar;
    engine::Ref<engine::Button> _btnRate;

    void Start() override;
    void Show() override;
    void OnDestroy() override;

    void OnChooseStar(int star);
    void RateForUs(int rateCount);
    int RateCount() const { return _rateCount; }

private:
    void OnRateClicked() { RateForUs(_rateCount); }
    engine::Routine FillStars();
    engine::Routine Rate(int rateCount);
    void DisconnectStars();

    int _rateCount = 0;
    // The star handlers, one per star button, kept to disconnect them.
    std::vector<engine::Action<>> _starHandlers;
};
