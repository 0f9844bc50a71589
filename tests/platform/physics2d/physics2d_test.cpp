// Contacts, point tests, ray casts, triggers and rigid bodies of the 2D physics stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/physics2d/physics2d.h"

using namespace engine;

namespace physics_test {

// Checks 2D contacts, point queries, ray casts, trigger notices and mass centres against shapes
// small enough to work out by hand. Each test builds its own World, places colliders through the
// Make, Box and Circle helpers and compares the answers with that arithmetic. Contact and query
// tests never step the world, so their results must come from the transforms as they stand at the
// call. Trigger tests do step it: recorder components write each notice through a global pointer
// into the fixture's list, and the tests then read order, wording and frames from that list.
constexpr float kDt = 1.0f / 60.0f;

// The position is set after parenting and is a world position. A child made at (13, 0) under a
// parent at (10, 0) therefore sits at local (3, 0).
GameObject* Make(World& w, const std::string& name, Vector3 pos = {}, Transform* parent = nullptr) {
    GameObject* g = GameObject::Create(w, name, parent);
    g->transform().set_position(pos);
    return g;
}

// The size is in the object's local space, so scaling or turning the object later changes the area
// covered. The collider belongs to an object created in the world, and callers never delete it.
BoxCollider2D* Box(World& w, const std::string& name, Vector3 pos, Vector2 size = {1, 1}) {
    auto* b = Make(w, name, pos)->AddComponent<BoxCollider2D>();
    b->size = size;
    return b;
}

CircleCollider2D* Circle(World& w, const std::string& name, Vector3 pos, float radius = 0.5f) {
    auto* c = Make(w, name, pos)->AddComponent<CircleCollider2D>();
    c->radius = radius;
    return c;
}

// ---------------------------------------------------------------------------------------------
// Contact of rotated, scaled and offset boxes against circles: geometry at the moment of the call.

struct BoxCircleCase {
    // Becomes the last part of the generated test name, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char* name;
    Vector2 boxSize;
    // In the box object's local space, so it is turned and scaled along with the object.
    Vector2 boxOffset;
    float boxRotation;     // degrees about z, on the box's own object
    Vector3 boxScale;      // the box object's local scale
    Vector3 parentScale;   // the box object's parent
    float parentRotation;  // degrees about z
    Vector3 circlePos;
    float circleRadius;
    Vector3 circleScale;
    // The expected answer, which must be the same whichever collider is asked.
    bool touching;
};

class BoxAgainstCircle : public ::testing::TestWithParam<BoxCircleCase> {};

// Parent scale and rotation apply on top of the box's own. Both objects sit at the origin, so
// turning or scaling the parent does not shift the box's centre. No step runs between setting the
// transforms and asking, so an answer taken from cached shapes would fail here.
TEST_P(BoxAgainstCircle, TouchesByCurrentGeometry) {
    const BoxCircleCase& c = GetParam();
    World world;
    GameObject* parent = Make(world, "parent");
    parent->transform().set_localScale(c.parentScale);
    parent->transform().set_localEulerAngles({0, 0, c.parentRotation});
    GameObject* boxGo = Make(world, "box", {}, &parent->transform());
    boxGo->transform().set_localEulerAngles({0, 0, c.boxRotation});
    boxGo->transform().set_localScale(c.boxScale);
    auto* box = boxGo->AddComponent<BoxCollider2D>();
    box->size = c.boxSize;
    box->offset = c.boxOffset;
    CircleCollider2D* circle = Circle(world, "circle", c.circlePos, c.circleRadius);
    circle->transform().set_localScale(c.circleScale);

    // Contact is symmetric: asking from the box, from the circle or through the static call has to
    // give one answer.
    EXPECT_EQ(box->IsTouching(circle), c.touching);
    EXPECT_EQ(circle->IsTouching(box), c.touching);
    EXPECT_EQ(Physics2D::IsTouching(box, circle), c.touching);
}

const Vector3 kOne{1, 1, 1};

// The two circle scale rows differ only in the y scale. Unscaled, the circle at x 1.4 reaches back
// to 0.9 and misses the box edge at 0.5; with y scale 2 its radius is 1 and it reaches 0.4. In the
// offset row the box spans x 1.5 to 2.5, and the circle at 2.9 reaches 2.4.
INSTANTIATE_TEST_SUITE_P(
    Physics2D, BoxAgainstCircle,
    ::testing::Values(
        // A 2x1 box reaches y 0.5: a circle at y 1.2 is 0.2 too far; turned 90 degrees it reaches y 1.
        BoxCircleCase{"wide_box_apart", {2, 1}, {}, 0, kOne, kOne, 0, {0, 1.2f}, 0.5f, kOne, false},
        BoxCircleCase{"box_turned_90", {2, 1}, {}, 90, kOne, kOne, 0, {0, 1.2f}, 0.5f, kOne, true},
        // A unit box scaled 3 in x spans x +-1.5: a circle at x 1.9 reaches in.
        BoxCircleCase{"box_unscaled", {1, 1}, {}, 0, kOne, kOne, 0, {1.9f, 0}, 0.5f, kOne, false},
        BoxCircleCase{"box_scaled_x3", {1, 1}, {}, 0, {3, 1, 1}, kOne, 0, {1.9f, 0}, 0.5f, kOne, true},
        // Through the parent: scale 2 gives a 2x2 square (edge at x 1); turning it 45 degrees puts a
        // corner at x 1.414, within 0.5 of a circle at x 1.8.
        BoxCircleCase{"parent_scaled", {1, 1}, {}, 0, kOne, {2, 2, 1}, 0, {1.8f, 0}, 0.5f, kOne, false},
        BoxCircleCase{"parent_scaled_turned", {1, 1}, {}, 0, kOne, {2, 2, 1}, 45, {1.8f, 0}, 0.5f, kOne, true},
        // The offset is in the object's space: turned 90 degrees, offset (2, 0) lands at (0, 2).
        BoxCircleCase{"offset", {1, 1}, {2, 0}, 0, kOne, kOne, 0, {2.9f, 0}, 0.5f, kOne, true},
        BoxCircleCase{"offset_turned", {1, 1}, {2, 0}, 90, kOne, kOne, 0, {2.9f, 0}, 0.5f, kOne, false},
        BoxCircleCase{"offset_turned_above", {1, 1}, {2, 0}, 90, kOne, kOne, 0, {0, 2.9f}, 0.5f, kOne, true},
        // The circle's radius follows the larger of its x and y scale.
        BoxCircleCase{"circle_unscaled", {1, 1}, {}, 0, kOne, kOne, 0, {1.4f, 0}, 0.5f, kOne, false},
        BoxCircleCase{"circle_scaled", {1, 1}, {}, 0, kOne, kOne, 0, {1.4f, 0}, 0.5f, {1, 2, 1}, true},
        // Edges that just meet count as touching; an object scaled to 0 touches nothing.
        BoxCircleCase{"edges_meet", {2, 1}, {}, 0, kOne, kOne, 0, {1.5f, 0}, 0.5f, kOne, true},
        BoxCircleCase{"box_scaled_to_zero", {1, 1}, {}, 0, {0, 0, 0}, kOne, 0, {0, 0}, 0.5f, kOne, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Physics2D, RotatedBoxesTouchAtTheirCorners) {
    World world;
    BoxCollider2D* a = Box(world, "a", {0, 0});
    BoxCollider2D* b = Box(world, "b", {1.2f, 0});
    // Unturned, b's left edge is at 1.2 - 0.5 = 0.7, which leaves a gap of 0.2 to a's edge at 0.5.
    EXPECT_FALSE(a->IsTouching(b));
    // Turned 45 degrees, b's corner reaches 0.707 towards a's edge at 0.5: 1.2 - 0.707 < 0.5.
    b->transform().set_eulerAngles({0, 0, 45});
    EXPECT_TRUE(a->IsTouching(b));
    // Moved away after the call: the next call sees where it is now.
    b->transform().set_position({1.3f, 0, 0});
    // From x 1.3 the corner reaches only 1.3 - 0.707 = 0.593, so the gap is open again.
    EXPECT_FALSE(a->IsTouching(b));
}

TEST(Physics2D, ConcavePolygonLeavesItsNotchEmpty) {
    World world;
    auto* poly = Make(world, "L")->AddComponent<PolygonCollider2D>();
    // An L with arms one unit thick; the last point joins back to the first. The notch is the area
    // where both x and y exceed 1.
    poly->set_points({{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
    CircleCollider2D* inNotch = Circle(world, "notch", {2.2f, 2.2f}, 0.5f);
    CircleCollider2D* onArm = Circle(world, "arm", {2.2f, 1.3f}, 0.5f);
    // The circle is 1.2 from either arm. The convex hull of these points would have an edge along
    // x + y = 4, only 0.283 from the circle's centre, so treating the shape as convex would
    // wrongly report a contact.
    EXPECT_FALSE(poly->IsTouching(inNotch));
    // The lowest point of this circle is at y 0.8, inside the lower arm whose top is at y 1.
    EXPECT_TRUE(poly->IsTouching(onArm));
    EXPECT_TRUE(poly->OverlapPoint({0.5f, 2.5f}));
    EXPECT_FALSE(poly->OverlapPoint({2, 2}));
}

TEST(Physics2D, ColliderInsideAnotherTouchesIt) {
    World world;
    BoxCollider2D* big = Box(world, "big", {0, 0}, {10, 10});
    CircleCollider2D* small = Circle(world, "small", {1, 1}, 0.2f);
    BoxCollider2D* tiny = Box(world, "tiny", {-1, -1}, {0.1f, 0.1f});
    // The small shapes lie wholly within the big one and no outlines cross, so a test of edge
    // crossings alone would miss both contacts.
    EXPECT_TRUE(big->IsTouching(small));
    EXPECT_TRUE(tiny->IsTouching(big));
}

// ---------------------------------------------------------------------------------------------
// A collider that is disabled, on an inactive object, or on a body that is not simulated takes
// part in nothing.

TEST(Physics2D, DisabledOrInactiveColliderTakesPartInNothing) {
    World world;
    BoxCollider2D* box = Box(world, "box", {0, 0});
    CircleCollider2D* circle = Circle(world, "circle", {0.5f, 0});
    // Establishes that the pair touches to begin with; without this the later negative checks
    // could pass for the wrong reason.
    ASSERT_TRUE(box->IsTouching(circle));

    // Runs the same checks for each way of taking the box out. The circle stays active throughout,
    // so the points and rays are chosen to tell the two apart.
    auto expectGone = [&](const char* why) {
        SCOPED_TRACE(why);
        EXPECT_FALSE(box->IsTouching(circle));
        EXPECT_FALSE(circle->IsTouching(box));
        EXPECT_FALSE(box->OverlapPoint({0, 0}));
        // The point x -0.4 is inside the box (-0.5 to 0.5) but outside the circle (0 to 1), so
        // only the box could have answered.
        EXPECT_EQ(Physics2D::OverlapPoint({-0.4f, 0}), nullptr);
        // The ray may still hit the circle behind the box, hence the comparison with the box
        // instead of expecting no hit at all.
        EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}).collider == box);
        std::vector<Collider2D*> hits;
        EXPECT_EQ(circle->OverlapCollider(hits), 0);
    };

    box->set_enabled(false);
    expectGone("disabled");
    box->set_enabled(true);
    box->gameObject().SetActive(false);
    expectGone("inactive object");
    box->gameObject().SetActive(true);
    // The body is added to an object that already has its collider, and the collider must follow
    // the body's simulated flag from then on.
    auto* rb = box->gameObject().AddComponent<Rigidbody2D>();
    rb->simulated = false;
    expectGone("body not simulated");
    rb->simulated = true;
    // Turning simulation back on restores the contact without a step. A null argument and the
    // collider itself both give false.
    EXPECT_TRUE(box->IsTouching(circle));
    EXPECT_FALSE(box->IsTouching(nullptr));
    EXPECT_FALSE(box->IsTouching(box));
}

TEST(Physics2D, CollidersOfOneBodyNeverTouch) {
    World world;
    GameObject* body = Make(world, "body");
    body->AddComponent<Rigidbody2D>();
    auto* own = body->AddComponent<BoxCollider2D>();
    auto* second = body->AddComponent<CircleCollider2D>();
    // The child has no body of its own, so its box counts as part of the parent's body.
    GameObject* child = Make(world, "child", {0.2f, 0}, &body->transform());
    auto* childBox = child->AddComponent<BoxCollider2D>();
    CircleCollider2D* stranger = Circle(world, "stranger", {0.3f, 0});
    // All four shapes overlap around the origin: own spans x -0.5 to 0.5, the child box -0.3 to
    // 0.7 and the stranger -0.2 to 0.8. Only the shared body can explain the two negative answers,
    // and the stranger shows that these colliders still touch others.
    EXPECT_FALSE(own->IsTouching(second));
    EXPECT_FALSE(own->IsTouching(childBox));
    EXPECT_TRUE(own->IsTouching(stranger));
    EXPECT_TRUE(childBox->IsTouching(stranger));
}

// ---------------------------------------------------------------------------------------------
// Point tests and ray casts.

TEST(Physics2D, OverlapPointAllIsOrderedByDepthThenFixedOrder) {
    World world;
    // Created first but placed at z 5, so that creation order and depth disagree. The result lists
    // it last: smaller z comes first, and the two boxes at z 0 keep the order they were created
    // in.
    BoxCollider2D* back = Box(world, "back", {0, 0, 5}, {4, 4});
    BoxCollider2D* first = Box(world, "first", {0, 0, 0}, {4, 4});
    BoxCollider2D* second = Box(world, "second", {0.5f, 0, 0}, {4, 4});
    Box(world, "away", {10, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}, Physics2D::AllLayers),
              (std::vector<Collider2D*>{first, second, back}));
    // The single-point query returns the head of that same ordering, and null where nothing is
    // hit.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), first);
    EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), nullptr);
}

