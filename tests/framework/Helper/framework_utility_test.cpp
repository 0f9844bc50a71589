// FrameWorkUtility: number texts, angles, time, enumerations, deferred calls, fades, progress bars,
// turning, random picks and fans of 2D ray casts.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/physics2d/collider2d.h"
#include "platform/render/debug_draw.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "src/framework/AudioManager/SoundIds.h"
#include "src/framework/Helper/FrameWorkUtility.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Framework::DateTime;

constexpr float kDt = 1.0f / 60.0f;

// Stands in for the component that owns the utility's deferred work. The journal pointer is null
// unless a test sets it, so LateUpdate records nothing in the other tests.
struct Host : engine::Component {
    std::vector<std::string>* journal = nullptr;
    void LateUpdate() override {
        if (journal) journal->push_back("late");
    }
};

// Gives each test its own world, host and counter, because googletest builds a new fixture object
// per test. The world must stay declared above the host, since the host's initialiser creates its
// object in that world and members are initialised in declaration order.
struct UtilityWorld : ::testing::Test {
    engine::World world;
    Host* host = engine::GameObject::Create(world, "Host")->AddComponent<Host>();
    int calls = 0;
    // Hands out a callback that counts how often it runs. It captures the fixture by pointer, so
    // it may be called only while the test's fixture exists.
    std::function<void()> Count() {
        return [this] { ++calls; };
    }
};

// ---- Text ----

struct AbbreviationCase {
    int64_t num;
    const char* text;
};
class Abbreviation : public ::testing::TestWithParam<AbbreviationCase> {};

// Compares whole texts, so grouping commas, the sign and the suffix are all part of what is
// checked.
TEST_P(Abbreviation, LargeNumbersAreTruncatedToThousandsMillionsOrBillions) {
    EXPECT_EQ(FrameWorkUtility::ToString(GetParam().num), GetParam().text);
}

// The rows sit on both sides of each limit. 10000 is still written in full and 10001 is the first
// to be shortened. Digits are cut, not rounded: 999999 gives 999,000 and not 1M, and -25999 goes
// towards zero to -25,000. INT64_MIN is listed because its magnitude does not fit in an int64_t,
// so simply negating it first would overflow.
INSTANTIATE_TEST_SUITE_P(
    FrameWorkUtility, Abbreviation,
    ::testing::Values(AbbreviationCase{0, "0"}, AbbreviationCase{-42, "-42"}, AbbreviationCase{10000, "10000"},
                      AbbreviationCase{-10000, "-10000"}, AbbreviationCase{10001, "10,000"},
                      AbbreviationCase{12345, "12,000"}, AbbreviationCase{-12345, "-12,000"},
                      AbbreviationCase{-25999, "-25,000"}, AbbreviationCase{999999, "999,000"},
                      AbbreviationCase{1000000, "1M"}, AbbreviationCase{25900000, "25M"},
                      AbbreviationCase{-999999999, "-999M"}, AbbreviationCase{1999999999, "1B"},
                      AbbreviationCase{2500000000, "2B"}, AbbreviationCase{INT64_MAX, "9223372036B"},
                      AbbreviationCase{INT64_MIN, "-9223372036B"}));

TEST(FrameWorkUtility, PercentBinaryAndVectorTexts) {
    EXPECT_EQ(FrameWorkUtility::ToPercent(0.125, 1), "12.5%");
    EXPECT_EQ(FrameWorkUtility::ToPercent(0.125), "13%");  // halves away from zero
    // The ratio is multiplied by 100 first, giving 1234.56, and the whole part is then grouped in
    // thousands.
    EXPECT_EQ(FrameWorkUtility::ToPercent(12.3456, 2), "1,234.56%");
    EXPECT_EQ(FrameWorkUtility::ToPercent(-0.5), "-50%");
    EXPECT_EQ(FrameWorkUtility::ToPercent(0.5, 400), "50.000000000000000%");  // decimals kept to 15

    EXPECT_EQ(FrameWorkUtility::IntToBinaryString(5, 8), "00000101");
    // The second argument is a minimum width, not a limit: -1 has all 32 bits set and keeps them
    // although 4 digits were asked for, while 5 above is padded with zeros to 8.
    EXPECT_EQ(FrameWorkUtility::IntToBinaryString(-1, 4), std::string(32, '1'));
    // Zero still yields one digit when no width is asked for.
    EXPECT_EQ(FrameWorkUtility::IntToBinaryString(0, 0), "0");

    EXPECT_EQ(FrameWorkUtility::LogVector2({1.5f, -2}), "1.5  -2");
}

