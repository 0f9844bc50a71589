// The other framework pieces: deep copies, the centre-of-mass setter, the logger, the shader modes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/world.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/physics2d/rigidbody3d.h"
#include "platform/render/material.h"
#include "src/framework/Helper/DeepCopyByExpressionTrees.h"
#include "src/framework/Helper/Logger.h"
#include "src/framework/Helper/StandardShaderUtils.h"
#include "src/framework/UtilsComponent/CenterOfMass.h"

namespace copytest {

// A graph node whose next and children can share targets and form cycles. The macro below lists
// only the three members that hold references or functions; name and value are not listed, yet the
// tests expect both in the copy, so plain members travel by value.
struct Node {
    std::string name;
    int value = 0;
    std::shared_ptr<Node> next;
    std::vector<std::shared_ptr<Node>> children;
    std::function<void()> onChange;
};
PELMORA_DEEP_COPY_FIELDS(Node, next, children, onChange)

// A value type with a reference inside, and one without.
struct Slot {
    std::shared_ptr<Node> node;
    float weight = 1;
};
// weight is not listed, yet the copy must still carry it (2.5 in the test below). Only the pointer
// needs deep treatment.
PELMORA_DEEP_COPY_FIELDS(Slot, node)
struct Plain {
    // Has no field list at all and can still be cloned by value, unlike Square, which is refused
    // when cloned through a pointer to its base.
    int a = 1;
};

// The virtual destructor makes the type polymorphic, which the dynamic_cast in the base pointer
// test needs. It also lets a shared_ptr<Shape> stand for a Circle or a Square.
struct Shape {
    virtual ~Shape() = default;
    std::string tag;
};
struct Circle : Shape {
    float radius = 1;
    std::shared_ptr<Node> centre;
};
// Names only the pointer that Circle adds. The inherited tag and the float radius are expected in
// the copy all the same.
PELMORA_DEEP_COPY_FIELDS(Circle, centre)
struct Square : Shape {};  // declares nothing

}  // namespace copytest

namespace {

using namespace copytest;

TEST(DeepCopy, SharedReferencesStaySharedAndCyclesStayCycles) {
    auto shared = std::make_shared<Node>();
    shared->name = "shared";
    auto root = std::make_shared<Node>();
    // The same pointer twice: a copier that cloned element by element, without remembering what it
    // had met, would produce two separate children.
    root->children = {shared, shared};
    // Following this link blindly would recurse without end, so the copy of root has to be known
    // before its members are visited.
    root->next = root;  // refers to itself
    // Set to a non-empty function so that the empty onChange in the copy shows it was dropped, not
    // that there was nothing to copy.
    root->onChange = [] {};

    auto copy = DeepCopyByExpressionTrees::CloneByExpressionTree(root);
    ASSERT_NE(copy, root);
    EXPECT_EQ(copy->next, copy);
    ASSERT_EQ(copy->children.size(), 2u);
    EXPECT_NE(copy->children[0], shared);
    // One original gives one copy within a run, so both slots must hold the same new node.
    EXPECT_EQ(copy->children[0], copy->children[1]);
    EXPECT_EQ(copy->children[0]->name, "shared");
    EXPECT_FALSE(copy->onChange) << "function objects are never copied";
    EXPECT_TRUE(root->onChange);
    root->next.reset();  // break the cycles for the leak checker
    copy->next.reset();
}

TEST(DeepCopy, ValuesAreCopiedAndARunCanBeContinued) {
    auto node = std::make_shared<Node>();
    node->value = 7;
    Slot slot{node, 2.5f};
    // The struct is passed by value, but a plain C++ copy would still point at the original node.
    // The clone must replace that pointer and keep weight as it is.
    Slot copied = DeepCopyByExpressionTrees::CloneByExpressionTree(slot);
    EXPECT_NE(copied.node, node);
    EXPECT_EQ(copied.node->value, 7);
    EXPECT_EQ(copied.weight, 2.5f);
    EXPECT_EQ(DeepCopyByExpressionTrees::CloneByExpressionTree(Plain{4}).a, 4);
    EXPECT_EQ(DeepCopyByExpressionTrees::CloneByExpressionTree(std::string("text")), "text");

    // Passing one context to both calls joins them into a single run: the second call finds node
    // already copied and returns the copy from the first, where two separate runs would each have
    // their own record.
    DeepCopyContext run;
    auto a = DeepCopyByExpressionTrees::CloneByExpressionTree(node, &run);
    auto b = DeepCopyByExpressionTrees::CloneByExpressionTree(node, &run);
    EXPECT_EQ(a, b) << "the same run gives the same copy";
}

TEST(DeepCopy, ABasePointerCopiesTheDeclaredDerivedObject) {
    auto circle = std::make_shared<Circle>();
    circle->tag = "round";
    circle->radius = 3;
    circle->centre = std::make_shared<Node>();
    // The element type is Shape although the object is a Circle, so the copier has to go by the
    // dynamic type. The repeated entry checks sharing through base pointers as well.
    std::vector<std::shared_ptr<Shape>> shapes{circle, circle};
    auto copies = DeepCopyByExpressionTrees::CloneByExpressionTree(shapes);
    // Gives null if the copy was sliced down to a Shape, in which case radius and centre would be
    // lost.
    auto* copied = dynamic_cast<Circle*>(copies[0].get());
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, circle.get());
    EXPECT_EQ(copied->radius, 3);
    EXPECT_EQ(copied->tag, "round");
    EXPECT_NE(copied->centre, circle->centre);
    EXPECT_EQ(copies[0], copies[1]);

