// The home screen built from its content template: the tiles and their states, the taps on
// unlocked and locked tiles, the settings button, and what a destroyed screen still hears.
#include <gtest/gtest.h>

#include "src/shell/Events/PlayButtonClickedEvent.h"
#include "src/shell/UI/Popups/SettingsPopup.h"
#include "src/shell/Utility/SpineHelper.h"
#include "tests/shell/UI/shell_views_world.h"

namespace {

using namespace shellviews;
using Pelmora::HomeScreen;
using Pelmora::LevelItemUI;
using State = LevelItemUI::State;
using Strings = std::vector<std::string>;

// A tile as a player sees it: id, state, looping animation (or "-"), button sprite, lock.
std::string Describe(LevelItemUI& tile) {
    // Stays "-" when nothing plays on track 0, which is how a tile without a usable animation
    // shows up in the expected strings.
    std::string anim = "-";
    if (auto entry = tile._levelThumbnail->AnimationState().GetCurrent(0))
        anim = entry->Animation().Name() + (entry->Loop() ? "(loop)" : "");
    auto* image = tile._button->GetComponent<engine::Image>();
    std::string sprite = image->sprite ? image->sprite->name : "-";
    bool locked = tile._lockedOverlay->gameObject().activeSelf();
    // A locked first-time tile reads "L1 idle(loop) tile_normal locked"; an open one has the same
    // text without the last word.
    return tile.LevelId() + " " + anim + " " + sprite + (locked ? " locked" : "");
}

// The shell world plus a home screen and a record of the levels it asked for. Each test creates
// its own, with Options where the start has to differ, and must call ShowHome before it uses the
// tiles.
struct HomeWorld : ShellWorld {
    using ShellWorld::ShellWorld;
    HomeScreen* home = nullptr;
    // Level ids in the order they were requested. Repeats are kept, so a level that starts twice
    // shows as two entries.
    std::vector<std::string> requested;

