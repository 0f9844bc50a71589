/*
 * Checks the static Vibration class against a simulated Android device that journals the calls
 * made to it. Tests make a public call and then compare the journal, the vibrated durations, the
 * count of live bridge objects and the exact log text. The on switch and log level are static, so
 * SetUp sets them and TearDown puts them back for whatever runs next. Some tests create a second
 * World midway; the next vibration then goes to that world's platform and initialisation is
 * attempted afresh.
 */
#include <gtest/gtest.h>

#include "platform/device/android.h"
#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "src/framework/Vibration/Vibration.h"

namespace {

using Framework::Vibration;
using engine::LogLevel;
using engine::LogLine;

class VibrationTest : public ::testing::Test {
protected:
    // Declared before device, which is a reference to a system inside this world.
    engine::World world;
    engine::SimulatedAndroid& device = world.System<engine::SimulatedAndroid>();
    engine::LogCapture log;
    void SetUp() override {
        Vibration::IsVibrationOn = true;
        // The most talkative level used here: information and warnings are both written. Info
        // would drop the warnings.
        Vibration::LogLevel = Vibration::logLevel::Warning;
    }
    void TearDown() override {
        Vibration::IsVibrationOn = true;
        Vibration::LogLevel = Vibration::logLevel::Disabled;
    }
    static LogLine Info(std::string t) { return {LogLevel::Log, std::move(t)}; }
    static LogLine Warn(std::string t) { return {LogLevel::Warning, std::move(t)}; }
};

TEST_F(VibrationTest, TheUsualCallOnALevel30PhoneIsAFullAmplitudeOneShot) {
    Vibration::Vibrate(100);
    // No amplitude was passed, yet the log shows 255: on a device with amplitude control a plain
    // call means full strength, not the platform's default.
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{Info("Vibration component initialized"),
                                                 Info("Vibrate (100, 255, False): Effect called")}));
    EXPECT_EQ(device.Count("android.os.VibrationEffect.createOneShot(100, 255)"), 1u);
    EXPECT_EQ(device.Vibrations(), std::vector<int64_t>{100});
    EXPECT_EQ(Vibration::GetApiLevel(), 30);
    EXPECT_EQ(Vibration::GetDefaultAmplitude(), 1);  // the platform's -1, clamped
    EXPECT_EQ(Vibration::PredefinedEffect::EFFECT_HEAVY_CLICK, 5);
    // The temporaries are released; the vibrator and the effect class stay held.
    EXPECT_EQ(device.LiveObjects(), 2);
    EXPECT_EQ(device.Count("effect.dispose()"), 1u);
}

TEST_F(VibrationTest, AsksTheDeviceAnewOnEveryVibrationAndInitialisesOnce) {
    Vibration::Vibrate(100);
    // Drops the calls made during initialisation, so the zero count of SDK_INT below proves that
    // the API level is not read again.
    device.ClearJournal();
    Vibration::Vibrate(100);  // default amplitude
    EXPECT_EQ(device.Count("vibrator.hasVibrator()"), 2u);
    EXPECT_EQ(device.Count("vibrator.hasAmplitudeControl()"), 1u);
    EXPECT_EQ(device.CountPrefix("android.os.VibrationEffect.createOneShot("), 1u);
    EXPECT_EQ(device.Count("effect.dispose()"), 1u);
    EXPECT_EQ(device.Count("android.os.Build$VERSION.SDK_INT"), 0u);
    device.ClearJournal();
    Vibration::Vibrate(50, 128);  // another amplitude
    // An explicit amplitude costs one more query of each kind than the default one: 3 and 2 here
    // against 2 and 1 above.
    EXPECT_EQ(device.Count("vibrator.hasVibrator()"), 3u);
    EXPECT_EQ(device.Count("vibrator.hasAmplitudeControl()"), 2u);
    EXPECT_EQ(device.Count("android.os.VibrationEffect.createOneShot(50, 128)"), 1u);

    engine::World older;  // a second run, on an older phone
    auto& oldDevice = older.System<engine::SimulatedAndroid>();
    // Set before the first vibration in this world, because the API level is read during
    // initialisation.
    oldDevice.apiLevel = 25;
    Vibration::Vibrate(80);
    EXPECT_EQ(oldDevice.Count("vibrator.hasVibrator()"), 1u);
    EXPECT_EQ(oldDevice.Count("vibrator.vibrate(80)"), 1u);
    // On level 25 the duration goes straight to the vibrator without an effect object, and the
    // amplitude stays at the unresolved -1 in the log.
    EXPECT_EQ(log.Lines().back(), Info("Vibrate (80, -1, False): Legacy called"));
}