// ---- Angles and triangles ----

TEST(FrameWorkUtility, AnglesWrapIntoTheHalfTurnAndUnwrapIntoTheWholeTurn) {
    // One input angle with the result expected from each of the two functions.
    struct Case {
        float angle, wrapped, unwrapped;
    };
    // Wrapping takes the remainder by 360 and subtracts 360 only above 180, so 270 gives -90, 180
    // stays, and -270 is left as it is. Unwrapping leaves positive angles alone, even 400, and
    // adds 360 to the remainder of negative ones: -270 gives 90, while -360 and -720 have
    // remainder 0 and give 360, not 0.
    for (const Case& c : {Case{270, -90, 270}, Case{400, 40, 400}, Case{-270, -270, 90}, Case{180, 180, 180},
                          Case{181, -179, 181}, Case{-90, -90, 270}, Case{-360, 0, 360}, Case{-720, 0, 360}}) {
        EXPECT_FLOAT_EQ(FrameWorkUtility::WrapAngle(c.angle), c.wrapped) << c.angle;
        EXPECT_FLOAT_EQ(FrameWorkUtility::UnwrapAngle(c.angle), c.unwrapped) << c.angle;
    }
    // The angle passes through a quaternion and back, which costs some precision, hence the
    // tolerance instead of an exact comparison.
    Vector3 wrapped = FrameWorkUtility::WrapRotation(engine::Quaternion::Euler(0, 0, 270));
    EXPECT_NEAR(wrapped.z, -90, 1e-3);
}

TEST(FrameWorkUtility, PointsOnCornersAndEdgesAreInsideWhateverTheWinding) {
    // A right triangle with legs of length 4. Its long side is the line x + y = 4, which puts {1,
    // 1} inside and {3, 3} outside.
    const Vector2 a{0, 0}, b{4, 0}, c{0, 4};
    // At a corner the cross products with the two edges meeting there are zero, so zero has to
    // count as inside for either winding.
    EXPECT_TRUE(FrameWorkUtility::PointInTriangle(a, a, b, c));
    EXPECT_TRUE(FrameWorkUtility::PointInTriangle(a, a, c, b));
    EXPECT_TRUE(FrameWorkUtility::PointInTriangle({2, 0}, a, b, c));
    EXPECT_TRUE(FrameWorkUtility::PointInTriangle({1, 1}, c, b, a));
    EXPECT_FALSE(FrameWorkUtility::PointInTriangle({3, 3}, a, b, c));
    // The result is twice the signed area: the triangle covers 4 * 4 / 2 = 8, so the value is 16.
    // Swapping two corners reverses the winding and only flips the sign.
    EXPECT_FLOAT_EQ(FrameWorkUtility::sign(a, b, c), 16);
    EXPECT_FLOAT_EQ(FrameWorkUtility::sign(a, c, b), -16);
}

// ---- Time and enumerations ----

