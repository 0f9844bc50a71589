// The settings popup built from its content template: the switches applied at once and stored on
// close, ClosePopupEvent once per close, and the vibration switch honoured by the next toggles.
#include <gtest/gtest.h>

#include "src/shell/UI/InGame/InGameScreen.h"
#include "tests/shell/UI/shell_views_world.h"

namespace {

using namespace shellviews;

struct SettingsWorld : ShellWorld {
    SettingsPopup* popup = nullptr;
    std::shared_ptr<int> closed = Count<ClosePopupEvent>();

    // Opened from the in-game screen's settings button.
    void Open() {
        auto* inGame = ui->ShowScreen<Pelmora::InGameScreen>();
        ASSERT_NE(inGame, nullptr);
        world.Step(kDt);
        Tap(*inGame->_settingsButton);
        popup = ui->GetPopup<SettingsPopup>();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->IsShowing());
        Step(0.3f);  // the appear animation
    }
    std::string Sprite(SettingsButton& b) {
        auto& s = b.GetComponent<engine::Image>()->sprite;
        return s ? s->name : "-";
    }
};

TEST(SettingsPopup, MusicOffMutesAtOnceIsStoredOnCloseAndAnnouncesTheCloseOnce) {
    SettingsWorld w;
    w.Open();
    EXPECT_EQ(w.Sprite(*w.popup->_musicButton), "btn_music_on");
    EXPECT_NEAR(w.popup->_backgroundImage->color().a, 0.98f, 1e-4f);

    w.Tap(*w.popup->_musicButton);
    EXPECT_TRUE(w.audio->IsMuteMusic());
    EXPECT_EQ(w.Sprite(*w.popup->_musicButton), "btn_music_off");
    EXPECT_TRUE(w.Stored()->IsMusicOn);  // not stored before the close
    EXPECT_EQ(*w.closed, 0);

    w.Tap(*w.popup->_closeButton);
    EXPECT_FALSE(w.popup->gameObject().activeSelf());
    EXPECT_FALSE(w.Stored()->IsMusicOn);
    EXPECT_TRUE(w.Stored()->IsSoundOn);
    EXPECT_EQ(*w.closed, 1);
    // The settings button that opened it, the toggle and the close each clicked.
    EXPECT_EQ(w.StartsOf("SFX_Click").size(), 3u);
    w.Step(0.5f);
    EXPECT_EQ(*w.closed, 1);

    w.ui->ShowPopup<SettingsPopup>();
    EXPECT_EQ(w.Sprite(*w.popup->_musicButton), "btn_music_off");
    EXPECT_EQ(w.Sprite(*w.popup->_soundButton), "btn_sound_on");
}

TEST(SettingsPopup, TheVibrationSwitchIsHonouredByTheTogglesThatFollowIt) {
    SettingsWorld w;
    w.Open();
    const auto& felt = w.device().Vibrations();
    w.Tap(*w.popup->_vibrateButton);  // off: nothing is felt
    EXPECT_FALSE(Framework::Vibration::IsVibrationOn);
    EXPECT_TRUE(felt.empty());
    w.Tap(*w.popup->_soundButton);  // a toggle vibrates 50 ms, not while vibration is off
    EXPECT_TRUE(w.audio->IsMuteSound());
    EXPECT_TRUE(felt.empty());
    w.Tap(*w.popup->_vibrateButton);  // on again: felt at once
    EXPECT_EQ(felt, std::vector<int64_t>{50});
    w.Tap(*w.popup->_soundButton);
    EXPECT_EQ(felt, (std::vector<int64_t>{50, 50}));
    EXPECT_FALSE(w.audio->IsMuteSound());
}

TEST(SettingsPopup, HidingItWhenItIsNotOpenStoresAndAnnouncesNothing) {
    SettingsWorld w;
    w.user->Data.IsMusicOn = false;  // changed in memory only
    w.ui->HidePopup<SettingsPopup>();
    EXPECT_EQ(*w.closed, 0);
    EXPECT_TRUE(w.Stored()->IsMusicOn);
}

}  // namespace
