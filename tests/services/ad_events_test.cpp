// The analytics events of the mediation interstitial's callbacks, before and after a show with a
// placement, as the analytics service receives them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "services_world.h"
#include "src/services/Ads/InterApplovinControl.h"
#include "src/services/Keys/KeyAds.h"

namespace {

class MediationAdEventsTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        keys_ = std::make_shared<KeysData>();
        keys_->dataKey = {{AdFormat::INTER, "max-inter"}};
        KeyAds::Init(keys_);
        sdks().mediation.InitializeSdk();
        StepSeconds(0.2f);
        control = engine::GameObject::Create(world(), "Inter")->AddComponent<InterApplovinControl>();
    }
    // "<event> <placement>" of every event sent since the last call.
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> out;
        for (auto& e : sdks().analytics.Events()) out.push_back(e.name + " " + std::get<std::string>(e.parameters[0].value));
        sdks().analytics.ClearEvents();
        return out;
    }
    std::shared_ptr<KeysData> keys_;
    InterApplovinControl* control = nullptr;
};

TEST_F(MediationAdEventsTest, OneEventPerCallbackUntilAPlacementIsKnownThenTwo) {
    control->InitAd();
    StepSeconds(0.35f);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"INTER_AD INTER_OnAdLoadedEvent"}));

    control->ShowAd("next_level", [](bool) {});
    StepSeconds(1.0f);  // shown, closed 0.5 s later, the next one loaded 0.3 s after that
    const std::vector<std::string> shown = TakeEvents();
    const std::vector<std::string> expected{
        "INTER_AD INTER_OnAdDisplayedEvent", "INTER_AD INTER_OnAdDisplayedEvent_next_level",
        "INTER_AD INTER_OnAdHiddenEvent",    "INTER_AD INTER_OnAdHiddenEvent_next_level",
        "INTER_AD INTER_OnAdLoadedEvent",    "INTER_AD INTER_OnAdLoadedEvent_next_level",  // the next load keeps it
    };
    std::vector<std::string> adEvents;
    for (auto& e : shown)
        if (e.rfind("INTER_AD ", 0) == 0) adEvents.push_back(e);
    EXPECT_EQ(adEvents, expected);
}

// A click and a display failure report like the other callbacks: one event, then one more with the
// placement once known; neither carries an error parameter.
TEST_F(MediationAdEventsTest, ClickAndDisplayFailureCarryThePlacementAndNoError) {
    struct Row {
        sdk::MediationSdk::ShowResult show;
        std::string callback;
    };
    const Row rows[] = {{{.clicks = true}, "OnAdClickedEvent"}, {{.displayFails = true}, "OnAdDisplayFailedEvent"}};
    control->InitAd();
    for (const Row& row : rows) {
        StepSeconds(2.5f);  // loaded (again, after a failure's 2 s wait)
        sdks().analytics.ClearEvents();
        sdks().mediation.QueueShows(sdk::MediationSdk::Format::Interstitial, {row.show});
        control->ShowAd("next_level", [](bool) {});
        StepSeconds(0.2f);
        std::vector<std::string> events;
        for (auto& e : sdks().analytics.Events()) {
            const std::string placement = std::get<std::string>(e.parameters[0].value);
            if (placement.find(row.callback) == std::string::npos) continue;
            events.push_back(e.name + " " + placement);
            EXPECT_EQ(e.parameters.size(), 1u) << placement;
        }
        EXPECT_EQ(events, (std::vector<std::string>{"INTER_AD INTER_" + row.callback,
                                                    "INTER_AD INTER_" + row.callback + "_next_level"}));
    }
}

}  // namespace