TEST(Physics2D, RaycastAllIsOrderedByDistanceAndFilteredByLayer) {
    World world;
    // The farthest box is created first, so a result left in creation order would fail.
    BoxCollider2D* far = Box(world, "far", {6, 0});
    CircleCollider2D* near = Circle(world, "near", {2, 0}, 0.5f);
    BoxCollider2D* otherLayer = Box(world, "other layer", {4, 0});
    otherLayer->gameObject().set_layer(8);
    BoxCollider2D* ignored = Box(world, "ignored", {3, 0});
    ignored->gameObject().set_layer(2);  // "Ignore Raycast"
    Box(world, "off the ray", {4, 3});

    std::vector<RaycastHit2D> hits = Physics2D::RaycastAll({0, 0}, {2, 0});  // direction need not be unit
    // The box on layer 2 lies on the ray at x 3 yet is missing, because a cast without a mask
    // leaves that layer out. Layer 8 is included.
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, near);
    // The circle's near side is at 2 - 0.5 = 1.5. The distance is in world units even though the
    // direction passed in has length 2.
    EXPECT_NEAR(hits[0].distance, 1.5f, 1e-4f);
    EXPECT_EQ(hits[0].point, Vector2(1.5f, 0));
    EXPECT_EQ(hits[0].normal, Vector2(-1, 0));
    EXPECT_EQ(hits[1].collider, otherLayer);
    EXPECT_NEAR(hits[1].distance, 3.5f, 1e-4f);
    EXPECT_EQ(hits[2].collider, far);
    EXPECT_NEAR(hits[2].distance, 5.5f, 1e-4f);

    // A mask has one bit per layer number, so bit 0 admits layer 0 alone and the box on layer 8
    // drops out.
    int defaultOnly = 1 << 0;
    hits = Physics2D::RaycastAll({0, 0}, {1, 0}, Physics2D::Infinity, defaultOnly);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider, near);
    EXPECT_EQ(hits[1].collider, far);

    // Bounded: only what lies within the distance; the fraction is of that distance.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0}, 3.0f);
    EXPECT_EQ(hit.collider, near);
    // The hit at 1.5 is half of the 3 units allowed.
    EXPECT_NEAR(hit.fraction, 0.5f, 1e-4f);
    // A limit of 1 ends short of the circle at 1.5. A result without a hit converts to false, and
    // so does a cast with a zero direction.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.0f));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));
}

