// DragHandler and DraggableItem, driven through the simulated pointer as a player would.
#include <algorithm>
#include <cmath>

#include "platform/physics2d/physics2d.h"
#include "platform/render/sorting_group.h"
#include "src/steps/Common/DraggableItem.h"
#include "tests/steps/StepsTestWorld.h"

namespace steps_test {

using namespace engine;
using Pelmora::DragHandler;
using Pelmora::DraggableItem;

class DragTest : public StepsTestWorld {
protected:
    // A tool as content builds it: switched off until its step needs it, a drag collider, a
    // sorting group (order 3), a kinematic body, and a small hit point 0.4 above its pivot.
    void SetUp() override {
        StepsTestWorld::SetUp();
        tool = GameObject::Create(world, "tool");
        tool->SetActive(false);
        tool->AddComponent<BoxCollider2D>();
        group = tool->AddComponent<SortingGroup>();
        group->sortingOrder = 3;
        tool->AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
        handler = tool->AddComponent<DragHandler>();
        item = tool->AddComponent<DraggableItem>();
        GameObject* tip = GameObject::Create(world, "tip", &tool->transform());
        tip->transform().set_localPosition({0, 0.4f});
        hitPoint = tip->AddComponent<BoxCollider2D>();
        hitPoint->size = {0.2f, 0.2f};
        hitPoint->isTrigger = true;
        item->_hitPoint = hitPoint;

        item->OnPickUp += [this](DraggableItem&) { events.push_back("pick"); };
        item->OnDrop += [this](DraggableItem&) { events.push_back("drop"); };
        item->OnAppearComplete += [this](DraggableItem&) { events.push_back("appeared"); };
        item->OnDisappearComplete += [this](DraggableItem&) { events.push_back("disappeared"); };
        handler->OnDefaultPositionReturned += [this] { events.push_back("home"); };
    }

    // Activates the tool at a point and lets it slide in.
    void Arrive(Vector3 at) {
        tool->transform().set_position(at);
        tool->SetActive(true);
        Frames(30);
        events.clear();
        audio.plays.clear();
    }

    Vector3 pos() const { return tool->transform().position(); }