TEST_F(VibrationTest, WithoutAmplitudeControlVibratesAtFullAmplitudeAndWarns) {
    device.hasAmplitudeControl = false;
    Vibration::Vibrate(50, 128);
    // The warning quotes the requested 128, the line after it the 255 that was really used.
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{Info("Vibration component initialized"),
                                                 Warn("Vibrate (50, 128, False): Device doesn't have Amplitude Control, but Amplitude was set"),
                                                 Info("Vibrate (50, 255, False): Effect called")}));
    EXPECT_EQ(device.Count("android.os.VibrationEffect.createOneShot(50, 255)"), 1u);
}

TEST_F(VibrationTest, AmplitudeZeroUsesTheDefaultAmplitudeAndZeroDurationIs100) {
    Vibration::Vibrate(50, 0);
    // An amplitude of 0 is replaced by the default amplitude, which is 1 after clamping.
    EXPECT_EQ(device.Count("android.os.VibrationEffect.createOneShot(50, 1)"), 1u);
    Vibration::Vibrate(0, 300);
    // Both arguments are corrected: duration 0 becomes 100, and amplitude 300 is clamped to 255.
    EXPECT_EQ(device.Count("android.os.VibrationEffect.createOneShot(100, 255)"), 1u);
    EXPECT_EQ(log.Lines().back(), Info("Vibrate (100, 255, False): Effect called"));
}

TEST_F(VibrationTest, SwitchedOffMeansNoPlatformCallAtAllButCancelStillWorks) {
    // Vibrating once while switched on creates the vibrator; without it the later Cancel would
    // have nothing to call.
    Vibration::Vibrate(100);
    device.ClearJournal();
    engine::LogSink::Clear();
    Vibration::IsVibrationOn = false;
    Vibration::Vibrate(100);
    EXPECT_TRUE(device.Journal().empty());
    EXPECT_TRUE(log.Lines().empty());
    Vibration::Cancel();
    // Cancel does not look at the switch. It asks for a vibrator first and then cancels.
    EXPECT_EQ(device.Journal(), (std::vector<std::string>{"vibrator.hasVibrator()", "vibrator.cancel()"}));
    EXPECT_EQ(log.Lines(), std::vector<LogLine>{Info("Cancel (): Called")});
}

TEST_F(VibrationTest, SwitchedOffBeforeTheFirstVibrationNothingIsInitialised) {
    Vibration::IsVibrationOn = false;
    Vibration::Vibrate(100);
    Vibration::Cancel();  // before the first vibration there is no vibrator yet
    // The switch is tested ahead of initialisation, so not even the API level is read.
    EXPECT_TRUE(device.Journal().empty());
}

TEST_F(VibrationTest, DevicesThatCannotVibrateAreSkippedWithTheirWarnings) {
    device.hasVibrator = false;
    Vibration::Vibrate(100);
    // The amplitude still reads -1, since the call is given up before the default is turned into
    // 255.
    EXPECT_EQ(log.Lines().back(), Warn("Vibrate (100, -1, False): Device doesn't have Vibrator"));
    EXPECT_TRUE(device.Vibrations().empty());

    engine::WorldSettings pc;
    pc.platform = engine::RuntimePlatform::LinuxPlayer;
    // On a platform other than Android initialisation does not take place, which gives a different
    // warning from a phone without a vibrator.
    engine::World desktop(pc);
    Vibration::Vibrate(100);
    EXPECT_EQ(log.Lines().back(), Warn("Vibrate (100, -1, False): Not initialized"));
}

TEST_F(VibrationTest, NoActivityInitialisesWithoutAVibrator) {
    device.hasActivity = false;
    Vibration::Vibrate(20);
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{Info("Vibration component initialized"),
                                                 Warn("Vibrate (20, -1, False): Device doesn't have Vibrator")}));
    // Initialisation counts as done here but holds nothing, not even the effect class that a
    // normal run keeps.
    EXPECT_EQ(device.LiveObjects(), 0);
}

TEST_F(VibrationTest, LogLevelDecidesWhatIsWritten) {
    device.hasAmplitudeControl = false;
    // Info writes the information lines but drops the amplitude warning, although the same
    // correction to 255 is made.
    Vibration::LogLevel = Vibration::logLevel::Info;
    Vibration::Vibrate(50, 128);
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>{Info("Vibration component initialized"),
                                                 Info("Vibrate (50, 255, False): Effect called")}));
    engine::LogSink::Clear();
    Vibration::LogLevel = Vibration::logLevel::Disabled;
    Vibration::Vibrate(50, 128);
    EXPECT_TRUE(log.Lines().empty());
    // Disabled silences the log only; the second call vibrated as well.
    EXPECT_EQ(device.Vibrations().size(), 2u);
}