TEST(Physics2D, RaycastFromInsideAndTriggerSettings) {
    World world;
    BoxCollider2D* box = Box(world, "box", {0, 0}, {2, 2});
    BoxCollider2D* trigger = Box(world, "trigger", {3, 0});
    trigger->isTrigger = true;

    RaycastHit2D inside = Physics2D::Raycast({0, 0}, {1, 0});
    // The ray starts within the box, which by default counts as a hit at distance 0 with a normal
    // pointing back against the ray.
    EXPECT_EQ(inside.collider, box);
    EXPECT_EQ(inside.distance, 0.0f);
    EXPECT_EQ(inside.normal, Vector2(-1, 0));

    Physics2D::set_queriesStartInColliders(false);
    // With start colliders skipped, the box around the origin is passed over and the ray goes on
    // to the trigger, which spans x 2.5 to 3.5.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).collider, trigger);
    // Now neither collider qualifies: the box holds the start point and the other is a trigger.
    // Point queries obey the trigger setting too.
    Physics2D::set_queriesHitTriggers(false);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({3, 0}), nullptr);
    // Contacts are not queries: a trigger still touches.
    CircleCollider2D* c = Circle(world, "c", {3.5f, 0});
    EXPECT_TRUE(trigger->IsTouching(c));
}

// ---------------------------------------------------------------------------------------------
// Triggers.