TEST(FrameWorkUtility, TimeConversions) {
    engine::WorldSettings settings;
    // The local zone is one hour ahead of UTC, so that a local time can be told from a UTC one in
    // the checks below.
    settings.utcOffsetSeconds = 3600;
    engine::World world(settings);
    // The names refer to the hour of the day: late is 23:59 on one day and early is 00:01 on the
    // next.
    const DateTime late = DateTime::Make(2027, 3, 1, 23, 59);
    const DateTime early = DateTime::Make(2027, 3, 2, 0, 1);
    // The two moments are two minutes apart, yet the span is a full day, because the dates are
    // compared and the time of day is dropped.
    EXPECT_EQ(FrameWorkUtility::GetTimeSpan(early, late), std::chrono::hours(24));
    EXPECT_EQ(FrameWorkUtility::GetTimeSpan(late, late), Framework::TimeSpan(0));

    EXPECT_EQ(FrameWorkUtility::DateTimeToUnix(DateTime::Make(1970, 1, 2)), 86400);
    // Five ticks before the epoch is a small fraction of a second. Rounding down would give -1
    // here.
    EXPECT_EQ(FrameWorkUtility::DateTimeToUnix(DateTime{DateTime::UnixEpochTicks - 5, Framework::DateTimeKind::Utc}), 0)
        << "truncated towards zero";
    // Second 0 is midnight UTC, which reads as 01:00 with the world's offset of 3600 seconds.
    const DateTime local = FrameWorkUtility::UnixTimeToDateTime(0);
    EXPECT_EQ(local.Hour(), 1);
    EXPECT_EQ(local.Kind, Framework::DateTimeKind::Local);
    // Seconds that no DateTime can hold must raise an error at both ends instead of wrapping round
    // to some valid-looking date.
    EXPECT_THROW(FrameWorkUtility::UnixTimeToDateTime(INT64_MAX), std::out_of_range);
    EXPECT_THROW(FrameWorkUtility::UnixTimeToDateTime(INT64_MIN), std::out_of_range);
}

TEST(FrameWorkUtility, EnumerationsParseByNameIgnoringCase) {
    EXPECT_EQ(FrameWorkUtility::ParseEnum<ESound>("sfx_click"), ESound::SFX_Click);
    EXPECT_EQ(FrameWorkUtility::ToEnum<ESound>("SFX_CLICK"), ESound::SFX_Click);
    // The message is part of the contract, so the exception is caught and read instead of using
    // EXPECT_THROW. FAIL covers the case where nothing is thrown.
    try {
        FrameWorkUtility::ParseEnum<ESound>("1");
        FAIL() << "a number names no member";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Requested value '1' was not found.");
    }
}

// ---- Deferred calls ----

TEST_F(UtilityWorld, FrameCountsAreCountedFromTheCall) {
    FrameWorkUtility::InUpdates(*host, 0, Count());
    EXPECT_EQ(calls, 1) << "zero frames: before the call returns";
    // The counter already stands at 1 from the call above. Two frames are not enough for a wait of
    // three, and the next one brings it to 2.
    FrameWorkUtility::InUpdates(*host, 3, Count());
    world.StepFrames(2);
    EXPECT_EQ(calls, 1);
    world.Step();
    EXPECT_EQ(calls, 2);
    FrameWorkUtility::OnUpdate(*host, nullptr);  // no callback: the wait runs, nothing is called
    world.Step();
    EXPECT_EQ(calls, 2);
}

TEST_F(UtilityWorld, EndOfFrameCallsComeAfterTheLatePass) {
    std::vector<std::string> journal;
    host->journal = &journal;
    world.Step();
    // Drops what the first step recorded, so that the comparison below sees a single frame.
    journal.clear();
    // The lambda writes into the same journal as the host's LateUpdate, which makes the order of
    // the two visible.
    FrameWorkUtility::OnEndOfFrame(*host, [&] { journal.push_back("end"); });
    world.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"late", "end"}));
}

TEST_F(UtilityWorld, PhysicsStepsAreCountedInFixedSteps) {
    FrameWorkUtility::InPhysicsSteps(*host, 2, Count());
    // With a fixed step every other frame of 0.01 s, three frames contain one fixed step and the
    // fourth brings the second, which is the one being waited for.
    world.StepFrames(3, 0.01f);  // a fixed step every other frame
    EXPECT_EQ(calls, 0);
    world.Step(0.01f);
    EXPECT_EQ(calls, 1);
}