    // Created before the call that fails, so that the error it logs is captured.
    engine::LogCapture log;
    std::shared_ptr<Shape> square = std::make_shared<Square>();
    // A derived type without a field list is refused even though Square adds no members. The
    // failure shows as a null result and one logged error, not as an exception, so callers have to
    // test the pointer.
    EXPECT_EQ(DeepCopyByExpressionTrees::CloneByExpressionTree(square), nullptr);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Square declares no fields and cannot be copied"), std::string::npos);
}

TEST(DeepCopy, RunsOnSeveralThreadsAtOnce) {
    auto root = std::make_shared<Node>();
    for (int i = 0; i < 50; ++i) root->children.push_back(std::make_shared<Node>());
    std::vector<std::thread> threads;
    // Sized before the threads start. Each thread then writes its own element and the vector does
    // not reallocate, so no lock is needed around the results.
    std::vector<std::shared_ptr<Node>> results(4);
    for (size_t t = 0; t < results.size(); ++t)
        threads.emplace_back([&, t] { results[t] = DeepCopyByExpressionTrees::CloneByExpressionTree(root); });
    // Joining comes before the reads below; without it the results could be read while still being
    // written.
    for (auto& th : threads) th.join();
    for (auto& r : results) EXPECT_EQ(r->children.size(), 50u);
}

TEST(CenterOfMass, SetsTheBodysCentreThenRemovesItself) {
    engine::World world;
    auto* go = engine::GameObject::Create(world, "Body");
    auto* body2d = go->AddComponent<engine::Rigidbody2D>();
    // With the default mode the setter acts as soon as its object becomes active, so the object is
    // switched off until the offset is filled in.
    go->SetActive(false);
    auto* setter = go->AddComponent<Framework::CenterOfMass>();
    setter->_centerOfMassOffset = {1, 2, 3};
    go->SetActive(true);
    // Checked before any step, so activation alone has set the centre. The 2D body takes x and y
    // and drops z: {1, 2, 3} becomes {1, 2}.
    EXPECT_EQ(body2d->centerOfMass(), (engine::Vector2{1, 2}));
    // A Ref turns false once its target is destroyed, which a raw pointer can't show. The step
    // after it lets the removal take place.
    engine::Ref<Framework::CenterOfMass> ref(setter);
    world.Step();
    EXPECT_FALSE(ref);

    auto* both = engine::GameObject::Create(world, "Both");
    auto* body3d = both->AddComponent<engine::Rigidbody>();
    auto* flat = both->AddComponent<engine::Rigidbody2D>();
    both->SetActive(false);
    auto* onRun = both->AddComponent<Framework::CenterOfMass>();
    onRun->_centerOfMassOffset = {4, 5, 6};
    // This mode waits for the first step. That is why the body has no custom centre right after
    // activation and has {4, 5, 6} after world.Step().
    onRun->_automaticSetMode = Framework::CenterOfMass::AutomaticSetModes::OnFirstRun;
    onRun->_autoDestroyComponentAfterSet = false;
    both->SetActive(true);
    EXPECT_FALSE(body3d->hasCustomCenterOfMass());
    world.Step();
    EXPECT_EQ(body3d->centerOfMass(), (engine::Vector3{4, 5, 6}));
    EXPECT_FALSE(flat->hasCustomCenterOfMass()) << "the 3D body comes first";
    EXPECT_TRUE(engine::Ref<Framework::CenterOfMass>(onRun));

    // Created on an active object with no body of either kind: the setter finds nothing to change
    // and still has to remove itself.
    auto* bare = engine::GameObject::Create(world, "Bare")->AddComponent<Framework::CenterOfMass>();
    engine::Ref<Framework::CenterOfMass> bareRef(bare);
    world.Step();
    EXPECT_FALSE(bareRef) << "nothing to set, still removed";
}