struct Note {
    int64_t frame;
    std::string text;
    bool operator==(const Note&) const = default;
};
// Recorders are created by AddComponent without arguments, so they reach the running test's list
// through this pointer. It is null outside a Triggers test, and a recorder notified then would
// dereference null.
std::vector<Note>* g_notes = nullptr;

class TriggerRecorder : public Component {
public:
    void OnTriggerEnter2D(Collider2D& other) override { Add("enter", other); }
    void OnTriggerExit2D(Collider2D& other) override { Add("exit", other); }
    void LateUpdate() override { lateFrame = Time::frameCount(); }
    // Starts at -1 so that a notice arriving before the first LateUpdate is not mistaken for one
    // that came too late.
    int64_t lateFrame = -1;

private:
    // Builds texts such as "zone enter tool tag=Sponge": the recorder's own object first, then the
    // other object with its tag.
    void Add(const char* what, Collider2D& other) {
        // A notification comes before the LateUpdate of its own frame.
        EXPECT_NE(lateFrame, Time::frameCount());
        g_notes->push_back({Time::frameCount(), gameObject().name() + " " + what + " " + other.gameObject().name() +
                                                    " tag=" + other.gameObject().tag()});
    }
};

// Moves its object by a fixed step every Update.
class Mover : public Component {
public:
    // World units per frame, not per second: the step is not multiplied by the frame time, so
    // positions can be counted in frames.
    Vector3 step{};
    void Update() override { transform().Translate(step); }
};

