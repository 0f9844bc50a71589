/*
 * Plays a consent service whose answers come from a script. Calls read or change the consent state
 * under a mutex, and results reach the caller through After, which delays them and delivers them
 * on the main thread. Update decides whether a form is needed, and showing the form can then grant
 * consent. Callbacks run with the mutex released, so they may call the service again.
 */
#include "platform/sdk/consent.h"

#include "platform/engine/world.h"
#include "platform/sdk/sdk.h"

namespace sdk {

ConsentSdk::ConsentSdk(engine::World& world, CallbackScheduler& scheduler) : world_(world), scheduler_(scheduler) {}

ConsentSdk& ConsentSdk::Get() { return Of(engine::World::Current()); }
ConsentSdk& ConsentSdk::Of(engine::World& world) { return SdkSystem::Of(world).consent; }

void ConsentSdk::SetScript(Script script) {
    std::lock_guard lock(mutex_);
    script_ = std::move(script);
    canRequestAds_ = script_.canRequestAds;
    // Permission wins over the form flag: with both canRequestAds and formRequired set, the status
    // is Obtained and no form will be required. With neither set it is Unknown until Update runs.
    status_ = script_.canRequestAds ? ConsentStatus::Obtained
                                    : (script_.formRequired ? ConsentStatus::Required : ConsentStatus::Unknown);
}

// Reads the delay under the lock and releases it before scheduling. Callers must not hold the
// mutex here, as it is not recursive.
void ConsentSdk::After(std::function<void()> fn) {
    double delay;
    {
        std::lock_guard lock(mutex_);
        delay = script_.delaySeconds;
    }
    scheduler_.After(delay, std::move(fn), Delivery::MainThread);
}

bool ConsentSdk::CanRequestAds() {
    journal_.Record("CanRequestAds");
    std::lock_guard lock(mutex_);
    return canRequestAds_;
}

ConsentSdk::ConsentStatus ConsentSdk::GetConsentStatus() {
    journal_.Record("GetConsentStatus");
    std::lock_guard lock(mutex_);
    return status_;
}

void ConsentSdk::Update(const ConsentRequestParameters& parameters, std::function<void(const FormError*)> callback) {
    journal_.Record("Update", {parameters.TagForUnderAgeOfConsent ? "underAge" : "notUnderAge"});
    std::optional<FormError> error;
    {
        std::lock_guard lock(mutex_);
        lastParameters_ = parameters;
        error = script_.updateError;
        // Consent already held is left alone, and an update error changes nothing. Otherwise the
        // state changes at once, before the callback arrives.
        if (!error && !canRequestAds_) status_ = script_.formRequired ? ConsentStatus::Required : ConsentStatus::NotRequired;
        // Needing no form also permits requests. After Reset with the default script, Unknown and
        // false become NotRequired and true.
        if (!error && status_ == ConsentStatus::NotRequired) canRequestAds_ = true;
    }
    if (!callback) return;
    // The pointer refers to the copy held by this lambda, so a callback that wants to keep the
    // error must copy it.
    After([callback, error] { callback(error ? &*error : nullptr); });
}

// The error is fixed at the call, but showGrantsConsent is read when the form closes, so a script
// set in between affects the grant.
void ConsentSdk::ShowForm(std::function<void(const FormError*)> callback) {
    std::optional<FormError> error;
    {
        std::lock_guard lock(mutex_);
        error = script_.showError;
        if (!error) formShowing_ = true;
    }
    After([this, callback, error] {
        if (!error) {
            // This scope ends before the callback runs, which therefore sees the form closed and
            // the new status, and can lock the mutex through other calls.
            std::lock_guard lock(mutex_);
            formShowing_ = false;
            if (script_.showGrantsConsent) {
                canRequestAds_ = true;
                status_ = ConsentStatus::Obtained;
            }
        }
        if (callback) callback(error ? &*error : nullptr);
    });
}

void ConsentSdk::LoadAndShowConsentFormIfRequired(std::function<void(const FormError*)> callback) {
    journal_.Record("LoadAndShowConsentFormIfRequired");
    std::optional<FormError> loadError;
    bool required;
    {
        std::lock_guard lock(mutex_);
        required = status_ == ConsentStatus::Required;
        loadError = script_.loadError;
    }
    // Tested before the load error: when no form is required the caller gets success even if the
    // script holds a load error.
    if (!required) {
        After([callback] {
            if (callback) callback(nullptr);
        });
        return;
    }
    if (loadError) {
        After([callback, loadError] {
            if (callback) callback(&*loadError);
        });
        return;
    }
    ShowForm(std::move(callback));
}

// Unlike LoadAndShowConsentFormIfRequired, this ignores the status and hands out a form even when
// none is required.
void ConsentSdk::LoadForm(std::function<void(std::shared_ptr<ConsentForm>, const FormError*)> callback) {
    journal_.Record("LoadForm");
    std::optional<FormError> loadError;
    {
        std::lock_guard lock(mutex_);
        loadError = script_.loadError;
    }
    if (!callback) return;
    After([this, callback, loadError] {
        if (loadError) {
            callback(nullptr, &*loadError);
            return;
        }
        auto form = std::make_shared<ConsentForm>();
        // Links the form to the service. A form constructed elsewhere keeps a null pointer, and
        // its Show returns without calling the callback.
        form->sdk_ = this;
        callback(form, nullptr);
    });
}

void ConsentSdk::ConsentForm::Show(std::function<void(const FormError*)> callback) {
    if (!sdk_) return;
    sdk_->journal_.Record("ShowForm");
    sdk_->ShowForm(std::move(callback));
}

// Clears the consent state but keeps the script, so the next Update works the status out again
// from the same settings.
void ConsentSdk::Reset() {
    journal_.Record("Reset");
    std::lock_guard lock(mutex_);
    canRequestAds_ = false;
    status_ = ConsentStatus::Unknown;
}

bool ConsentSdk::formShowing() const {
    std::lock_guard lock(mutex_);
    return formShowing_;
}

std::optional<ConsentSdk::ConsentRequestParameters> ConsentSdk::lastParameters() const {
    std::lock_guard lock(mutex_);
    return lastParameters_;
}

}  // namespace sdk