TEST_F(VibrationTest, ABridgeFailureIsLoggedAndNeverThrown) {
    Vibration::LogLevel = Vibration::logLevel::Disabled;
    device.FailOn("vibrator.vibrate", "android.os.DeadObjectException");
    EXPECT_NO_THROW(Vibration::Vibrate(100));
    // Failures are logged as errors even at Disabled, so the level cannot hide them.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Vibrate (100, 255, False): android.os.DeadObjectException"});
    EXPECT_EQ(device.Count("effect.dispose()"), 1u);  // released on the failing path too

    // A failure during initialisation keeps nothing half-done; the next vibration starts over.
    engine::World other;
    auto& d2 = other.System<engine::SimulatedAndroid>();
    // The failure hits in the middle of initialisation, after the API level has been read.
    d2.FailOn("android.os.VibrationEffect.DEFAULT_AMPLITUDE");
    EXPECT_NO_THROW(Vibration::Vibrate(100));
    EXPECT_EQ(d2.LiveObjects(), 0);
    d2.ClearFailures();
    Vibration::Vibrate(100);
    EXPECT_EQ(d2.Vibrations(), std::vector<int64_t>{100});
    // One read from the failed attempt and one from the retry.
    EXPECT_EQ(d2.Count("android.os.Build$VERSION.SDK_INT"), 2u);
}

TEST_F(VibrationTest, ANegativeDurationVibratesNothing) {
    Vibration::Vibrate(-5);
    // A negative duration is refused before initialisation, so there is no platform call and no
    // line about the component being initialised.
    EXPECT_TRUE(device.Journal().empty());
    EXPECT_TRUE(device.Vibrations().empty());
    EXPECT_EQ(log.Lines(), std::vector<LogLine>{Warn("Vibrate (-5, -1, False): Negative duration, nothing vibrated")});
}

TEST_F(VibrationTest, WaveformsAndPredefinedEffects) {
    // One value below the range, one above and one inside: 0 becomes 1, 300 becomes 255 and 128
    // stays. The vector is passed by pointer, so the caller sees the change.
    std::vector<int> amplitudes{0, 300, 128};
    Vibration::Vibrate({0, 100, 50}, &amplitudes, -1, true);
    EXPECT_EQ(amplitudes, (std::vector<int>{1, 255, 128}));  // clamped in place
    EXPECT_EQ(device.Count("android.os.VibrationEffect.createWaveform([0, 100, 50], [1, 255, 128], -1)"), 1u);
    // Comes from the last argument, true, which asks for a cancel along with the new effect.
    EXPECT_EQ(device.Count("vibrator.cancel()"), 1u);
    EXPECT_EQ(log.Lines().back(), Info("Vibrate ((0, 100, 50), (1, 255, 128), -1, True): Effect with amplitudes called"));

    std::vector<int> wrongLength{10};
    // One amplitude for two pattern entries. The list is dropped with a warning and the pattern
    // still plays, logged with (null) in its place.
    Vibration::Vibrate({0, 100}, &wrongLength);
    EXPECT_TRUE(log.Contains("Vibrate ((0, 100), (10), -1, False): Length of Amplitudes array is not equal to Pattern array. Amplitudes will be ignored."));
    EXPECT_EQ(log.Lines().back(), Info("Vibrate ((0, 100), (null), -1, False): Effect called"));

    Vibration::VibratePredefined(Vibration::PredefinedEffect::EFFECT_DOUBLE_CLICK);
    EXPECT_EQ(device.Count("android.os.VibrationEffect.createPredefined(1)"), 1u);
    EXPECT_EQ(log.Lines().back(), Info("VibratePredefined (1): Predefined effect called"));

    engine::World older;
    // One below the required 29, so the effect is refused with a warning and nothing replaces it.
    older.System<engine::SimulatedAndroid>().apiLevel = 28;
    Vibration::VibratePredefined(0);
    EXPECT_EQ(log.Lines().back(), Warn("VibratePredefined (0): Device doesn't support Predefined Effects (Api Level >= 29)"));
}

TEST(VibrationParsePattern, SplitsAtCommasAndZeroesWhatIsNoNonNegativeInt) {
    // Blanks around a part are ignored. The parts give 10, then 0 for the letter, then 0 for the
    // negative number.
    EXPECT_EQ(Vibration::ParsePattern(" 10 , x , -5 "), (std::vector<int64_t>{10, 0, 0}));
    // Empty parts count too, including the one after the last comma: four parts, so 1, 0, 2, 0.
    EXPECT_EQ(Vibration::ParsePattern("1,,2,"), (std::vector<int64_t>{1, 0, 2, 0}));
    // Larger than 2147483647, the greatest 32-bit int, so it becomes 0 although the result type
    // could hold it.
    EXPECT_EQ(Vibration::ParsePattern("99999999999"), (std::vector<int64_t>{0}));
    EXPECT_EQ(Vibration::ParsePattern(""), (std::vector<int64_t>{0}));
    EXPECT_TRUE(Vibration::ParsePattern(std::nullopt).empty());
}

}  // namespace