// Ties the global pointer to this fixture's list for the length of one test. Each test's World is
// local to the test body, so it is destroyed before TearDown clears the pointer.
class Triggers : public ::testing::Test {
protected:
    void SetUp() override { g_notes = &notes; }
    void TearDown() override { g_notes = nullptr; }
    std::vector<Note> notes;
};

TEST_F(Triggers, EnterAndExitOnceEachForBothSides) {
    World world;
    BoxCollider2D* zone = Box(world, "zone", {0, 0}, {2, 2});
    zone->isTrigger = true;
    zone->gameObject().AddComponent<TriggerRecorder>();
    CircleCollider2D* tool = Circle(world, "tool", {-3, 0}, 0.5f);
    tool->gameObject().set_tag("Sponge");
    tool->gameObject().AddComponent<TriggerRecorder>();
    auto* mover = tool->gameObject().AddComponent<Mover>();
    // A quarter is exact in binary floating point, so the circle lands exactly on x -1.5 and 1.5.
    // The frame count checked below relies on those edge contacts.
    mover->step = {0.25f, 0, 0};

    // x after frame n is -3 + 0.25 n: the circle reaches the box's edge (x -1.5) at n = 6 and leaves
    // it behind (x 1.5) after n = 18.
    for (int i = 0; i < 30; ++i) world.Step(kDt);
    // The check on the list size comes after this line, so an empty list must not be indexed here.
    int64_t first = notes.empty() ? 0 : notes[0].frame;
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0].text, "zone enter tool tag=Sponge");
    EXPECT_EQ(notes[1].text, "tool enter zone tag=Untagged");
    EXPECT_EQ(notes[2].text, "zone exit tool tag=Sponge");
    EXPECT_EQ(notes[3].text, "tool exit zone tag=Untagged");
    EXPECT_EQ(notes[1].frame, first);
    // Contact begins at n = 6 and still holds at n = 18; the exit is noticed at n = 19, the first
    // frame apart, and 19 - 6 = 13.
    EXPECT_EQ(notes[2].frame - first, 13);  // in contact from x -1.5 to x 1.5 inclusive: 13 frames
    EXPECT_EQ(notes[3].frame, notes[2].frame);
    EXPECT_EQ(world.System<Physics2DWorld>().TriggerPairCount(), 0u);
}

