/*
 * Wraps the consent SDK's asynchronous calls and turns their error pointers into optional
 * messages. GatherConsent updates the consent information first and goes on to the form only while
 * requests are still barred. Completions are optional, so each is tested before it is called, and
 * they are copied into the callbacks, which can outlive the call that made them.
 */
#include "src/services/Ads/GoogleMobileAdsConsentController.h"

#include "platform/engine/log.h"
#include "platform/sdk/consent.h"
#include "src/services/Ads/AdsServices.h"

namespace {
// A null pointer stands for success and becomes nullopt. Otherwise the text is copied, so the
// result does not depend on the SDK's error object.
std::optional<std::string> MessageOf(const sdk::ConsentSdk::FormError* error) {
    if (!error) return std::nullopt;
    return error->Message;
}
}  // namespace

bool GoogleMobileAdsConsentController::CanRequestAds() const { return sdk::ConsentSdk::Get().CanRequestAds(); }

void GoogleMobileAdsConsentController::GatherConsent(Completion completion) {
    KorvelLog::LogError("Gathering consent.");
    sdk::ConsentSdk::ConsentRequestParameters parameters;
    parameters.TagForUnderAgeOfConsent = false;
    sdk::ConsentSdk::Get().Update(parameters, [completion](const sdk::ConsentSdk::FormError* updateError) {
        auto& consent = sdk::ConsentSdk::Get();
        if (updateError) {
            // A failed update ends the sequence: the caller gets the message and no form is tried.
            if (completion) completion(updateError->Message);
            return;
        }
        // Requests are already allowed, so the user sees no form and the completion reports no
        // error.
        if (consent.CanRequestAds()) {
            if (completion) completion(std::nullopt);
            return;
        }
        consent.LoadAndShowConsentFormIfRequired([completion](const sdk::ConsentSdk::FormError* formError) {
            if (completion) completion(MessageOf(formError));
        });
    });
}

void GoogleMobileAdsConsentController::ShowPrivacyOptionsForm(Completion completion) {
    KorvelLog::LogError("Showing privacy options form.");
    sdk::ConsentSdk::Get().LoadForm(
        [completion](std::shared_ptr<sdk::ConsentSdk::ConsentForm> form, const sdk::ConsentSdk::FormError* loadError) {
            // A missing form counts as a failure even without an error object; the completion then
            // still receives a message rather than nullopt.
            if (loadError || !form) {
                const std::string message = loadError ? loadError->Message : std::string();
                engine::Debug::LogError("GDPR Load Form Error: " + message);
                if (completion) completion(message);
                return;
            }
            // The callback captures the form itself, which keeps the shared object alive while it
            // is on screen.
            form->Show([form](const sdk::ConsentSdk::FormError* showError) {
                if (showError) KorvelLog::LogError("GDPR Show Form Error: " + showError->Message);
            });
        });
}

void GoogleMobileAdsConsentController::ResetConsentInformation() { sdk::ConsentSdk::Get().Reset(); }
