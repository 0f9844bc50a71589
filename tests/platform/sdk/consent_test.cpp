/*
 * Drives the simulated consent service through its default state, a form that is shown and closed,
 * and scripted errors. A script set on the service decides whether ads may be requested and which
 * calls fail; callbacks receive a null error on success and are awaited by stepping the world.
 * Showing a loaded form is what turns a refused state into a granted one.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/world.h"
#include "platform/sdk/sdk.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
using Consent = sdk::ConsentSdk;

TEST(ConsentSdk, ByDefaultConsentWasGivenEarlier) {
    engine::World world;
    auto& consent = Consent::Of(world);
    EXPECT_TRUE(consent.CanRequestAds());
    bool called = false;
    // The flag becomes true only if the callback runs and carries no error, so one check covers
    // both.
    consent.LoadAndShowConsentFormIfRequired([&](const Consent::FormError* e) { called = (e == nullptr); });
    world.StepSeconds(0.2f, kDt);
    EXPECT_TRUE(called);
    EXPECT_FALSE(consent.formShowing());
}

TEST(ConsentSdk, ShownFormGrantsConsent) {
    engine::World world;
    auto& consent = Consent::Of(world);
    consent.SetScript({.canRequestAds = false, .formRequired = true});
    EXPECT_FALSE(consent.CanRequestAds());
    std::shared_ptr<Consent::ConsentForm> form;
    consent.LoadForm([&](std::shared_ptr<Consent::ConsentForm> f, const Consent::FormError*) { form = f; });
    world.StepSeconds(0.2f, kDt);
    ASSERT_TRUE(form);
    bool closed = false;
    form->Show([&](const Consent::FormError* e) { closed = (e == nullptr); });
    // The form counts as showing as soon as Show is called, before any step; it then closes by
    // itself during the wait below.
    EXPECT_TRUE(consent.formShowing());
    world.StepSeconds(0.2f, kDt);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(consent.CanRequestAds());
}

TEST(ConsentSdk, ScriptedErrors) {
    engine::World world;
    auto& consent = Consent::Of(world);
    consent.SetScript({.canRequestAds = false,
                       .updateError = Consent::FormError{1, "offline"},
                       .loadError = Consent::FormError{2, "no form"}});
    std::string updateError, loadError;
    consent.Update({.TagForUnderAgeOfConsent = false}, [&](const Consent::FormError* e) { updateError = e ? e->Message : ""; });
    consent.LoadForm([&](std::shared_ptr<Consent::ConsentForm> f, const Consent::FormError* e) {
        // The text is kept only when there is an error and no form, so a form delivered beside an
        // error would fail the test.
        loadError = (!f && e) ? e->Message : "";
    });
    world.StepSeconds(0.2f, kDt);
    EXPECT_EQ(updateError, "offline");
    EXPECT_EQ(loadError, "no form");
    EXPECT_EQ(consent.journal().Entries(), (std::vector<std::string>{"Update(notUnderAge)", "LoadForm()"}));
}

}  // namespace