TEST_F(UtilityWorld, AnIntervalRepeatsUntilTheHostIsDeactivated) {
    // The first call comes after the delay plus one interval, at 1 + 0.5 = 1.5 s, and later ones
    // every 0.5 s.
    FrameWorkUtility::InSecondsInterval(*host, 1, 0.5f, Count());
    // Stops just short of 1.5 s. The next 0.02 s go just past it, so rounding in the summed frame
    // times cannot decide the result.
    world.StepSeconds(1.49f, 0.01f);
    EXPECT_EQ(calls, 0);
    world.StepSeconds(0.02f, 0.01f);
    EXPECT_EQ(calls, 1);
    // The clock goes from 1.51 s to 2.51 s, which takes in the calls at 2.0 s and 2.5 s.
    world.StepSeconds(1.0f, 0.01f);
    EXPECT_EQ(calls, 3);
    // Deactivating the host ends the repetition for good, and activating it again does not resume
    // it. Otherwise the two seconds below would add four more calls.
    host->gameObject().SetActive(false);
    host->gameObject().SetActive(true);
    world.StepSeconds(2, 0.01f);
    EXPECT_EQ(calls, 3);
}

// ---- Renderers, fades and bars ----

TEST_F(UtilityWorld, AFadeOfZeroSecondsShowsTheEndColourAtOnceAndCompletesAFrameLater) {
    auto* sprite = engine::GameObject::Create(world, "Sprite")->AddComponent<engine::SpriteRenderer>();
    FrameWorkUtility::LerpColor(*host, *sprite, Color::black(), Color::red(), 0, Count());
    // The fade writes to the renderer's property block, so the colour has to be read back from
    // there and not from a material.
    engine::MaterialPropertyBlock block;
    sprite->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Color"), Color::red());
    // The colour is already final, but the callback still waits for the next frame, so callers
    // cannot rely on it having run when LerpColor returns.
    EXPECT_EQ(calls, 0);
    world.Step();
    EXPECT_EQ(calls, 1);
}

TEST_F(UtilityWorld, AFadeFollowsTheSmoothStepOfItsTime) {
    auto* sprite = engine::GameObject::Create(world, "Sprite")->AddComponent<engine::SpriteRenderer>();
    world.Step(0.25f);  // the first step reads the last frame's time
    // The first step of the fade runs inside this call and already counts the 0.25 s of the frame
    // before it.
    FrameWorkUtility::LerpColor(*host, *sprite, Color{0, 0, 0, 0}, Color{1, 1, 1, 1}, 1);
    engine::MaterialPropertyBlock block;
    sprite->GetPropertyBlock(block);
    // Smooth step is 3s² - 2s³: for s = 0.25 that is 0.1875 - 0.03125 = 0.15625, where a linear
    // fade would show 0.25.
    EXPECT_NEAR(block.GetColor("_Color").r, 3 * 0.0625f - 2 * 0.015625f, 1e-5);  // s = 0.25
    world.Step(0.25f);
    sprite->GetPropertyBlock(block);
    // Now s = 0.5, and 0.75 - 0.25 = 0.5. Reading alpha here shows that it fades along with the
    // colour channels.
    EXPECT_NEAR(block.GetColor("_Color").a, 0.5f, 1e-5);
}

TEST_F(UtilityWorld, MaterialsAndPropertyOverrides) {
    auto* mesh = engine::GameObject::Create(world, "Mesh")->AddComponent<engine::MeshRenderer>();
    auto a = std::make_shared<engine::Material>("A"), b = std::make_shared<engine::Material>("B");
    mesh->set_sharedMaterials({a, a});
    FrameWorkUtility::ChangeMaterial(*mesh, b, 1);
    EXPECT_EQ(mesh->sharedMaterials()[1], b);
    // Slot 2 is one past the end of the two materials. The call must throw and leave the list as
    // it was.
    EXPECT_THROW(FrameWorkUtility::ChangeMaterial(*mesh, a, 2), std::out_of_range);
    EXPECT_EQ(mesh->sharedMaterials()[1], b);

    FrameWorkUtility::ChangeColorProp(*mesh, Color::green());
    // The second override has to be added to the block already on the renderer. Starting from an
    // empty block would lose the colour set just before.
    FrameWorkUtility::ChangeTextureProp(*mesh, std::make_shared<engine::Texture>("tex", 2, 2));
    engine::MaterialPropertyBlock block;
    mesh->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Color"), Color::green());
    EXPECT_EQ(block.GetTexture("_MainTex")->name(), "tex");
    EXPECT_EQ(b->color(), Color::white()) << "the material itself is not changed";
}

