/*
 * Assembles animator controllers in memory: one per monster kind, and one for the damage label.
 * For looks a kind up in its cache by id and otherwise has Make put together parameters, states,
 * transitions, weapon behaviours and clip events, then validates and stores the result. State
 * names are internal to the machine, while clip names such as "Attack1" must match the animations
 * in the kind's puppet. Puppets have to be registered before the first call for their kind,
 * because Make reads clip lengths from them.
 */
#include "content/monsters/MonsterStateMachine.h"

#include <map>
#include <string>

#include "content/monsters/DamageLabelRise.h"
#include "content/monsters/MonsterKinds.h"
#include "content/monsters/MonsterWeaponSwing.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/PuppetData.h"
#include "platform/anim/PuppetLibrary.h"
#include "platform/core/Log.h"

namespace MonsterStateMachine {
namespace {
using ql::AnimatorParameterType;
using ql::ConditionMode;

struct Cond {
    const char* parameter;
    ConditionMode mode;
    float threshold = 0.f;
};

// An exit time of 1 means the end of the clip and counts when `atEnd` is set. With `atEnd` and no
// conditions the move happens as the clip ends; with both, the conditions must hold as well.
ql::AnimatorTransitionDef Transition(const std::string& to, std::initializer_list<Cond> conds, bool atEnd = false) {
    ql::AnimatorTransitionDef t;
    t.to = to;
    t.hasExitTime = atEnd;
    t.exitTime = 1.f;
    for (const Cond& c : conds) t.conditions.push_back({c.parameter, c.mode, c.threshold});
    return t;
}

float Duration(const ql::PuppetData* data, const std::string& clip) {
    const ql::PuppetAnimation* a = data ? data->FindAnimation(clip) : nullptr;
    return a ? a->duration : 1.f;
}

std::shared_ptr<ql::AnimatorController> Make(const MonsterKind& kind) {
    auto c = std::make_shared<ql::AnimatorController>();
    c->source = "monster state machine " + kind.puppet;
    c->drivesPuppet = true;
    // Defaults are floats whatever the type, so 1 stands for true. "isAppeared" starts true, which
    // holds a new monster in "appear" until the controller clears it.
    for (auto [name, type, def] : {std::tuple{"isAppeared", AnimatorParameterType::Bool, 1.f},
                                   {"isPrepareToExplode", AnimatorParameterType::Bool, 0.f},
                                   {"isDead", AnimatorParameterType::Bool, 0.f}, {"gotHit", AnimatorParameterType::Bool, 0.f},
                                   {"isFall", AnimatorParameterType::Bool, 0.f}, {"isAbleToAttack", AnimatorParameterType::Bool, 0.f},
                                   {"velocity", AnimatorParameterType::Float, 0.f}, {"nAttackCounter", AnimatorParameterType::Int, 0.f}})
        c->parameters.push_back({name, type, def});

    const std::shared_ptr<const ql::PuppetData> data = ql::PuppetLibrary::Get(kind.puppet);
    // What makes a kind timed is this extra animation in its puppet, not a field of MonsterKind.
    // CommonClips doesn't add it, so the puppet's own builder has to.
    const bool timed = data && data->FindAnimation("prepare_to_explode");

    ql::AnimatorLayerDef& layer = c->layers.emplace_back();
    layer.defaultState = "appear";
    // The returned reference is for immediate use: a later call may move the states in memory.
    auto state = [&layer](const std::string& name, const std::string& clip, bool loop) -> ql::AnimatorStateDef& {
        ql::AnimatorStateDef& s = layer.states.emplace_back();
        s.name = name;
        s.clip = clip;
        s.loop = loop ? 1 : 0;
        return s;
    };
    // The reactions every standing state leads to; a fall wins over the hit it comes with.
    auto reactions = [](ql::AnimatorStateDef& s) {
        s.transitions.push_back(Transition("fall", {{"isFall", ConditionMode::If}}));
        s.transitions.push_back(Transition("get_hit", {{"gotHit", ConditionMode::If}}));
    };

    // States are looked up by index: adding a state may move the others.
    layer.states.reserve(12);
    state("appear", "Appear", false).transitions.push_back(Transition("idle", {{"isAppeared", ConditionMode::IfNot}}, true));
    state("idle", "Idle", true);
    state("walk", "Walk", true);
    // Indices 1 and 2 are "idle" and "walk" because of the order of the calls above; a state
    // inserted before them would shift both. The reactions go in first so that they come ahead of
    // the velocity and attack transitions.
    reactions(layer.states[1]);
    reactions(layer.states[2]);
    // At exactly 0.05 neither this test nor its opposite holds, so the monster stays in the state
    // it is in.
    layer.states[1].transitions.push_back(Transition("walk", {{"velocity", ConditionMode::Greater, 0.05f}}));
    layer.states[2].transitions.push_back(Transition("idle", {{"velocity", ConditionMode::Less, 0.05f}}));

    // Transitions into the attacks are added before the attack states exist, so the pointers to
    // "idle" and "walk" aren't held while the list grows.
    for (int rank : kind.ranks) {
        const std::string name = "atk_" + std::to_string(rank);
        for (auto* from : {&layer.states[1], &layer.states[2]})
            from->transitions.push_back(Transition(name, {{"isAbleToAttack", ConditionMode::If},
                                                          {"nAttackCounter", ConditionMode::Equals, static_cast<float>(rank)}}));
    }
    for (int rank : kind.ranks) {
        const std::string name = "atk_" + std::to_string(rank);
        const std::string clip = "Attack" + std::to_string(rank);
        auto& s = state(name, clip, false);
        // Lets a hit or a fall cut the swing short; otherwise it runs to its end and returns to
        // "idle".
        reactions(s);
        s.transitions.push_back(Transition("idle", {}, true));
        for (const MonsterWeaponDef& w : kind.weapons) {
            // A rank without a weapon entry still gets its state, but no swing behaviour and no
            // strike events.
            if (w.rank != rank) continue;
            ql::StateBehaviourDef swing;
            swing.type = "MonsterWeaponSwing";
            // Must match the child object that Weapons in MonsterTemplates.cpp creates for the
            // same rank.
            const std::string weapon = "Weapon" + std::to_string(rank);
            const float open = w.open, close = w.close;
            // Captures copies because the controller stays cached long after this loop's `w` is
            // gone. Each call makes a new behaviour object.
            swing.factory = [weapon, open, close](const ql::StateBehaviourParams&) {
                return std::make_unique<MonsterWeaponSwing>(weapon, open, close);
            };
            s.behaviours.push_back(std::move(swing));
            ql::AnimationClipDef& events = c->clips.emplace_back();
            events.name = clip;
            // Turns the opening fraction into seconds: a clip of 0.8 s with `open` at 0.5 fires at
            // 0.4 s.
            const float at = Duration(data.get(), clip) * w.open;
            if (w.shake) events.events.push_back({at, "ShakingEnable", {}});
            if (w.dust) events.events.push_back({at, "ShowDustOnAttack", {}});
        }
    }
    // "get_hit", "fall" and "get_up" have no reactions, so they play to the end unless an
    // any-state transition takes over. "die" has no way out.
    state("get_hit", "Hit", false).transitions.push_back(Transition("idle", {}, true));
    state("fall", "Fall", false).transitions.push_back(Transition("get_up", {}, true));
    state("get_up", "GetUp", false).transitions.push_back(Transition("idle", {}, true));
    state("die", "Die", false);
    if (timed) state("prepare_to_explode", "prepare_to_explode", false);
    if (!kind.walkDust.empty()) {
        ql::AnimationClipDef& events = c->clips.emplace_back();
        events.name = "Walk";
        events.loop = true;
        for (float t : kind.walkDust) events.events.push_back({t, "ShowDustOnMove", {}});
    }

    // The monster's sounds (soundEnemyControll), at the start of their clips.
    auto clipDef = [&c](const std::string& name) -> ql::AnimationClipDef& {
        // Reuses the entry that an attack or the walk dust already made, so that a clip's sound
        // joins its other events. Use the reference at once, since adding another entry may move
        // it.
        for (ql::AnimationClipDef& def : c->clips)
            if (def.name == name) return def;
        ql::AnimationClipDef& def = c->clips.emplace_back();
        def.name = name;
        return def;
    };
    for (int rank : kind.ranks) clipDef("Attack" + std::to_string(rank)).events.push_back({0.f, "PlayAudioAtk1", {}});
    clipDef("Appear").events.push_back({0.f, "PlayAudioStart", {}});
    clipDef("Hit").events.push_back({0.f, "PlayAudioGetHit", {}});
    clipDef("Die").events.push_back({0.f, "PlayAudioDeath", {}});

    if (timed) layer.anyState.push_back(Transition("prepare_to_explode", {{"isPrepareToExplode", ConditionMode::If}}));
    // Tests "isPrepareToExplode" for untimed kinds too, which is why that parameter is declared
    // for them all. A timed monster that is dead and about to explode therefore doesn't switch to
    // "die".
    layer.anyState.push_back(Transition("die", {{"isDead", ConditionMode::If}, {"isPrepareToExplode", ConditionMode::IfNot}}));
    return c;
}
}  // namespace

// A controller that fails validation is logged and not cached, so the next call for that kind
// builds it again and the caller gets null.
std::shared_ptr<const ql::AnimatorController> For(const MonsterKind& kind) {
    static std::map<int, std::shared_ptr<const ql::AnimatorController>> cache;
    auto it = cache.find(kind.id);
    if (it != cache.end()) return it->second;
    std::shared_ptr<ql::AnimatorController> c = Make(kind);
    if (const std::string error = c->Validate(); !error.empty()) {
        ql::Log::Error("monster state machine " + kind.puppet + ": " + error);
        return nullptr;
    }
    return cache.emplace(kind.id, c).first->second;
}

// Built once, on the first call; a failed validation is remembered as null. The machine has no
// parameters or transitions, so "TextEffect" has to be started by name.
std::shared_ptr<const ql::AnimatorController> DamageLabel() {
    static const std::shared_ptr<const ql::AnimatorController> machine = [] {
        auto c = std::make_shared<ql::AnimatorController>();
        c->source = "monster damage label";
        ql::AnimationClipDef& clip = c->clips.emplace_back();
        clip.name = "TextEffect";
        clip.length = 0.8f;
        ql::AnimationClipDef& idle = c->clips.emplace_back();
        idle.name = "Idle";
        idle.length = 1.f;
        idle.loop = true;
        ql::AnimatorLayerDef& layer = c->layers.emplace_back();
        layer.defaultState = "Idle";
        ql::AnimatorStateDef& rest = layer.states.emplace_back();
        rest.name = "Idle";
        ql::AnimatorStateDef& rise = layer.states.emplace_back();
        rise.name = "TextEffect";
        rise.loop = 0;
        ql::StateBehaviourDef b;
        b.type = "DamageLabelRise";
        b.factory = [](const ql::StateBehaviourParams&) { return std::make_unique<DamageLabelRise>(); };
        rise.behaviours.push_back(std::move(b));
        if (const std::string error = c->Validate(); !error.empty()) {
            ql::Log::Error("monster damage label machine: " + error);
            return std::shared_ptr<const ql::AnimatorController>();
        }
        // Spelled out because both returns of the lambda must have the same type.
        return std::shared_ptr<const ql::AnimatorController>(c);
    }();
    return machine;
}

}  // namespace MonsterStateMachine
