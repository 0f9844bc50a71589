/*
 * Exercises the simulated Android device through the same Java bridge classes that a caller would
 * use. Classes and objects take no world as an argument, so each test creates its World first, and
 * their calls then reach that world's SimulatedAndroid system. Tests set the device's fields or
 * script failures, make bridge calls, and check the results, the exceptions and the journal of
 * calls as text. Absent things come back in two ways: a missing activity or service is a null
 * object, while an unknown class, a bad argument or a call on a disposed object throws.
 */
#include "platform/device/android.h"

#include <gtest/gtest.h>

namespace {

using engine::AndroidJavaClass;
using engine::AndroidJavaException;
using engine::AndroidJavaObject;
using engine::SimulatedAndroid;

TEST(SimulatedAndroid, AnswersTheVibratorPathAndJournalsEveryCall) {
    engine::World world;
    auto& device = world.System<SimulatedAndroid>();
    // Set before any bridge call, because both the reported SDK_INT and the availability of
    // vibration effects depend on it.
    device.apiLevel = 30;

    AndroidJavaClass version("android.os.Build$VERSION");
    EXPECT_EQ(version.GetStatic<int>("SDK_INT"), 30);
    // Disposed early so that the disposal has its own place in the journal and the object no
    // longer counts as live at the end.
    version.Dispose();
    AndroidJavaClass player(engine::kAndroidPlayerClass);
    AndroidJavaObject activity = player.GetStatic<AndroidJavaObject>("currentActivity");
    ASSERT_TRUE(activity);
    AndroidJavaObject vibrator = activity.Call<AndroidJavaObject>("getSystemService", "vibrator");
    ASSERT_TRUE(vibrator);
    EXPECT_TRUE(vibrator.Call<bool>("hasVibrator"));
    AndroidJavaClass effects("android.os.VibrationEffect");
    EXPECT_EQ(effects.GetStatic<int>("DEFAULT_AMPLITUDE"), -1);
    EXPECT_EQ(effects.GetStatic<int>("EFFECT_HEAVY_CLICK"), 5);
    // The duration is an int64_t because Java declares it as a long, while the amplitude is a
    // plain int.
    AndroidJavaObject effect = effects.CallStatic<AndroidJavaObject>("createOneShot", int64_t{100}, 255);
    vibrator.Call("vibrate", effect);
    // Six bridge objects have been made by now. Disposing this one, after the version class,
    // leaves four live.
    effect.Dispose();
    vibrator.Call("vibrate", int64_t{80});

    // The comparison covers the whole list, so an extra or missing call fails it. Strings appear
    // in quotes, objects under a short name such as effect, and making a class wrapper leaves no
    // entry.
    EXPECT_EQ(device.Journal(), (std::vector<std::string>{
                                    "android.os.Build$VERSION.SDK_INT",
                                    "android.os.Build$VERSION.dispose()",
                                    std::string(engine::kAndroidPlayerClass) + ".currentActivity",
                                    "activity.getSystemService(\"vibrator\")",
                                    "vibrator.hasVibrator()",
                                    "android.os.VibrationEffect.DEFAULT_AMPLITUDE",
                                    "android.os.VibrationEffect.EFFECT_HEAVY_CLICK",
                                    "android.os.VibrationEffect.createOneShot(100, 255)",
                                    "vibrator.vibrate(effect)",
                                    "effect.dispose()",
                                    "vibrator.vibrate(80)",
                                }));
    // Both forms of vibrate end up as a duration: 100 is taken from the effect object, 80 from the
    // plain argument.
    EXPECT_EQ(device.Vibrations(), (std::vector<int64_t>{100, 80}));
    // Count compares complete entries, while CountPrefix matches the beginning, so one prefix
    // covers both vibrate(effect) and vibrate(80).
    EXPECT_EQ(device.Count("vibrator.hasVibrator()"), 1u);
    EXPECT_EQ(device.CountPrefix("vibrator.vibrate("), 2u);
    // player class, activity, vibrator and the effect class are still held.
    EXPECT_EQ(device.LiveObjects(), 4);
}

// The device's fields are changed between calls on one world, and the next bridge call must
// already follow the new values.
TEST(SimulatedAndroid, FollowsTheConfiguredDevice) {
    engine::World world;
    auto& device = world.System<SimulatedAndroid>();
    device.apiLevel = 25;
    device.hasActivity = false;
    // Having no activity is not an error for the bridge: the read succeeds and gives a null
    // object, which callers have to test for.
    EXPECT_TRUE(AndroidJavaClass(engine::kAndroidPlayerClass).GetStatic<AndroidJavaObject>("currentActivity").IsNull());
    // Before level 26 there is no VibrationEffect; before 29 no predefined effects.
    EXPECT_THROW(AndroidJavaClass("android.os.VibrationEffect"), AndroidJavaException);
    device.apiLevel = 28;
    EXPECT_THROW(AndroidJavaClass("android.os.VibrationEffect").GetStatic<int>("EFFECT_CLICK"), AndroidJavaException);
    device.hasActivity = true;
    device.hasVibratorService = false;
    auto activity = AndroidJavaClass(engine::kAndroidPlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
    EXPECT_TRUE(activity.Call<AndroidJavaObject>("getSystemService", "vibrator").IsNull());
}

TEST(SimulatedAndroid, ScriptedFailuresThrowAfterBeingJournaled) {
    engine::World world;
    auto& device = world.System<SimulatedAndroid>();
    // The failure is named by object and method without parentheses, unlike the journal entry,
    // which carries the argument list.
    device.FailOn("vibrator.hasVibrator", "DeadObjectException");
    auto activity = AndroidJavaClass(engine::kAndroidPlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
    auto vibrator = activity.Call<AndroidJavaObject>("getSystemService", "vibrator");
    try {
        vibrator.Call<bool>("hasVibrator");
        // FAIL returns from the test at once, so it is reached only if the call did not throw, and
        // the checks below are then skipped.
        FAIL() << "no throw";
    } catch (const AndroidJavaException& e) {
        EXPECT_STREQ(e.what(), "DeadObjectException");
    }
    EXPECT_EQ(device.Journal().back(), "vibrator.hasVibrator()");
    // The same vibrator object is used again afterwards, which shows that the exception did not
    // invalidate it.
    device.ClearFailures();
    EXPECT_TRUE(vibrator.Call<bool>("hasVibrator"));
}

TEST(SimulatedAndroid, MisuseThrowsLikeTheRealBridge) {
    engine::World world;
    auto activity = AndroidJavaClass(engine::kAndroidPlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
    auto vibrator = activity.Call<AndroidJavaObject>("getSystemService", "vibrator");
    // This stands outside any EXPECT_THROW, so the default device has to be one that offers
    // VibrationEffect.
    AndroidJavaClass effects("android.os.VibrationEffect");
    // A negative duration is refused, and on the next line an amplitude of 300, above the 255
    // accepted elsewhere. The other argument is valid in each call, so one bad value is enough.
    EXPECT_THROW(effects.CallStatic<AndroidJavaObject>("createOneShot", int64_t{-5}, 255), AndroidJavaException);
    EXPECT_THROW(effects.CallStatic<AndroidJavaObject>("createOneShot", int64_t{5}, 300), AndroidJavaException);
    EXPECT_THROW(vibrator.Call("noSuchMethod"), AndroidJavaException);
    EXPECT_THROW(vibrator.Call<int>("hasVibrator"), AndroidJavaException);  // wrong result type
    EXPECT_THROW(AndroidJavaClass("java.lang.Nothing"), AndroidJavaException);
    vibrator.Dispose();
    EXPECT_THROW(vibrator.Call("cancel"), AndroidJavaException);
    EXPECT_THROW(AndroidJavaObject().Call("cancel"), AndroidJavaException);  // a null reference
}

TEST(SimulatedAndroid, StartsTheActivityOfAnIntent) {
    engine::World world;
    auto& device = world.System<SimulatedAndroid>();
    auto activity = AndroidJavaClass(engine::kAndroidPlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
    // Extra constructor arguments go to the Java constructor. The journal records this creation
    // with a leading "new", and the string is what StartedActivities later reports.
    AndroidJavaObject intent("android.content.Intent", "android.settings.WIFI_SETTINGS");
    activity.Call("startActivity", intent);
    EXPECT_EQ(device.StartedActivities(), std::vector<std::string>{"android.settings.WIFI_SETTINGS"});
    EXPECT_EQ(device.Count("new android.content.Intent(\"android.settings.WIFI_SETTINGS\")"), 1u);
    EXPECT_EQ(device.Count("activity.startActivity(intent)"), 1u);
}

TEST(SimulatedAndroid, IsAbsentOffAndroid) {
    engine::WorldSettings s;
    s.platform = engine::RuntimePlatform::LinuxPlayer;
    engine::World world(s);
    // The system can still be fetched on another platform; it reports itself unavailable, and the
    // refused class creation leaves no journal entry.
    EXPECT_FALSE(world.System<SimulatedAndroid>().Available());
    EXPECT_THROW(AndroidJavaClass("android.os.Build$VERSION"), AndroidJavaException);
    EXPECT_TRUE(world.System<SimulatedAndroid>().Journal().empty());
}

TEST(SimulatedAndroid, AnObjectOfAWorldThatIsGoneThrowsInsteadOfTouchingIt) {
    // Declared outside the inner block so that it outlives the world it is assigned from.
    AndroidJavaObject activity;
    {
        engine::World world;
        activity = AndroidJavaClass(engine::kAndroidPlayerClass).GetStatic<AndroidJavaObject>("currentActivity");
    }
    EXPECT_THROW(activity.Call("startActivity", activity), AndroidJavaException);
    // Dispose must stay quiet where Call throws, so that an owner can still clean up after its
    // world has ended.
    EXPECT_NO_THROW(activity.Dispose());
}

}  // namespace