TEST_F(UtilityWorld, AProgressBarMovesLinearlyOnItsHostOrJumps) {
    auto* bar = &engine::EnsureRectTransform(*engine::GameObject::Create(world, "Bar"));
    bar->set_sizeDelta({0, 30});
    // Without a duration the bar jumps to its width at once: 200 * 0.5 = 100. The height is not
    // touched.
    FrameWorkUtility::DOProgress(*bar, 200, 0.5f);
    EXPECT_EQ(bar->sizeDelta(), (Vector2{100, 30}));

    // Must exist before the call below, whose error it collects.
    engine::LogCapture log;
    // Asks for one second of animation but passes no host to run it on. The call reports this and
    // leaves the bar at 100.
    FrameWorkUtility::DOProgress(*bar, 200, 1, nullptr, 1);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"DOProgress: a host component is needed to animate the bar over time"});
    EXPECT_EQ(bar->sizeDelta(), (Vector2{100, 30}));

    // Sets the length of the last frame to 0.25 s, which the animation's first step uses as soon
    // as it is started.
    world.Step(0.25f);
    FrameWorkUtility::DOProgress(*bar, 200, 1, host, 1);
    // A quarter of the way from 100 to 200 is 125, already reached within the call. Three more
    // frames of 0.25 s complete the second.
    EXPECT_NEAR(bar->sizeDelta().x, 125, 1e-3);
    world.StepFrames(3, 0.25f);
    EXPECT_NEAR(bar->sizeDelta().x, 200, 1e-3);
    EXPECT_EQ(bar->sizeDelta().y, 30);
}

// ---- Tweens and turning ----

TEST_F(UtilityWorld, ATimedTurnEndsExactlyOnTheLookRotation) {
    auto& turner = engine::GameObject::Create(world, "Turner")->transform();
    auto& target = engine::GameObject::Create(world, "Target")->transform();
    // The target lies along x as seen from the turner at the origin, so forward has to end up as
    // {1, 0, 0}.
    target.set_position({5, 0, 0});
    FrameWorkUtility::SmoothLookAtInSeconds(*host, turner, target, 0.5f, Count());
    // Runs a little past the half second, so that the last step and the callback both fall inside
    // it.
    world.StepSeconds(0.6f);
    EXPECT_EQ(turner.rotation() * Vector3::forward(), (Vector3{1, 0, 0}));
    EXPECT_EQ(calls, 1);
}

TEST_F(UtilityWorld, APunchReplacesTheTargetsTweensAndEndsAtItsScale) {
    // A null target must be accepted and do nothing.
    FrameWorkUtility::PunchScaleEffect(nullptr);
    auto& target = engine::GameObject::Create(world, "Target")->transform();
    // A long tween on the same transform, which the punch has to remove.
    engine::Tween::Move(target, {10, 0, 0}, 5);
    FrameWorkUtility::PunchScaleEffect(&target);
    // One tween left means that the move is gone and only the punch is playing.
    EXPECT_EQ(engine::Tween::TotalPlaying(), 1);
    world.StepSeconds(0.3f);
    EXPECT_EQ(target.localScale(), Vector3::one());
    // Completing the move would have placed the target at {10, 0, 0}. No frame ran between the two
    // calls, so it has not moved at all.
    EXPECT_EQ(target.position(), Vector3::zero()) << "the move was killed, not completed";
}

// ---- Chance and sequences ----