TEST_F(Triggers, DisablingEndsTheContactAndEnablingStartsItAgain) {
    World world;
    BoxCollider2D* zone = Box(world, "zone", {0, 0});
    zone->isTrigger = true;
    zone->gameObject().AddComponent<TriggerRecorder>();
    BoxCollider2D* tool = Box(world, "tool", {0.2f, 0});
    world.Step(kDt);
    world.Step(kDt);
    // Two steps in contact give a single notice: enter is sent when a pair begins, not on each
    // frame it lasts.
    ASSERT_EQ(notes.size(), 1u);

    // Only the zone has a recorder, so each change adds one text. Disabling the collider and
    // deactivating its object both end the contact with an exit, and the second step while
    // disabled must not repeat it.
    tool->set_enabled(false);
    world.Step(kDt);
    world.Step(kDt);
    tool->set_enabled(true);
    world.Step(kDt);
    tool->gameObject().SetActive(false);
    world.Step(kDt);
    std::vector<std::string> texts;
    for (auto& n : notes) texts.push_back(n.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"zone enter tool tag=Untagged", "zone exit tool tag=Untagged",
                                               "zone enter tool tag=Untagged", "zone exit tool tag=Untagged"}));
}

TEST_F(Triggers, NoticesGoInFixedOrderAndADestroyedColliderIsDroppedQuietly) {
    World world;
    BoxCollider2D* a = Box(world, "a", {0, 0}, {4, 4});
    a->isTrigger = true;
    a->gameObject().AddComponent<TriggerRecorder>();
    BoxCollider2D* b = Box(world, "b", {0, 0});
    b->isTrigger = true;
    b->gameObject().AddComponent<TriggerRecorder>();
    // This box is not a trigger itself; it is heard because the other collider in each of its
    // pairs is one.
    Box(world, "c", {0.5f, 0})->gameObject().AddComponent<TriggerRecorder>();
    world.Step(kDt);
    std::vector<std::string> texts;
    for (auto& n : notes) texts.push_back(n.text);
    // Pairs (a, b), (a, c), (b, c): each pair once, first collider's object first.
    EXPECT_EQ(texts, (std::vector<std::string>{"a enter b tag=Untagged", "b enter a tag=Untagged",
                                               "a enter c tag=Untagged", "c enter a tag=Untagged",
                                               "b enter c tag=Untagged", "c enter b tag=Untagged"}));
    notes.clear();
    // Destroying b ends the pairs (a, b) and (b, c) without any exit notice, unlike disabling. The
    // pair (a, c) remains, which is the one counted at the end.
    Destroy(&b->gameObject());
    world.Step(kDt);  // destroyed at the end of this frame
    world.Step(kDt);
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(world.System<Physics2DWorld>().TriggerPairCount(), 1u);
}

