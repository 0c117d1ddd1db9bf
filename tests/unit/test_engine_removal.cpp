#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Scene.h"

namespace {

std::string Numbered(const char* prefix, int i) {
    std::string s = prefix;
    s.append(std::to_string(i));
    return s;
}

std::vector<std::string> Names(const std::vector<ql::GameObject*>& objects) {
    std::vector<std::string> out;
    for (const ql::GameObject* o : objects) out.push_back(o->name());
    return out;
}

std::vector<std::string> ChildNames(const ql::GameObject& parent) {
    std::vector<std::string> out;
    for (const auto& c : parent.children()) out.push_back(c->name());
    return out;
}

// On its removal, moves another object somewhere else (under `to`, or to the roots), or asks for
// another removal: hooks that touch the lists while the removal is under way.
class MovesOnDestroy : public ql::Behaviour {
public:
    ql::Ref<ql::GameObject> move, to, destroy;
    void OnDestroy() override {
        if (move) move->SetParent(to.get());
        if (destroy) engine().Destroy(*destroy.get());
    }
};

}  // namespace

class EngineRemovalTest : public EngineTest {
protected:
    std::vector<std::string> Roots() const { return Names(engine->ActiveScene()->RootObjects()); }
};

TEST_F(EngineRemovalTest, ManyRemovalsInAFrameKeepTheOthersInTheirOrder) {
    std::vector<ql::GameObject*> roots;
    for (int i = 0; i < 12; ++i) roots.push_back(&engine->CreateObject(Numbered("R", i)));
    ql::GameObject& parent = *roots[1];
    std::vector<ql::GameObject*> kids;
    for (int i = 0; i < 6; ++i) kids.push_back(&engine->CreateObject(Numbered("K", i), &parent));
    ql::GameObject& grandchild = engine->CreateObject("G", kids[0]);
    Frames(1);
    const size_t before = engine->ObjectCount();
    // Every third root, every other child, and a child asked for before its own parent.
    for (int i : {0, 3, 6, 9, 11}) engine->Destroy(*roots[static_cast<size_t>(i)]);
    for (int i : {1, 3, 5}) engine->Destroy(*kids[static_cast<size_t>(i)]);
    engine->Destroy(grandchild);
    engine->Destroy(*kids[0]);
    Frames(1);
    EXPECT_EQ(Roots(), (std::vector<std::string>{"R1", "R2", "R4", "R5", "R7", "R8", "R10"}));
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"K2", "K4"}));
    EXPECT_EQ(engine->ObjectCount(), before - 5 - 3 - 2);
    // New objects go after the ones that stayed.
    engine->CreateObject("R12");
    engine->CreateObject("K6", &parent);
    EXPECT_EQ(Roots().back(), "R12");
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"K2", "K4", "K6"}));
}

TEST_F(EngineRemovalTest, HooksThatMoveOrRemoveOthersDuringARemovalLeaveTheListsWhole) {
    ql::GameObject& a = engine->CreateObject("A");
    ql::GameObject& b = engine->CreateObject("B");
    ql::GameObject& c = engine->CreateObject("C");
    ql::GameObject& d = engine->CreateObject("D");
    ql::GameObject& e = engine->CreateObject("E");
    ql::GameObject& bChild = engine->CreateObject("BChild", &b);
    // A goes first and moves C (alive) under E; D's removal moves B (already removed in the same
    // batch, still waiting to leave the roots) under E, and asks for E's removal in a next round.
    auto& first = a.AddComponent<MovesOnDestroy>();
    first.move = &c;
    first.to = &e;
    auto& second = d.AddComponent<MovesOnDestroy>();
    second.move = &b;
    second.to = &e;
    second.destroy = &e;
    Frames(1);
    ql::Ref<ql::GameObject> eRef(&e), bRef(&b), bChildRef(&bChild);
    engine->Destroy(a);
    engine->Destroy(b);
    engine->Destroy(d);
    Frames(1);
    EXPECT_TRUE(Roots().empty()) << testing::PrintToString(Roots());
    EXPECT_EQ(eRef.get(), nullptr) << "removed in the second round, with what was moved under it";
    EXPECT_EQ(bRef.get(), nullptr);
    EXPECT_EQ(bChildRef.get(), nullptr);
    EXPECT_EQ(engine->ObjectCount(), 0u);
    engine->CreateObject("F");
    EXPECT_EQ(Roots(), (std::vector<std::string>{"F"}));
}