    GameObject* tool = nullptr;
    SortingGroup* group = nullptr;
    DragHandler* handler = nullptr;
    DraggableItem* item = nullptr;
    BoxCollider2D* hitPoint = nullptr;
    std::vector<std::string> events;
};

TEST_F(DragTest, AnActivatedToolSlidesInFromTenUnitsRightAndIsNotDraggableBeforeItArrives) {
    tool->transform().set_position({2, -3, 0});
    tool->SetActive(true);
    EXPECT_FLOAT_EQ(pos().x, 12);  // first seen 10 units to the right
    EXPECT_FALSE(handler->enabled());

    Frames(10);
    float xDuring = pos().x;
    EXPECT_GT(xDuring, 2.0f);
    gestures.Tap(pos().xy());  // the player grabs at it during the slide
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(item->IsDragging());

    Frames(17);  // 29 frames since the activation: still on its way (OutBack undershoots the end)
    EXPECT_NE(pos().x, 2.0f);
    EXPECT_FALSE(handler->enabled());
    Frames(1);  // 0.5 s
    EXPECT_EQ(pos(), Vector3(2, -3, 0));
    EXPECT_TRUE(handler->enabled());
    EXPECT_EQ(events, (std::vector<std::string>{"appeared"}));

    // Home is where it arrived, at depth 0: a drop sends it back there.
    gestures.Drag({2, -3}, {0, 0}, 5);
    Frames(60);
    EXPECT_EQ(pos(), Vector3(2, -3, 0));
}

TEST_F(DragTest, ADragFollowsThePointerFrameByFrameAtOrderFifty) {
    Arrive({2, -3, 0});
    gestures.Press({2, -3});
    EXPECT_EQ(events, (std::vector<std::string>{"pick"}));
    EXPECT_EQ(audio.PlayedNames(), (std::vector<std::string>{"SFX_Pick"}));
    EXPECT_EQ(group->sortingOrder, 50);
    EXPECT_TRUE(item->IsDragging());

    Vector2 to{-1, 2};
    for (int i = 1; i <= 6; ++i) {
        gestures.MoveTo(Vector2::Lerp({2, -3}, to, i / 6.0f), 1);
        Vector2 expected = Vector2::Lerp({2, -3}, to, i / 6.0f);
        EXPECT_NEAR(pos().x, expected.x, 1e-3f) << "frame " << i;
        EXPECT_NEAR(pos().y, expected.y, 1e-3f) << "frame " << i;
    }
    // The pointer's world point has the camera's depth, and the centred tool takes it.
    EXPECT_FLOAT_EQ(pos().z, -10);
    Frames(12);  // 0.2 s of growing, linear
    EXPECT_NEAR(tool->transform().localScale().x, 1.1f, 1e-4f);
}

TEST_F(DragTest, ADropOffTargetGoesHomeAtFifteenUnitsPerSecondAndRestoresTheOrderOnArrival) {
    BoxCollider2D* target = GameObject::Create(world, "target")->AddComponent<BoxCollider2D>();
    target->transform().set_position({3, 3, 0});
    Arrive({2, -3, 0});
    const Vector3 home{2, -3, 0};

    Vector3 dropPos;
    item->OnDrop += [&](DraggableItem& i) { dropPos = i.transform().position(); };
    gestures.Drag({2, -3}, {-1, 1}, 4);
    EXPECT_EQ(events, (std::vector<std::string>{"pick", "drop"}));
    EXPECT_EQ(audio.PlayedNames(), (std::vector<std::string>{"SFX_Pick", "SFX_Drop"}));
    EXPECT_FALSE(item->IsTouching(target));
    EXPECT_EQ(group->sortingOrder, 50);

    // The dragged tool took the pointer's depth (the camera's, -10): the way home is 5 units across
    // and 10 deep, 11.18 units, which at 15 per second takes 0.745 s, 44.7 frames.
    const float distance = Vector3::Distance(dropPos, home);
    EXPECT_NEAR(distance, std::sqrt(125.0f), 1e-3f);
    int frames = 0;
    while (frames < 120 && pos() != home) {
        EXPECT_EQ(group->sortingOrder, 50) << "on the way, frame " << frames;
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(pos(), home);
    EXPECT_GE(frames, 44);
    EXPECT_LE(frames, 45);
    EXPECT_EQ(group->sortingOrder, 3);  // restored on the frame it arrives
    EXPECT_EQ(events, (std::vector<std::string>{"pick", "drop", "home"}));
    EXPECT_NEAR(tool->transform().localScale().x, 1.0f, 1e-4f);

    // Dropped with its tip on the target: the contact test says so at the moment of the drop.
    bool touchingAtDrop = false;
    item->OnDrop += [&](DraggableItem& i) { touchingAtDrop = i.IsTouching(target); };
    gestures.Drag({2, -3}, {3, 2.6f}, 4);
    EXPECT_TRUE(touchingAtDrop);
}

TEST_F(DragTest, WithoutReturnTheToolStaysWhereDroppedAtOrderFifty) {
    handler->_isReturnWhenDrop = false;
    Arrive({0, -3, 0});
    gestures.Drag({0, -3}, {1, 1}, 3);
    Frames(60);
    EXPECT_EQ(pos().xy(), Vector2(1, 1));
    EXPECT_EQ(group->sortingOrder, 50);
}

TEST_F(DragTest, StopDragImmediatelyPutsTheToolHomeAtOnceAndReportsNoDrop) {
    Arrive({2, -3, 0});
    handler->StopDragImmediately();  // not dragging: nothing
    EXPECT_TRUE(events.empty());

    gestures.Press({2, -3}).MoveTo({0, 1}, 5);
    Frames(12);
    ASSERT_TRUE(item->IsDragging());
    handler->StopDragImmediately();
    EXPECT_EQ(pos(), Vector3(2, -3, 0));
    EXPECT_EQ(tool->transform().localScale(), Vector3(1, 1, 1));
    EXPECT_FALSE(item->IsDragging());
    EXPECT_EQ(group->sortingOrder, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"pick", "home"}));
    Frames(2);  // the pointer still held: the tool no longer follows it
    EXPECT_EQ(pos(), Vector3(2, -3, 0));
}

TEST_F(DragTest, NotCentredTheToolKeepsItsGrabOffset) {
    handler->_isCenter = false;
    Arrive({2, -3, 0});
    gestures.Press({2.3f, -2.8f}).MoveTo({0.3f, 1.2f}, 4);
    EXPECT_NEAR(pos().x, 0, 1e-3f);
    EXPECT_NEAR(pos().y, 1, 1e-3f);
    EXPECT_FLOAT_EQ(pos().z, 0);  // the offset keeps the tool's own depth
}

TEST_F(DragTest, APressOverTheUIStartsNoDragButItsReleaseStillReportsADropAtHome) {
    UIButtonAtCentre();
    Arrive({0, 0, 0});
    gestures.Press({0, 0}).MoveTo({2, 2}, 3);
    EXPECT_FALSE(item->IsDragging());
    EXPECT_EQ(pos(), Vector3(0, 0, 0));
    gestures.Release();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0], "drop");
    EXPECT_EQ(audio.PlayedNames(), (std::vector<std::string>{"SFX_Drop"}));
    Frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"drop", "home"}));
    EXPECT_EQ(pos(), Vector3(0, 0, 0));
}

TEST_F(DragTest, ReturningAtOnceRunsTheActionRightAfterTheReturnedEvent) {
    Arrive({2, -3, 0});
    tool->transform().set_position({5, 5, 0});
    item->ReturnDefaultPosition(true, [this] { events.push_back("action"); });
    EXPECT_EQ(events, (std::vector<std::string>{"home", "action"}));
    EXPECT_EQ(pos(), Vector3(2, -3, 0));
}