TEST_F(UtilityWorld, PicksAndShufflesKeepTheElements) {
    std::vector<int> source{1, 2, 3, 4, 5};
    // The cast to const selects the overload that returns a shuffled copy. The plain call further
    // down takes the vector by reference and reorders it in place.
    std::vector<int> shuffled = FrameWorkUtility::Shuffle(static_cast<const std::vector<int>&>(source));
    // The order is random, so the result is sorted before comparing. This checks that no element
    // was lost, doubled or changed.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, source);
    EXPECT_EQ(FrameWorkUtility::PickRandom(source, 3).size(), 3u);
    // Asking for more than there is gives all five elements, not an error and not repeats to fill
    // up.
    EXPECT_EQ(FrameWorkUtility::PickRandom(source, 9).size(), 5u);
    EXPECT_NE(std::find(source.begin(), source.end(), FrameWorkUtility::PickRandom(source)), source.end());
    // A single pick from an empty list has no element to return, so it throws.
    EXPECT_THROW(FrameWorkUtility::PickRandom(std::vector<int>{}), std::logic_error);

    std::vector<int> inPlace = source;
    FrameWorkUtility::Shuffle(inPlace);
    std::sort(inPlace.begin(), inPlace.end());
    EXPECT_EQ(inPlace, source);
    // A chance of 1 and a negative chance have fixed outcomes, so these checks hold whatever
    // number is drawn.
    EXPECT_TRUE(FrameWorkUtility::GetRating(1));
    EXPECT_FALSE(FrameWorkUtility::GetRating(-0.1f));
}

TEST_F(UtilityWorld, CanvasGroupsAndLayers) {
    // The cast gives the null pointer a type, which a bare nullptr lacks when an overload has to
    // be chosen. The call must simply return.
    FrameWorkUtility::IsVisible(static_cast<engine::CanvasGroup*>(nullptr), true);
    auto* group = engine::GameObject::Create(world, "Group")->AddComponent<engine::CanvasGroup>();
    // The last argument is the alpha used for the hidden state. A hidden group also stops blocking
    // ray casts, so input reaches what lies behind it.
    FrameWorkUtility::IsVisible(group, false, 0.3f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.3f);
    EXPECT_FALSE(group->blocksRaycasts);
    FrameWorkUtility::SetActive(*group, true);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_TRUE(group->blocksRaycasts);

    // Three levels are needed: a version that reached only direct children would miss the
    // grandchild.
    auto* parent = engine::GameObject::Create(world, "Parent");
    auto* child = engine::GameObject::Create(world, "Child", &parent->transform());
    auto* grandchild = engine::GameObject::Create(world, "Grandchild", &child->transform());
    FrameWorkUtility::SetLayerRecursively(*parent, 9);
    EXPECT_EQ(grandchild->layer(), 9);
}

// ---- Fans of ray casts ----

struct RayFan : UtilityWorld {
    // Places a box collider and returns it, so that tests can compare hits by identity.
    engine::BoxCollider2D* Box(const char* name, Vector2 at, Vector2 size) {
        auto* go = engine::GameObject::Create(world, name);
        go->transform().set_position(at);
        auto* box = go->AddComponent<engine::BoxCollider2D>();
        box->size = size;
        return box;
    }
};

TEST_F(RayFan, AColliderCrossedBySeveralRaysIsReportedOnce) {
    // The fan aims at x = -4, -2, 0, 2 and 4 on the line y = 10, which is five rays, and all of
    // them cross this wall.
    auto* wall = Box("Wall", {0, 5}, {10, 1});
    // The post covers x from 3.5 to 4.5 and y from 9 to 10. The last ray is at x = 3.6 when y = 9,
    // while its neighbour has only reached 1.8.
    auto* post = Box("Post", {4, 9.5f}, {1, 1});  // only the rays towards x = 4 reach it
    // Starts with a stale entry. The expected size of 2 shows that the list is emptied before it
    // is filled.
    std::vector<engine::RaycastHit2D> hits{engine::RaycastHit2D{}};
    FrameWorkUtility::MutipleRayCastAll(&hits, {0, 0}, {-4, 10}, {4, 10}, 2, engine::Physics2D::AllLayers);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, wall);
    EXPECT_EQ(hits[1].collider, post);
    // A null list must be accepted without a crash.
    FrameWorkUtility::MutipleRayCastAll(nullptr, {0, 0}, {-4, 10}, {4, 10}, 2, engine::Physics2D::AllLayers);

    engine::RaycastHit2D first = FrameWorkUtility::MutipleRayCast({0, 0}, {-4, 10}, {4, 10}, 2, engine::Physics2D::AllLayers);
    EXPECT_EQ(first.collider, wall);
}

