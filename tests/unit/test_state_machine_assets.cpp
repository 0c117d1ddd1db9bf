// The heroes' and monsters' state machines are data (assets/anim); their puppets are built in
// code. These checks keep the two in step: names the machines play must be animations of the
// puppet, clip lengths and event times must fit the puppet's animations, and the monsters' weapon
// swings must name the weapon areas their templates build.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "EngineFixture.h"
#include "content/ContentRegistry.h"
#include "content/heroes/HeroKinds.h"
#include "content/heroes/HeroStateMachine.h"
#include "content/monsters/MonsterKinds.h"
#include "content/monsters/MonsterStateMachine.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/PuppetData.h"
#include "platform/anim/PuppetLibrary.h"

namespace {

class StateMachineAssets : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterContent();
    }
};

float PuppetLength(const ql::PuppetData& puppet, const std::string& clip) {
    const ql::PuppetAnimation* a = puppet.FindAnimation(clip);
    return a ? a->duration : -1.f;
}

// A hero's states start their own puppet clips, and the machine times its exit-time transitions
// and clip calls by its own clips' lengths: each must be the length of the puppet's animation.
TEST_F(StateMachineAssets, HeroClipsHaveTheLengthsOfTheirPuppetAnimations) {
    for (int id = 1; id <= HeroKinds::kCount; ++id) {
        const HeroKind kind = HeroKinds::FromId(id);
        SCOPED_TRACE(HeroStateMachine::Path(kind));
        auto machine = HeroStateMachine::For(kind);
        ASSERT_NE(machine, nullptr);
        ASSERT_TRUE(machine->valid());
        EXPECT_EQ(HeroStateMachine::For(kind), machine) << "loaded once and shared";
        auto puppet = ql::PuppetLibrary::Get(HeroKinds::PuppetName(kind));
        ASSERT_NE(puppet, nullptr);
        for (const ql::AnimationClipDef& clip : machine->clips) {
            SCOPED_TRACE(clip.name);
            const float length = PuppetLength(*puppet, clip.name);
            ASSERT_GE(length, 0.f) << "the puppet has no animation of this name";
            EXPECT_EQ(clip.length, length);
        }
    }
}

// The skill sets a hero wears while a skill runs: their clips are the puppet's animations too, and
// each ends the skill with its last call, before its clip is over.
TEST_F(StateMachineAssets, SkillSetsPlayThePuppetsSkillAnimationsAndEndTheSkill) {
    for (int id = 1; id <= HeroKinds::kCount; ++id) {
        const HeroKind kind = HeroKinds::FromId(id);
        auto puppet = ql::PuppetLibrary::Get(HeroKinds::PuppetName(kind));
        ASSERT_NE(puppet, nullptr);
        for (int slot = 0; slot < 3; ++slot) {
            const std::string path = HeroStateMachine::SkillPath(kind, slot);
            SCOPED_TRACE(HeroKinds::PuppetName(kind) + " slot " + std::to_string(slot));
            if (kind == HeroKind::Shield && slot < 2) {
                EXPECT_TRUE(path.empty()) << "the whirlwind and the red shield run by themselves";
                continue;
            }
            auto machine = HeroStateMachine::SkillSet(kind, slot);
            ASSERT_NE(machine, nullptr) << path;
            ASSERT_TRUE(machine->valid());
            const ql::AnimationClipDef* skillClip = nullptr;
            for (const ql::AnimationClipDef& clip : machine->clips) {
                SCOPED_TRACE(clip.name);
                const float length = PuppetLength(*puppet, clip.name);
                ASSERT_GE(length, 0.f) << "the puppet has no animation of this name";
                EXPECT_EQ(clip.length, length);
                if (clip.name != "Die") skillClip = &clip;
            }
            ASSERT_NE(skillClip, nullptr);
            ASSERT_FALSE(skillClip->events.empty());
            const ql::AnimationEventDef& last = skillClip->events.back();
            EXPECT_EQ(last.function, "SetEffectToDefault1");
            EXPECT_LT(last.time, skillClip->length);
            const auto& layer = machine->layers[0];
            EXPECT_EQ(layer.states[static_cast<size_t>(layer.defaultIndex)].clipName(), skillClip->name);
            if (slot == 2) {
                EXPECT_EQ(layer.defaultState, "Run") << "the stick steers the dash";
            }
        }
    }
}