TEST_F(DragTest, SoundsFollowTheFlags) {
    item->_isPlayPickSound = false;
    item->_isPlayDropSound = false;
    Arrive({2, -3, 0});
    gestures.Drag({2, -3}, {0, 0}, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"pick", "drop"}));
    EXPECT_TRUE(audio.plays.empty());
}

// ---- Switching a tool off and on again ----

TEST_F(DragTest, SwitchedOffATool_SlidesOutThenComesBackToWhereTheLevelPutIt) {
    Arrive({2, -3, 0});
    tool->SetActive(false);
    Frames(29);
    EXPECT_TRUE(events.empty());
    Frames(1);
    EXPECT_EQ(pos(), Vector3(-8, -3, 0));  // hidden, 10 units to the left
    EXPECT_EQ(events, (std::vector<std::string>{"disappeared"}));

    // Switched on again without being moved: it comes in to its old home, not the hidden spot.
    tool->SetActive(true);
    EXPECT_FLOAT_EQ(pos().x, 12);
    Frames(30);
    EXPECT_EQ(pos(), Vector3(2, -3, 0));
    gestures.Drag({2, -3}, {0, 0}, 2);
    Frames(60);
    EXPECT_EQ(pos(), Vector3(2, -3, 0));
}

TEST_F(DragTest, SwitchedOffThenSentHomeAtOnce_TheSlideOutNoLongerCarriesItAway) {
    Arrive({2, -3, 0});
    gestures.Drag({2, -3}, {0, 0}, 2);
    // As a step does on a good drop: the tool vanishes and is put home at once.
    tool->SetActive(false);
    handler->ReturnDefaultPosition(true);
    Frames(40);
    EXPECT_EQ(pos(), Vector3(2, -3, 0));
    EXPECT_FALSE(tool->activeSelf());
    tool->SetActive(true);  // the next pass
    Frames(30);
    EXPECT_EQ(pos(), Vector3(2, -3, 0));
    EXPECT_TRUE(handler->enabled());
}

TEST_F(DragTest, SwitchedOnAgainWhileSlidingOut_TheSlideOutStops) {
    Arrive({2, -3, 0});
    tool->SetActive(false);
    Frames(10);
    tool->SetActive(true);
    Frames(40);
    EXPECT_EQ(pos(), Vector3(2, -3, 0));
    EXPECT_TRUE(tool->activeSelf());  // the stopped slide-out switches nothing off later
    EXPECT_EQ(events, (std::vector<std::string>{"appeared"}));
}

TEST_F(DragTest, AToolTheLevelMovedWhileOffComesInWhereTheLevelPutIt) {
    Arrive({2, -3, 0});
    tool->SetActive(false);
    Frames(30);
    tool->transform().set_position({-1, 2, 0});
    tool->SetActive(true);
    Frames(30);
    EXPECT_EQ(pos(), Vector3(-1, 2, 0));
}

TEST_F(DragTest, DisablingTheItemAlwaysStopsItsDragHandler) {
    item->_isPlayDisappearAnimation = false;
    Arrive({2, -3, 0});
    item->set_enabled(false);
    EXPECT_FALSE(handler->enabled());
    Frames(30);
    EXPECT_EQ(pos(), Vector3(2, -3, 0));  // no slide without the flag
    gestures.Drag({2, -3}, {0, 0}, 2);
    EXPECT_EQ(pos(), Vector3(2, -3, 0));
    EXPECT_TRUE(events.empty());
}

TEST_F(DragTest, SetActiveDraggableSwitchesTheHandlerAndTheDragCollider) {
    Arrive({2, -3, 0});
    item->SetActiveDraggable(false);
    EXPECT_FALSE(tool->GetComponent<BoxCollider2D>()->enabled());
    gestures.Drag({2, -3}, {0, 0}, 2);
    EXPECT_TRUE(events.empty());
    item->SetActiveDraggable(true);
    gestures.Drag({2, -3}, {0, 0}, 2);
    EXPECT_EQ(events, (std::vector<std::string>{"pick", "drop"}));
}

TEST_F(DragTest, AListenerThatRemovesItselfDuringTheDropIsSafe) {
    Arrive({2, -3, 0});
    engine::Action<DraggableItem&> once;
    int onceCalls = 0;
    once = engine::Action<DraggableItem&>([&](DraggableItem& i) {
        ++onceCalls;
        i.OnDrop -= once;
    });
    item->OnDrop += once;
    gestures.Drag({2, -3}, {0, 0}, 2);
    Frames(30);
    gestures.Drag({2, -3}, {0, 0}, 2);
    EXPECT_EQ(onceCalls, 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "drop"), 2);
}

}  // namespace steps_test
