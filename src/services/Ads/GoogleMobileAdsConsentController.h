#pragma once
// Asks the consent SDK whether advertisements may be requested and shows its forms. Holds no state.
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/object.h"

class GoogleMobileAdsConsentController : public engine::Component {
public:
    // Receives the error's message, or nothing.
    using Completion = std::function<void(const std::optional<std::string>& message)>;

    bool CanRequestAds() const;
    // Updates the consent information (the user is not under the age of consent) and, when
    // advertisements still cannot be requested, loads and shows the consent form if required.
    void GatherConsent(Completion completion);
    // Loads the consent form and shows it. The completion is called only when the load fails.
    void ShowPrivacyOptionsForm(Completion completion);
    void ResetConsentInformation();
};
