#pragma once
// The simulated consent SDK: whether advertisements may be requested, the update of the consent
// information, and the consent form (load, show, or load-and-show when required).
//
// Every call is recorded in journal(). Answers come from Script (set it before the calls). With the
// default script consent was given earlier: advertisements can be requested and no form is required;
// every answer arrives 0.1 s later on the main thread. A form that is shown without error grants
// consent when showGrantsConsent is set.
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/sdk/journal.h"
#include "platform/sdk/scheduler.h"

namespace engine {
class World;
}

namespace sdk {

class ConsentSdk {
public:
    enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
    struct FormError {
        int ErrorCode = 0;
        std::string Message;
    };
    struct ConsentRequestParameters {
        bool TagForUnderAgeOfConsent = false;
    };
    struct Script {
        bool canRequestAds = true;
        bool formRequired = false;
        std::optional<FormError> updateError{};
        std::optional<FormError> loadError{};
        std::optional<FormError> showError{};
        bool showGrantsConsent = true;
        double delaySeconds = 0.1;
    };

    class ConsentForm {
    public:
        // Shows the form; the callback receives an error, or nothing once the player closed it.
        void Show(std::function<void(const FormError*)> callback);

    private:
        friend class ConsentSdk;
        ConsentSdk* sdk_ = nullptr;
    };

    ConsentSdk(engine::World& world, CallbackScheduler& scheduler);
    static ConsentSdk& Get();
    static ConsentSdk& Of(engine::World& world);

    // ---- SDK calls ----
    bool CanRequestAds();
    ConsentStatus GetConsentStatus();
    void Update(const ConsentRequestParameters& parameters, std::function<void(const FormError*)> callback);
    void LoadAndShowConsentFormIfRequired(std::function<void(const FormError*)> callback);
    void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, const FormError*)> callback);
    void Reset();

    // ---- Scripting ----
    void SetScript(Script script);

    Journal& journal() { return journal_; }
    // Whether a form is on screen (between a successful show and its answer).
    bool formShowing() const;
    std::optional<ConsentRequestParameters> lastParameters() const;

private:
    void ShowForm(std::function<void(const FormError*)> callback);
    void After(std::function<void()> fn);

    engine::World& world_;
    CallbackScheduler& scheduler_;
    Journal journal_;
    mutable std::mutex mutex_;
    Script script_;
    bool canRequestAds_ = true;
    ConsentStatus status_ = ConsentStatus::Obtained;
    bool formShowing_ = false;
    std::optional<ConsentRequestParameters> lastParameters_;
};

}  // namespace sdk
