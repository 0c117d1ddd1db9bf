// Temporary: the state machines loaded from assets/anim are the ones the code builders make, field
// by field and bit for bit. Goes with the builders.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "content/ContentRegistry.h"
#include "content/heroes/HeroKinds.h"
#include "content/heroes/HeroStateMachine.h"
#include "content/hud/HudTextPop.h"
#include "content/monsters/MonsterKinds.h"
#include "content/monsters/MonsterStateMachine.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorControllerLoader.h"
#include "platform/files/Paths.h"

namespace {
// Compares raw bit patterns rather than values: 0.0f and -0.0f count as different, and a NaN
// matches a NaN with the same bits, neither of which == would give.
uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

// Transitions are compared field by field, including the resolved indexes (destination,
// parameterIndex) and not only the names they stand for. Conditions pair up by position, so a
// different order fails. The ASSERT on the sizes guards that indexing, and on failure it leaves
// this function only, so the caller carries on with the next transition.
void Same(const ql::AnimatorTransitionDef& a, const ql::AnimatorTransitionDef& b) {
    EXPECT_EQ(a.to, b.to);
    EXPECT_EQ(a.hasExitTime, b.hasExitTime);
    EXPECT_EQ(Bits(a.exitTime), Bits(b.exitTime));
    EXPECT_EQ(Bits(a.offset), Bits(b.offset));
    EXPECT_EQ(a.canTransitionToSelf, b.canTransitionToSelf);
    EXPECT_EQ(a.destination, b.destination);
    ASSERT_EQ(a.conditions.size(), b.conditions.size());
    for (size_t k = 0; k < a.conditions.size(); ++k) {
        SCOPED_TRACE("condition " + std::to_string(k));
        EXPECT_EQ(a.conditions[k].parameter, b.conditions[k].parameter);
        EXPECT_EQ(a.conditions[k].mode, b.conditions[k].mode);
        EXPECT_EQ(Bits(a.conditions[k].threshold), Bits(b.conditions[k].threshold));
        EXPECT_EQ(a.conditions[k].parameterIndex, b.conditions[k].parameterIndex);
    }
}

// `swing`: the built machine's weapon swings carry no params; the loaded ones must name the
// weapon and the window the builder captured.
void Same(const ql::AnimatorController& built, const ql::AnimatorController& loaded, const MonsterKind* kind = nullptr) {
    // A failed ASSERT here ends this comparison but not the test, so the caller still goes on to
    // the remaining machines.
    ASSERT_TRUE(built.valid());
    ASSERT_TRUE(loaded.valid());
    EXPECT_EQ(built.drivesPuppet, loaded.drivesPuppet);
    ASSERT_EQ(built.parameters.size(), loaded.parameters.size());
    for (size_t i = 0; i < built.parameters.size(); ++i) {
        SCOPED_TRACE("parameter " + built.parameters[i].name);
        EXPECT_EQ(built.parameters[i].name, loaded.parameters[i].name);
        EXPECT_EQ(built.parameters[i].type, loaded.parameters[i].type);
        EXPECT_EQ(Bits(built.parameters[i].defaultValue), Bits(loaded.parameters[i].defaultValue));
    }
    // Clips pair up by position. The equal sizes must be settled first, because the loop indexes
    // both vectors by the built one's count.
    ASSERT_EQ(built.clips.size(), loaded.clips.size());
    for (size_t i = 0; i < built.clips.size(); ++i) {
        const auto &a = built.clips[i], &b = loaded.clips[i];
        SCOPED_TRACE("clip " + a.name);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(Bits(a.length), Bits(b.length));
        EXPECT_EQ(a.loop, b.loop);
        ASSERT_EQ(a.events.size(), b.events.size());
        for (size_t e = 0; e < a.events.size(); ++e) {
            SCOPED_TRACE("event " + std::to_string(e));
            EXPECT_EQ(Bits(a.events[e].time), Bits(b.events[e].time));
            EXPECT_EQ(a.events[e].function, b.events[e].function);
            // The argument is a variant, so both sides must hold the same alternative before
            // std::get<float> below, which throws if the loaded one holds another type.
            ASSERT_EQ(a.events[e].arg.index(), b.events[e].arg.index());
            if (auto* f = std::get_if<float>(&a.events[e].arg)) EXPECT_EQ(Bits(*f), Bits(std::get<float>(b.events[e].arg)));
            else EXPECT_EQ(a.events[e].arg, b.events[e].arg);
        }
        // Looks the name up in each machine as well, so that name lookup gives the same index on
        // both sides, not just the same list.
        EXPECT_EQ(built.FindClip(a.name), loaded.FindClip(a.name));
    }
    ASSERT_EQ(built.layers.size(), loaded.layers.size());
    for (size_t l = 0; l < built.layers.size(); ++l) {
        const auto &A = built.layers[l], &B = loaded.layers[l];
        EXPECT_EQ(A.name, B.name);
        EXPECT_EQ(A.defaultState, B.defaultState);
        EXPECT_EQ(A.defaultIndex, B.defaultIndex);
        ASSERT_EQ(A.states.size(), B.states.size());
        for (size_t s = 0; s < A.states.size(); ++s) {
            const auto &a = A.states[s], &b = B.states[s];
            SCOPED_TRACE("state " + a.name);
            EXPECT_EQ(a.name, b.name);
            EXPECT_EQ(a.clip, b.clip);
            EXPECT_EQ(Bits(a.speed), Bits(b.speed));
            EXPECT_EQ(a.loop, b.loop);
            EXPECT_EQ(a.clipIndex, b.clipIndex);
            EXPECT_EQ(built.FindState(static_cast<int>(l), a.name), loaded.FindState(static_cast<int>(l), b.name));
            ASSERT_EQ(a.behaviours.size(), b.behaviours.size());
            for (size_t k = 0; k < a.behaviours.size(); ++k) {
                const auto &x = a.behaviours[k], &y = b.behaviours[k];
                SCOPED_TRACE("behaviour " + x.type);
                EXPECT_EQ(x.type, y.type);
                // The loaded behaviour carries no factory, only a type name, so that name has to
                // be known to the behaviour registry.
                EXPECT_FALSE(y.factory);
                EXPECT_TRUE(ql::StateMachineBehaviour::IsRegistered(y.type));
                // Weapon swings are checked on their own and then skipped by the continue: the
                // built side has 0 params and the loaded side 3, so the general comparison below
                // would fail on the sizes.
                if (x.type == "MonsterWeaponSwing") {
                    // Only the monster machines are compared with a kind. A swing in a machine
                    // passed without one stops here, before the pointer is used.
                    ASSERT_NE(kind, nullptr);
                    EXPECT_TRUE(x.params.values().empty());
                    // Drops the four characters of "atk_" and reads the rest as the weapon's rank:
                    // "atk_2" gives 2, and the expected weapon is then "Weapon2".
                    const int rank = std::stoi(a.name.substr(4));
                    const MonsterWeaponDef* w = nullptr;
                    for (const auto& d : kind->weapons)
                        if (d.rank == rank) w = &d;
                    ASSERT_NE(w, nullptr);
                    // Exactly weapon, open and close; the count catches an extra param that the
                    // three named checks below would pass over.
                    EXPECT_EQ(y.params.values().size(), 3u);
                    EXPECT_EQ(y.params.GetString("weapon"), "Weapon" + std::to_string(rank));
                    EXPECT_EQ(Bits(y.params.GetFloat("open")), Bits(w->open));
                    EXPECT_EQ(Bits(y.params.GetFloat("close")), Bits(w->close));
                    continue;
                }
                // Same names, same kinds of value, same values (the order is the file's).
                ASSERT_EQ(x.params.values().size(), y.params.values().size());
                // Looks each built param up by name in the loaded list. With equal sizes and no
                // repeated names, finding every built one also means the loaded list has nothing
                // extra.
                for (const auto& [name, v] : x.params.values()) {
                    SCOPED_TRACE("param " + name);
                    const auto* w = [&]() -> const ql::StateBehaviourParams::Value* {
                        for (const auto& [n, u] : y.params.values())
                            if (n == name) return &u;
                        return nullptr;
                    }();
                    ASSERT_NE(w, nullptr);
                    // The same alternative on both sides is required before std::get<float> reads
                    // the loaded value; floats then go by bits and the other types by ==.
                    ASSERT_EQ(v.index(), w->index());
                    if (auto* f = std::get_if<float>(&v)) EXPECT_EQ(Bits(*f), Bits(std::get<float>(*w)));
                    else EXPECT_EQ(v, *w);
                }
            }
            ASSERT_EQ(a.transitions.size(), b.transitions.size());
            // Transitions pair up by position, so the same set in another order does not pass.
            for (size_t t = 0; t < a.transitions.size(); ++t) {
                SCOPED_TRACE("transition " + std::to_string(t));
                Same(a.transitions[t], b.transitions[t]);
            }
        }
        ASSERT_EQ(A.anyState.size(), B.anyState.size());
        for (size_t t = 0; t < A.anyState.size(); ++t) {
            SCOPED_TRACE("any-state transition " + std::to_string(t));
            Same(A.anyState[t], B.anyState[t]);
        }
    }
}

// Loads a controller by a path relative to the resources directory. On failure it records the
// loader's message and still returns the null pointer, because EXPECT does not stop; callers
// therefore ASSERT the result before they dereference it.
std::shared_ptr<ql::AnimatorController> Load(const std::string& path) {
    std::string error;
    auto c = ql::AnimatorControllerLoader::LoadFile(ql::Paths::ResourcesDirectory() / path, &error);
    EXPECT_TRUE(c) << error;
    return c;
}

// Takes each machine from its content class and from its JSON file and hands the pair to Same().
// Content is registered first, since Same() also asks whether the behaviour types are registered.
TEST(StateMachineEquality, EveryLoadedMachineIsTheBuiltOne) {
    RegisterContent();
    int machines = 0;
    // Hero ids start at 1 and include kCount.
    for (int id = 1; id <= HeroKinds::kCount; ++id) {
        const HeroKind k = HeroKinds::FromId(id);
        SCOPED_TRACE(HeroKinds::PuppetName(k));
        auto loaded = Load("anim/heroes/" + HeroKinds::PuppetName(k) + ".json");
        ASSERT_TRUE(loaded);
        Same(*HeroStateMachine::For(k), *loaded);
        ++machines;
    }
    for (const MonsterKind& k : MonsterKinds()) {
        SCOPED_TRACE(k.puppet);
        auto loaded = Load("anim/monsters/" + k.puppet + ".json");
        ASSERT_TRUE(loaded);
        // Passing the kind lets Same() check the file's swing params against this monster's own
        // weapon list.
        Same(*MonsterStateMachine::For(k), *loaded, &k);
        ++machines;
    }
    auto label = Load("anim/monsters/DamageLabel.json");
    ASSERT_TRUE(label);
    Same(*MonsterStateMachine::DamageLabel(), *label);
    auto pop = Load("anim/hud/TextPop.json");
    ASSERT_TRUE(pop);
    Same(*HudTextPop::Machine(), *pop);
    // The count rises once per hero and once per monster kind; the damage label and the text pop
    // are compared too but not counted.
    EXPECT_EQ(machines, HeroKinds::kCount + static_cast<int>(MonsterKinds().size()));
}

}  // namespace
