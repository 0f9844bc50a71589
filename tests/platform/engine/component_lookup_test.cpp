// Finding components by type: exact types, bases, interfaces behind other bases, misses, copies.
#include <gtest/gtest.h>

#include "platform/engine/world.h"

using namespace engine;

namespace {
struct IScore {
    virtual ~IScore() = default;
    virtual int Score() const = 0;
};
struct Padding {
    virtual ~Padding() = default;
    double room[3] = {1, 2, 3};
};
struct Base : Component {
    int base = 1;
};
// The interface sits after two other bases, so it is not at the Component's address.
struct Scorer : Padding, Base, IScore {
    int points = 0;
    explicit Scorer(int p = 0) : points(p) {}
    int Score() const override { return points; }
};
struct Other : Component, IScore {
    int Score() const override { return -1; }
};
}  // namespace

TEST(ComponentLookup, FindsExactTypesBasesAndInterfacesAgainAndAgainAcrossTypes) {
    World world;
    auto* go = GameObject::Create(world, "A");
    auto* other = go->AddComponent<Other>();
    auto* scorer = go->AddComponent<Scorer>(7);
    // Asked several times: the first answer is found, the later ones are remembered.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(go->GetComponent<Scorer>(), scorer);
        EXPECT_EQ(go->GetComponent<Base>(), scorer);
        EXPECT_EQ(go->GetComponent<Other>(), other);
        ASSERT_NE(go->GetComponent<IScore>(), nullptr);
        EXPECT_EQ(go->GetComponent<IScore>()->Score(), -1);  // the first component implementing it
        auto scores = go->GetComponents<IScore>();
        ASSERT_EQ(scores.size(), 2u);
        EXPECT_EQ(scores[1]->Score(), 7);
        EXPECT_EQ(scores[1], static_cast<IScore*>(scorer));
        EXPECT_EQ(go->GetComponent<Padding>(), static_cast<Padding*>(scorer));
        EXPECT_EQ(go->GetComponents<Transform>().size(), 1u);
        EXPECT_EQ(go->GetComponent<Base>()->base, 1);
    }
}

TEST(ComponentLookup, ACopyIsFoundAsItsOwnTypeNotAsItsSource) {
    World world;
    auto* source = GameObject::Create(world, "Source")->AddComponent<Scorer>(3);
    // A Base made from a Scorer is a Base only.
    auto* sliced = GameObject::Create(world, "Sliced")->AddComponent<Base>(static_cast<const Base&>(*source));
    EXPECT_EQ(sliced->gameObject().GetComponent<Scorer>(), nullptr);
    EXPECT_EQ(sliced->gameObject().GetComponent<IScore>(), nullptr);
    EXPECT_EQ(sliced->gameObject().GetComponent<Base>(), sliced);
    GameObject* copy = Instantiate(source->gameObject());
    auto* copied = copy->GetComponent<IScore>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->Score(), 3);
    EXPECT_NE(copy->GetComponent<Scorer>(), source);
    EXPECT_EQ(copy->GetComponent<Other>(), nullptr);
}