    void ShowHome() {
        home = ui->ShowScreen<HomeScreen>();
        // A failed ASSERT leaves only this function, not the test that called it, so the test
        // would go on with a null screen.
        ASSERT_NE(home, nullptr);
        // The listener holds this object's address, so a HomeWorld must not be copied or moved
        // once the screen is shown.
        bus->AddListener<Pelmora::PlayButtonClickedEvent>(engine::Action<Pelmora::PlayButtonClickedEvent>(
            [this](Pelmora::PlayButtonClickedEvent e) { requested.push_back(e.LevelId); }));
        world.Step(kDt);  // the layout places the tiles
    }
    // Counts level tiles only: Tile(3) is L3 although a native tile stands before it among the
    // children. An index out of range, negative ones included, throws from at().
    LevelItemUI& Tile(int i) { return *home->LevelItems().at(static_cast<size_t>(i)); }
    // The scroll content's children: level ids, "N" for a native tile.
    Strings Children() {
        Strings out;
        // Walks the real child order, because the place of the native tiles among the level tiles
        // is what is tested. Children of neither kind are left out.
        for (engine::Transform* c : home->_levelsContainer->content->transform().children()) {
            if (auto* tile = c->gameObject().GetComponent<LevelItemUI>()) out.push_back(tile->LevelId());
            else if (c->gameObject().GetComponent<NativeAdBase>()) out.push_back("N");
        }
        return out;
    }
    Strings Tiles() {
        Strings out;
        for (auto& t : home->LevelItems()) out.push_back(Describe(*t));
        return out;
    }
};

TEST(HomeScreen, SevenRowsGiveANativeTileAfterEveryThirdLevelTileAndANewPlayerSeesOnlyTheFirstOpen) {
    HomeWorld w;
    w.ShowHome();
    // Seven tiles make two full groups of three, so there are two native tiles, and the single
    // tile left over gets none after it.
    EXPECT_EQ(w.Children(), (Strings{"L0", "L1", "L2", "N", "L3", "L4", "L5", "N", "L6"}));
    EXPECT_EQ(w.Tiles(), (Strings{"L0 idle(loop) tile_normal", "L1 idle(loop) tile_normal locked",
                                  "L2 idle(loop) tile_normal locked", "L3 idle(loop) tile_normal locked",
                                  "L4 idle(loop) tile_normal locked", "L5 idle(loop) tile_normal locked",
                                  "L6 idle(loop) tile_normal locked"}));
    EXPECT_EQ(w.Tile(3)._levelNameText->text, "L3");
    for (auto& native : w.home->NativeAdItems()) EXPECT_TRUE(native->gameObject().activeSelf());
    // The tiles do not overlap: each is tapped where it is drawn.
    auto r0 = w.Tile(0).GetComponent<engine::RectTransform>()->GetScreenRect();
    auto r1 = w.Tile(1).GetComponent<engine::RectTransform>()->GetScreenRect();
    // A rectangle may be absent, so both are checked before they are read.
    ASSERT_TRUE(r0 && r1);
    EXPECT_FALSE(r0->Contains(r1->center()));

    // The screen's other business: the music, the rocking logo, the collapsible rectangle.
    EXPECT_TRUE(w.audio->IsMusicPlaying(EMusic::BG_Music));
    // 357 degrees is -3 degrees: Euler angles are read back in the range 0 to 360.
    EXPECT_NEAR(w.home->_logoImage->transform().localEulerAngles().z, 357.0f, 0.1f);
    EXPECT_TRUE(engine::Tween::IsTweening(w.home->_logoImage->transform()));
    // The collapsible rectangle appears after a delay of 150 ms, which 0.2 s covers.
    w.Step(0.2f);
    EXPECT_TRUE(w.collap->_viewObj->activeSelf());
}

TEST(HomeScreen, AfterTheFirstLevelIsCompletedItLoopsTheCompletedAnimationAndTheSecondOpens) {
    HomeWorld w;
    w.ShowHome();
    w.user->SaveLevelCompletion("L0");
    // Completing a level and opening the next one are separate steps; without this call L1 would
    // stay locked.
    w.user->UnlockNextLevel("L0");
    // The tiles take their state when the screen is shown, so the saved progress becomes visible
    // only after hiding and showing it again.
    w.ui->HideScreen<HomeScreen>();
    w.ui->ShowScreen<HomeScreen>();
    EXPECT_EQ(w.Tiles(), (Strings{"L0 win(loop) tile_completed", "L1 idle(loop) tile_normal",
                                  "L2 idle(loop) tile_normal locked", "L3 idle(loop) tile_normal locked",
                                  "L4 idle(loop) tile_normal locked", "L5 idle(loop) tile_normal locked",
                                  "L6 idle(loop) tile_normal locked"}));
    EXPECT_EQ(w.Tile(0).CurrentState(), State::Completed);
}

TEST(HomeScreen, AnUnlockedTileStartsItsLevelOnceHoweverOftenItIsTapped) {
    HomeWorld w;
    w.ShowHome();
    w.Tap(w.Tile(0));
    w.Tap(w.Tile(0));  // the level is loading: nothing more
    EXPECT_EQ(w.requested, Strings{"L0"});
    // Both taps were heard, so the second one did reach the button and was turned away by the
    // tile's logic, not lost on the way.
    EXPECT_EQ(w.StartsOf("SFX_Click").size(), 2u);
    // Back home, the tile works again.
    w.ui->HideScreen<HomeScreen>();
    w.ui->ShowScreen<HomeScreen>();
    w.Step(0.1f);
    w.Tap(w.Tile(0));
    EXPECT_EQ(w.requested, (Strings{"L0", "L0"}));
}

TEST(HomeScreen, ALockedTileWithNoRewardedAdvertisementDoesNothing) {
    Options o;
    // Set before the boot, because advertisements may be loaded during start-up and a later change
    // would miss that load.
    o.beforeBoot = [](adstest::AdsWorld& a) { a.max.DefaultLoad(sdk::MediationSdk::Format::Rewarded).fill = false; };
    HomeWorld w(o);
    w.ShowHome();
    w.Tap(w.Tile(1));
    // Twice the time in which the tests below receive their reward, so a late start would be
    // noticed.
    w.Step(2.0f);
    EXPECT_TRUE(w.requested.empty());
    EXPECT_FALSE(w.user->IsLevelUnlocked("L1"));
    // The screen must not even try to show an advertisement that was not loaded.
    EXPECT_EQ(w.max.journal().CountCalls("ShowRewardedAd"), 0u);
    EXPECT_EQ(w.Tile(1).CurrentState(), State::Locked);
}

TEST(HomeScreen, ALockedTileUnlockedByARewardedAdvertisementIsStoredBeforeItsLevelStarts) {
    HomeWorld w;
    w.ShowHome();
    // Empty until the event is raised, which tells "never raised" from "raised with nothing
    // stored".
    std::optional<UserSaveData> storedAtEvent;
    // Reads the storage inside the event. Looking only at the end would also pass if the unlock
    // were saved after the level had started.
    w.bus->AddListener<Pelmora::PlayButtonClickedEvent>(engine::Action<Pelmora::PlayButtonClickedEvent>(
        [&](Pelmora::PlayButtonClickedEvent) { storedAtEvent = w.Stored(); }));
    w.Tap(w.Tile(2));
    EXPECT_TRUE(w.requested.empty());  // the advertisement is on screen
    EXPECT_EQ(w.max.journal().CountCalls("ShowRewardedAd"), 1u);
    w.Step(1.0f);
    EXPECT_GT(w.AdEventsWith("REWARDED_OnAdDisplayedEvent_unlock_level"), 0u);
    EXPECT_EQ(w.requested, Strings{"L2"});
    ASSERT_TRUE(storedAtEvent.has_value());
    // Only the tapped level is opened: L1, which lies between, stays locked.
    EXPECT_EQ(storedAtEvent->UnlockedLevel, (Strings{"L0", "L2"}));
}

TEST(HomeScreen, ALockedTileTappedTwiceAsksForOneRewardedAdvertisementAndStartsItsLevelOnce) {
    HomeWorld w;
    w.ShowHome();
    w.Tap(w.Tile(2));
    w.Tap(w.Tile(2));  // the advertisement is on screen
    w.Step(2.0f);
    // The reward opens and starts the level once, however many taps came while the advertisement
    // ran.
    EXPECT_EQ(w.max.journal().CountCalls("ShowRewardedAd"), 1u);
    EXPECT_EQ(w.requested, Strings{"L2"});
}

TEST(HomeScreen, ARewardThatArrivesAfterAnotherLevelWasChosenStoresItsUnlockOnly) {
    HomeWorld w;
    w.ShowHome();
    w.Tap(w.Tile(2));  // locked: the advertisement starts
    w.Tap(w.Tile(0));  // unlocked: its level starts at once
    w.Step(1.0f);      // the reward comes
    // The player has already gone to L0, so the late reward must not start L2 over it. The unlock
    // is still saved, because the advertisement was watched.
    EXPECT_EQ(w.requested, Strings{"L0"});
    ASSERT_TRUE(w.Stored().has_value());
    EXPECT_EQ(w.Stored()->UnlockedLevel, (Strings{"L0", "L2"}));
}

TEST(HomeScreen, SettingsCollapseTheRectangleAdvertisementUntilThePopupCloses) {
    HomeWorld w;
    w.ShowHome();
    w.Step(0.2f);
    ASSERT_TRUE(w.collap->_viewObj->activeSelf());
    // Drops the calls made while the home screen was shown, so the counts below belong to this tap
    // alone.
    w.max.journal().Clear();
    w.Tap(*w.home->_settingsButton);
    auto* settings = w.ui->GetPopup<SettingsPopup>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->IsShowing());
    EXPECT_FALSE(w.collap->_viewObj->activeSelf());
    // The rectangle at Custom, asked for by the button and again by the popup as it shows.
    EXPECT_EQ(w.max.journal().Calls("UpdateMRecPosition").size(), 2u);
    // Finding no "BottomCenter" in the call shows that the rectangle was placed by coordinates and
    // not at the named position.
    EXPECT_EQ(w.max.journal().Calls("UpdateMRecPosition")[0].find("BottomCenter"), std::string::npos);
    EXPECT_EQ(w.max.journal().Count("ShowMRec(max-mrec)"), 2u);
    w.Tap(*settings->_closeButton);
    // Closing the popup only starts the delay; the rectangle is not back in the same frame.
    EXPECT_FALSE(w.collap->_viewObj->activeSelf());
    w.Step(0.2f);  // the collapsible rectangle's 150 ms
    EXPECT_TRUE(w.collap->_viewObj->activeSelf());
}

