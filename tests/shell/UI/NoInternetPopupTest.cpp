// The no-internet popup built from its content template: it follows the reachability every frame
// and, while it shows, takes the presses meant for the views behind it.
#include <gtest/gtest.h>

#include "src/shell/Events/PlayButtonClickedEvent.h"
#include "src/shell/UI/HomeScreen/HomeScreen.h"
#include "tests/shell/UI/shell_views_world.h"

namespace {

using namespace shellviews;

TEST(NoInternetPopup, AppearsTheFrameAfterTheNetworkIsLostBlocksPressesAndGoesWhenItIsBack) {
    ShellWorld w;
    int played = 0;
    w.bus->AddListener<Pelmora::PlayButtonClickedEvent>(
        engine::Action<Pelmora::PlayButtonClickedEvent>([&](Pelmora::PlayButtonClickedEvent) { ++played; }));
    auto* home = w.ui->ShowScreen<Pelmora::HomeScreen>();
    NoInternetPopup& popup = *w.ui->GetPopup<NoInternetPopup>();  // created at start-up
    w.world.Step(kDt);
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_EQ(popup.CanvasGroup()->alpha(), 0);
    auto& tile = *home->LevelItems().at(0);

    w.world.settings().internetReachability = engine::NetworkReachability::NotReachable;
    w.world.Step(kDt);
    EXPECT_TRUE(popup.IsShowing());
    EXPECT_EQ(popup.CanvasGroup()->alpha(), 1);
    EXPECT_TRUE(popup.CanvasGroup()->blocksRaycasts);
    w.Tap(tile);
    EXPECT_EQ(played, 0);
    w.Tap(*popup._okButton);  // does not close it
    EXPECT_TRUE(popup.IsShowing());

    w.world.settings().internetReachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    w.world.Step(kDt);
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_EQ(popup.CanvasGroup()->alpha(), 0);
    w.Tap(tile);
    EXPECT_EQ(played, 1);
}

}  // namespace