TEST_F(RayFan, EqualEndsCastTowardsThatPointOnly) {
    // With both ends equal the fan has no width to divide by the spacing, yet one ray still has to
    // be cast towards the point.
    auto* target = Box("Target", {3, 3}, {1, 1});
    Box("Elsewhere", {-3, 3}, {1, 1});
    engine::RaycastHit2D hit = FrameWorkUtility::MutipleRayCast({0, 0}, {3, 3}, {3, 3}, 1, engine::Physics2D::AllLayers);
    EXPECT_EQ(hit.collider, target);
    // Nothing stands in this direction, and an empty hit converts to false.
    EXPECT_FALSE(FrameWorkUtility::MutipleRayCast({0, 0}, {5, -5}, {5, -5}, 1, engine::Physics2D::AllLayers));
}

TEST_F(RayFan, ASpacingOfZeroOrLessCastsNothing) {
    // The wall stands where the fan would cross it, so a ray cast by mistake would show up as a
    // hit.
    Box("Wall", {0, 5}, {10, 1});
    engine::LogCapture log;
    std::vector<engine::RaycastHit2D> hits{engine::RaycastHit2D{}};
    // NaN is included because every ordered comparison with it is false: a test for "zero or less"
    // would let it through, while a test for "not greater than zero" stops it.
    for (float spacing : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        EXPECT_FALSE(FrameWorkUtility::MutipleRayCast({0, 0}, {-4, 10}, {4, 10}, spacing, engine::Physics2D::AllLayers));
        // The list is emptied even though nothing is cast, so callers do not go on with hits from
        // an earlier call.
        FrameWorkUtility::MutipleRayCastAll(&hits, {0, 0}, {-4, 10}, {4, 10}, spacing, engine::Physics2D::AllLayers);
        EXPECT_TRUE(hits.empty());
    }
    // Three spacings times two functions, with one warning per call.
    EXPECT_EQ(log.Warnings().size(), 6u);
    EXPECT_EQ(log.Warnings()[0], "MutipleRayCast: the distance between rays must be positive, nothing is cast");
}

// ---- Diagnostics ----

TEST_F(UtilityWorld, DiagnosticsLogTheExceptionAndOutlineThePlane) {
    engine::LogCapture log;
    FrameWorkUtility::Log(std::runtime_error("boom"));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[Exception]boom"});

    // The first argument is the normal, of length 2, and the second is the position, so the plane
    // is y = 0.
    FrameWorkUtility::DrawPlane({0, 2, 0}, {1, 0, 0});
    const auto& lines = engine::DebugDrawSystem::Of(world).lines();
    // Six green lines for the plane and, last, a red one for its normal.
    ASSERT_EQ(lines.size(), 7u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(lines[i].color, Color::green());
        EXPECT_EQ(lines[i].duration, 100);
        EXPECT_NEAR(lines[i].start.y, 0, 1e-5) << "the outline lies in the plane";
    }
    // {0, 2, 0} x {0, 0, 1} is {2, 0, 0}, which already has the normal's length, so the line runs
    // from 1 + 2 = 3 to 1 - 2 = -1, through the position.
    EXPECT_EQ(lines[0].start, (Vector3{3, 0, 0}));  // position + (normal x forward) normalised * |normal|
    EXPECT_EQ(lines[0].end, (Vector3{-1, 0, 0}));
    // The normal is drawn from the position at full length: {1, 0, 0} + {0, 2, 0}.
    EXPECT_EQ(lines[6].end, (Vector3{1, 2, 0}));
    EXPECT_EQ(lines[6].color, Color::red());
}

}  // namespace