TEST(Logger, FormatsContextAndColour) {
    engine::World world;
    engine::LogCapture log;
    auto* player = engine::GameObject::Create(world, "Player");
    Framework::Logger::Log("hello", player, engine::Color::red());
    Framework::Logger::LogWarning(42, player);
    Framework::Logger::LogError(std::string("plain"));
    Framework::Logger::Log(nullptr);
    // Adds no line to the log: five calls are made, and the expected list below holds four
    // entries.
    Framework::Logger::LogAssert(false, "ignored");
    // The colour tag encloses the context prefix too, a number is turned into text, and a null
    // message still writes an empty line. Without a context object there are no brackets.
    EXPECT_EQ(log.Lines(), (std::vector<engine::LogLine>{{engine::LogLevel::Log, "<color=#FF0000>[Player] hello</color>"},
                                                         {engine::LogLevel::Warning, "[Player] 42"},
                                                         {engine::LogLevel::Error, "plain"},
                                                         {engine::LogLevel::Log, ""}}));
}

TEST(StandardShaderUtils, EachModeSetsItsRow) {
    using Mode = Framework::StandardShaderUtils::BlendMode;
    struct Row {
        Mode mode;
        float modeValue;
        int src, dst, zWrite, queue;
        const char* keyword;  // the one keyword on, or nullptr
    };
    // The fields follow Row's order: Fade, for example, must write _Mode 2, _SrcBlend 5, _DstBlend
    // 10, _ZWrite 0 and queue 3000, and leave only _ALPHABLEND_ON enabled.
    for (const Row& r : {Row{Mode::Opaque, 0, 1, 0, 1, -1, nullptr}, Row{Mode::Cutout, 1, 1, 0, 1, 2450, "_ALPHATEST_ON"},
                         Row{Mode::Fade, 2, 5, 10, 0, 3000, "_ALPHABLEND_ON"},
                         Row{Mode::Transparent, 3, 1, 10, 1, 3000, "_ALPHAPREMULTIPLY_ON"}}) {
        // A new material for each row, with all three keywords on, so that a mode has to switch
        // off those it does not use. Opaque must end with none.
        engine::Material m;
        m.EnableKeyword("_ALPHATEST_ON");
        m.EnableKeyword("_ALPHABLEND_ON");
        m.EnableKeyword("_ALPHAPREMULTIPLY_ON");
        Framework::StandardShaderUtils::ChangeRenderMode(m, r.mode);
        EXPECT_EQ(m.GetFloat("_Mode"), r.modeValue);
        EXPECT_EQ(m.GetInt("_SrcBlend"), r.src);
        EXPECT_EQ(m.GetInt("_DstBlend"), r.dst);
        EXPECT_EQ(m.GetInt("_ZWrite"), r.zWrite);
        EXPECT_EQ(m.renderQueue, r.queue);
        // The count rules out leftovers and the check below names the survivor; together they
        // prove that exactly the right keyword is on.
        EXPECT_EQ(m.keywords().size(), r.keyword ? 1u : 0u);
        if (r.keyword) {
            EXPECT_TRUE(m.IsKeywordEnabled(r.keyword));
        }
    }
    engine::Material fade;
    // The third argument replaces the depth write value of the row: Fade alone would write 0, as
    // the table above shows.
    Framework::StandardShaderUtils::ChangeRenderMode(fade, Mode::Fade, 1);
    EXPECT_EQ(fade.GetInt("_ZWrite"), 1) << "the override wins";

    engine::Material untouched;
    // 7 matches none of the four modes. The material must stay as created: no _Mode property and
    // the starting queue of 2000.
    Framework::StandardShaderUtils::ChangeRenderMode(untouched, static_cast<Mode>(7));
    EXPECT_FALSE(untouched.Has("_Mode"));
    EXPECT_EQ(untouched.renderQueue, 2000);
}

}  // namespace