// A monster's machine drives its puppet by clip name; the clips it lists carry only events, timed
// in seconds of the puppet's animation. The heavy strikes' calls sit where the weapon opens.
TEST_F(StateMachineAssets, MonsterMachinesPlayTheirPuppetsAnimationsAndSwingTheirWeapons) {
    for (const MonsterKind& kind : MonsterKinds()) {
        SCOPED_TRACE(MonsterStateMachine::Path(kind));
        auto machine = MonsterStateMachine::For(kind);
        ASSERT_NE(machine, nullptr);
        ASSERT_TRUE(machine->valid());
        EXPECT_EQ(MonsterStateMachine::For(kind), machine) << "loaded once and shared";
        EXPECT_TRUE(machine->drivesPuppet);
        auto puppet = ql::PuppetLibrary::Get(kind.puppet);
        ASSERT_NE(puppet, nullptr);
        const ql::AnimatorLayerDef& layer = machine->layers.at(0);

        for (const ql::AnimatorStateDef& s : layer.states)
            EXPECT_GE(PuppetLength(*puppet, s.clipName()), 0.f) << "state " << s.name << " plays a clip the puppet lacks";
        // Every attack the puppet can show, and its timed blast, has its state.
        for (const ql::PuppetAnimation& a : puppet->animations) {
            if (a.name.rfind("Attack", 0) == 0 && a.name.size() == 7) {
                EXPECT_GE(machine->FindState(0, "atk_" + a.name.substr(6)), 0) << "no state plays " << a.name;
            }
        }
        EXPECT_EQ(machine->FindState(0, "prepare_to_explode") >= 0, puppet->FindAnimation("prepare_to_explode") != nullptr);

        for (const ql::AnimationClipDef& clip : machine->clips) {
            SCOPED_TRACE(clip.name);
            const float length = PuppetLength(*puppet, clip.name);
            ASSERT_GE(length, 0.f) << "the puppet has no animation of this name";
            EXPECT_EQ(clip.length, 0.f) << "a driven clip takes the puppet's length";
            for (const ql::AnimationEventDef& e : clip.events) EXPECT_LE(e.time, length) << e.function;
        }

        std::set<std::string> built, swung;
        for (const MonsterWeaponDef& w : kind.weapons) built.insert("Weapon" + std::to_string(w.rank));
        for (const ql::AnimatorStateDef& s : layer.states)
            for (const ql::StateBehaviourDef& b : s.behaviours) {
                if (b.type != "MonsterWeaponSwing") continue;
                SCOPED_TRACE(s.name);
                const std::string weapon = b.params.GetString("weapon");
                EXPECT_TRUE(swung.insert(weapon).second) << weapon << " swung by two states";
                ASSERT_EQ(s.name.rfind("atk_", 0), 0u);
                EXPECT_EQ(weapon, "Weapon" + s.name.substr(4));
                const float open = b.params.GetFloat("open"), close = b.params.GetFloat("close");
                EXPECT_TRUE(0.f <= open && open < close && close <= 1.f) << open << " to " << close;
                const int c = machine->FindClip(s.clipName());
                if (c < 0) continue;
                const float at = PuppetLength(*puppet, s.clipName()) * open;
                for (const ql::AnimationEventDef& e : machine->clips[static_cast<size_t>(c)].events) {
                    if (e.function == "ShakingEnable" || e.function == "ShowDustOnAttack") {
                        EXPECT_EQ(e.time, at) << e.function;
                    }
                }
            }
        EXPECT_EQ(swung, built) << "each weapon area the template builds is swung by its attack";
    }
}

}  // namespace