class ThrowingOnEnter : public Component {
public:
    void OnTriggerEnter2D(Collider2D&) override { throw std::runtime_error("boom"); }
};

TEST_F(Triggers, AThrowingHandlerIsLoggedAndTheOthersStillHear) {
    LogCapture log;
    World world;
    BoxCollider2D* zone = Box(world, "zone", {0, 0});
    zone->isTrigger = true;
    // Added ahead of the recorder on the same object, so the recorder's note shows that the
    // exception did not cut the delivery short.
    zone->gameObject().AddComponent<ThrowingOnEnter>();
    zone->gameObject().AddComponent<TriggerRecorder>();
    Box(world, "tool", {0, 0});
    world.Step(kDt);
    // The log entry names the class with its namespace, the callback, the object and the
    // exception's text.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Exception in physics_test.ThrowingOnEnter.OnTriggerEnter2D on 'zone': boom"}));
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].text, "zone enter tool tag=Untagged");
}

// ---------------------------------------------------------------------------------------------
// Rigid bodies.

TEST(Physics2D, CentreOfMassIsTheAreaWeightedCentreUntilSet) {
    World world;
    GameObject* body = Make(world, "body", {10, 0});
    auto* rb = body->AddComponent<Rigidbody2D>();
    // Without colliders the centre falls back to the object's own origin.
    EXPECT_EQ(rb->centerOfMass(), Vector2(0, 0));
    auto* big = body->AddComponent<BoxCollider2D>();  // area 4 at local (0, 0)
    big->size = {2, 2};
    GameObject* arm = Make(world, "arm", {13, 0}, &body->transform());
    arm->AddComponent<BoxCollider2D>();  // area 1 at local (3, 0)
    // The child's box counts towards the parent's body: (4 * 0 + 1 * 3) / 5 = 0.6 in local space,
    // and 10.6 once the body's position is added.
    EXPECT_NEAR(rb->centerOfMass().x, 0.6f, 1e-4f);
    EXPECT_NEAR(rb->worldCenterOfMass().x, 10.6f, 1e-4f);

    // A centre set by hand is local and replaces the computed one until it is reset: (10, 0) +
    // (-1, 2) gives (9, 2) in the world.
    rb->set_centerOfMass({-1, 2});
    EXPECT_EQ(rb->centerOfMass(), Vector2(-1, 2));
    EXPECT_EQ(rb->worldCenterOfMass(), Vector2(9, 2));
    rb->ResetCenterOfMass();
    EXPECT_NEAR(rb->centerOfMass().x, 0.6f, 1e-4f);
}

}  // namespace physics_test