TEST(HomeScreen, ADestroyedHomeScreenIsNoLongerCalled) {
    HomeWorld w;
    w.ShowHome();
    ASSERT_EQ(w.bus->ListenerCount<ClosePopupEvent>(), 1u);
    // This event is static and outlives the world. A handler left on it would point to a destroyed
    // screen and would carry over into the next test.
    ASSERT_EQ(LevelItemUI::OnLevelSelected.Count(), 1u);
    w.ui->ReleaseScreen<HomeScreen>();
    w.world.Step(kDt);
    EXPECT_EQ(w.bus->ListenerCount<ClosePopupEvent>(), 0u);
    EXPECT_EQ(LevelItemUI::OnLevelSelected.Count(), 0u);
    // Hidden first, so that a leftover handler for the closing popup would give itself away by
    // bringing the rectangle back.
    w.collap->HideAd(true);
    w.bus->Raise(ClosePopupEvent{});
    // Well past the 150 ms the rectangle needs to return.
    w.Step(0.5f);
    EXPECT_FALSE(w.collap->_viewObj->activeSelf());
}

TEST(HomeScreen, AThumbnailAnimationTheSkeletonLacksLeavesThatTileWithoutAnimation) {
    Options o;
    o.editRow = [](Pelmora::LevelConfig& row) {
        // Only L3 gets a name the skeleton does not have, so the tiles before and after it show
        // that the fault stays with one row.
        if (row.LevelId == "L3") row.NormalAnimationName = "dance";
    };
    HomeWorld w(o);
    w.ShowHome();
    EXPECT_TRUE(w.log.Contains("Animation not found: dance"));
    EXPECT_EQ(Describe(w.Tile(3)), "L3 - tile_normal locked");
    EXPECT_EQ(Describe(w.Tile(4)), "L4 idle(loop) tile_normal locked");  // the tiles after it are set
    EXPECT_TRUE(w.audio->IsMusicPlaying(EMusic::BG_Music));              // and the screen went on
}

}  // namespace
