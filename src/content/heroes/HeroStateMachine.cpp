#include "content/heroes/HeroStateMachine.h"

#include <array>
#include <string>
#include <vector>

#include "content/heroes/HeroClips.h"
#include "content/heroes/SkipShowWhenRespawned.h"
#include "hero/StateAnimationBehavior.h"
#include "hero/StateAnimationScript.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Log.h"

namespace HeroStateMachine {
namespace {
using namespace HeroClips;
using ql::AnimatorParameterType;
using ql::ConditionMode;
using ql::OperationArg;

struct Cond {
    const char* parameter;
    ConditionMode mode;
    float threshold = 0.f;
};
Cond Is(const char* p) { return {p, ConditionMode::If}; }
Cond Not(const char* p) { return {p, ConditionMode::IfNot}; }
Cond Above(const char* p, float v) { return {p, ConditionMode::Greater, v}; }
Cond Below(const char* p, float v) { return {p, ConditionMode::Less, v}; }

class Builder {
public:
    ql::AnimatorController c;

    Builder() {
        // The states start their puppet clips themselves (StateAnimationBehavior /
        // StateAnimationScript), so the machine does not drive the puppet; its clips carry their
        // lengths instead (State()), which the exit-time transitions and clip events time by.
        for (auto [name, type, def] : {std::tuple{"start", AnimatorParameterType::Bool, 1.f}, {"die", AnimatorParameterType::Bool, 0.f},
                                       {"gethit", AnimatorParameterType::Bool, 0.f}, {"inbag", AnimatorParameterType::Bool, 1.f},
                                       {"jump", AnimatorParameterType::Bool, 0.f}, {"speed", AnimatorParameterType::Int, 0.f},
                                       {"attack", AnimatorParameterType::Int, 0.f}, {"jumpcount", AnimatorParameterType::Int, 0.f},
                                       {"transition", AnimatorParameterType::Trigger, 0.f}})
            c.parameters.push_back({name, type, def});
        c.layers.emplace_back();
    }

    // A state playing the puppet clip of its own name, `length` seconds long (the clip's
    // length in HeroClips, which the puppet animation is built with too). It starts the clip
    // through StateAnimationBehavior (one-shot clips ask for "transition" from 70 % on), or
    // through StateAnimationScript (from the setup pose) when `fromSetupPose`.
    ql::AnimatorStateDef& State(const std::string& name, bool loop, float length, bool fromSetupPose = false) {
        auto& s = c.layers[0].states.emplace_back();
        s.name = name;
        s.loop = loop ? 1 : 0;
        auto& clip = c.clips.emplace_back();
        clip.name = name;
        clip.length = length;
        clip.loop = loop;
        ql::StateBehaviourDef b;
        if (fromSetupPose) {
            b.type = "StateAnimationScript";
            b.params.Set("animationName", name);
            b.params.Set("IsLoop", loop);
            b.factory = StateAnimationScript::FromParams;
        } else {
            b.type = "StateAnimationBehavior";
            b.params.Set("animationClip", name);
            b.params.Set("layer", 0);
            b.params.Set("loop", loop);
            b.factory = StateAnimationBehavior::FromParams;
        }
        s.behaviours.push_back(std::move(b));
        return s;
    }
    ql::AnimatorStateDef& Find(const std::string& name) {
        for (auto& s : c.layers[0].states)
            if (s.name == name) return s;
        ql::Log::Error("hero state machine: no state " + name);
        return c.layers[0].states.front();
    }
    // A transition on conditions alone.
    void When(const std::string& from, const std::string& to, std::initializer_list<Cond> conds) {
        Add(Find(from), to, conds, false, 1.f);
    }
    // A transition at the end of the state's clip (or at `exitTime` of it) when `conds` hold.
    void AtEnd(const std::string& from, const std::string& to, std::initializer_list<Cond> conds = {}, float exitTime = 1.f) {
        Add(Find(from), to, conds, true, exitTime);
    }
    // Adds calls to a state's clip (made with its length by State()).
    void Events(const std::string& clip, std::vector<ql::AnimationEventDef> events) {
        for (auto& def : c.clips)
            if (def.name == clip) {
                def.events.insert(def.events.end(), events.begin(), events.end());
                return;
            }
        auto& def = c.clips.emplace_back();
        def.name = clip;
        def.events = std::move(events);
    }

private:
    static void Add(ql::AnimatorStateDef& s, const std::string& to, std::initializer_list<Cond> conds, bool exit, float exitTime) {
        auto& t = s.transitions.emplace_back();
        t.to = to;
        t.hasExitTime = exit;
        t.exitTime = exitTime;
        for (const Cond& k : conds) t.conditions.push_back({k.parameter, k.mode, k.threshold});
    }
};

ql::AnimationEventDef Call(float time, const char* fn, OperationArg arg = {}) { return {time, fn, std::move(arg)}; }

// The circular hit area of a melee blow: "show x y radius" while open, "0" to close.
std::string Area(float x, float y, float r) { return "1 " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(r); }

const std::array<const char*, 4> kGround{"McAtkGroundStepa", "McAtkGroundStepB", "McAtkGroundStepC", "McAtkGroundStepd"};
const std::array<const char*, 4> kAir{"McJumpATKStepA", "McJumpATKStepB", "McJumpATKStepC", "McJumpATKStepD"};

void Shape(Builder& m, HeroKind kind) {
    const bool show = HeroKinds::HasEntranceShow(kind);
    const bool gun = kind == HeroKind::Gun;
    const std::string fourth = gun ? "JumpAttack4" : kGround[3];

    const std::string entrance = show ? "Show" : "Appear";
    auto& entranceState = m.State(entrance, false, show ? kShow : kAppear);
    if (show) {
        ql::StateBehaviourDef skip;
        skip.type = "SkipShowWhenRespawned";
        skip.factory = [](const ql::StateBehaviourParams&) { return std::make_unique<SkipShowWhenRespawned>(); };
        entranceState.behaviours.push_back(std::move(skip));
    }
    m.c.layers[0].defaultState = entrance;
    m.State("Idle", true, kIdle);
    m.State("Run", true, kRun);
    m.State("Jump", false, kJump);
    m.State("JumpI", true, kJumpI);
    for (int i = 0; i < 3; ++i) m.State(kGround[i], false, kStep);
    m.State(fourth, false, gun ? kJumpAttack4 : kStepHeavy);
    m.State("McAtkgroundPre2Idle", false, kPre2Idle);
    for (const char* s : kAir) m.State(s, false, kAirStep);
    m.State("McJumpATKEnd", true, kAirEnd);
    m.State("McJumpATKToGround", false, kAirLand);
    // A flinch and the fall start from the standing pose, whatever move they cut short.
    m.State("GetHit", false, kGetHit, true);
    m.State("Die", false, kDie, true);

    auto& any = m.c.layers[0].anyState.emplace_back();
    any.to = "Die";
    any.conditions.push_back({"die", ConditionMode::If, 0.f});

    m.AtEnd(entrance, "Idle");

    // On the ground: leave the ground first, then attack, then move; a hit makes a standing hero
    // flinch (a running one keeps running, slowed or pushed).
    m.When("Idle", "Jump", {Is("jump")});
    m.When("Idle", kGround[0], {Above("attack", 0)});
    m.When("Idle", "Run", {Above("speed", 0)});
    m.When("Idle", "GetHit", {Is("gethit")});
    m.When("Run", "Jump", {Is("jump")});
    m.When("Run", kGround[0], {Above("attack", 0)});
    m.When("Run", "Idle", {Below("speed", 1)});

    // In the air.
    m.When("Jump", kAir[0], {Above("attack", 0)});
    m.When("Jump", "Idle", {Not("jump")});
    m.AtEnd("Jump", "JumpI");
    m.When("JumpI", kAir[0], {Above("attack", 0)});
    m.When("JumpI", "Idle", {Not("jump")});

    // Ground combo: each step hands over at its end when the counter has run past it.
    const std::array<std::string, 4> ground{kGround[0], kGround[1], kGround[2], fourth};
    for (int i = 0; i < 4; ++i) {
        if (!(gun && i == 3)) m.When(ground[i], "JumpI", {Is("jump")});
        if (i < 3) m.AtEnd(ground[i], ground[i + 1], {Above("attack", static_cast<float>(i + 1))});
        m.AtEnd(ground[i], gun && i == 3 ? "JumpI" : "McAtkgroundPre2Idle");
    }
    m.When("McAtkgroundPre2Idle", kGround[0], {Above("attack", 0)});
    m.When("McAtkgroundPre2Idle", "Jump", {Is("jump")});
    m.When("McAtkgroundPre2Idle", "Run", {Above("speed", 0)});
    // The recovery and the landing hand back to "Idle" once their clip asks for it (70 % in,
    // after their calls): the tail of the settle is not worth a dead moment.
    m.When("McAtkgroundPre2Idle", "Idle", {Is("transition")});

    // Air combo: landing cuts it short; otherwise it ends in the slam.
    for (int i = 0; i < 4; ++i) {
        m.When(kAir[i], "McJumpATKToGround", {Not("jump")});
        if (i < 3) m.AtEnd(kAir[i], kAir[i + 1], {Above("attack", static_cast<float>(i + 1))});
        m.AtEnd(kAir[i], "McJumpATKEnd");
    }
    m.When("McJumpATKEnd", "McJumpATKToGround", {Not("jump")});
    m.When("McJumpATKToGround", "Idle", {Is("transition")});

    m.When("GetHit", "Die", {Is("die")});
    m.AtEnd("GetHit", "Idle");
}

void Calls(Builder& m, HeroKind kind) {
    const bool melee = kind == HeroKind::Sword || kind == HeroKind::Shield;
    // Where a blow of this kind reaches: centre ahead of the body, radius.
    const float reachX = kind == HeroKind::Shield ? 0.6f : 0.75f, reachY = 0.95f, radius = kind == HeroKind::Shield ? 0.8f : 0.9f;

    m.Events("Run", {Call(kFootfall1, "StartEffect"), Call(kFootfall2, "StartEffect")});
    m.Events("McAtkgroundPre2Idle", {Call(0.f, "GetAttack2Zero")});
    m.Events("McJumpATKEnd", {Call(0.f, "JumpDown")});
    m.Events("McJumpATKToGround", {Call(0.f, "GetAttack2Zero"), Call(0.f, "ShakingEnable2"), Call(0.12f, "ShakingDisable2"),
                                   Call(0.02f, "StartEffect")});
    if (HeroKinds::HasEntranceShow(kind))
        m.Events("Show", {Call(kShow - 0.02f, kind == HeroKind::Bow ? "MoveHeroCungAfterShow" : "MoveHeroSungAfterShow")});
    else
        m.Events("Appear", {Call(0.02f, "StartEffect")});

    if (melee) {
        const std::string open = Area(reachX, reachY, radius), ring = Area(0.15f, 0.95f, radius * 1.3f);
        const std::string heavy = Area(reachX + 0.25f, 0.6f, radius * 1.35f);
        m.Events(kGround[0], {Call(kHitAt - 0.02f, "SetPropertiesCircleCollider2D", open),
                              Call(kHitAt + kHitOpen, "SetPropertiesCircleCollider2D", std::string("0"))});
        m.Events(kGround[1], {Call(kHitAt - 0.02f, "SetPropertiesCircleCollider2D", open),
                              Call(kHitAt + kHitOpen, "SetPropertiesCircleCollider2D", std::string("0"))});
        m.Events(kGround[2], {Call(0.08f, "SetPropertiesCircleCollider2D", ring), Call(0.15f, "SetPropertiesCircleCollider2D", std::string("0")),
                              Call(0.22f, "SetPropertiesCircleCollider2D", ring), Call(0.3f, "SetPropertiesCircleCollider2D", std::string("0"))});
        m.Events(kGround[3], {Call(0.f, "DameUp", 5), Call(kHeavyHitAt - 0.02f, "SetPropertiesCircleCollider2D", heavy),
                              Call(kHeavyHitAt, "ShakingEnable"), Call(kHeavyHitAt, "ShakingEnable2"), Call(kHeavyHitAt, "StartEffect"),
                              Call(kHeavyHitAt + 0.12f, "SetPropertiesCircleCollider2D", std::string("0")),
                              Call(kHeavyHitAt + 0.15f, "ShakingDisable"), Call(kHeavyHitAt + 0.15f, "ShakingDisable2"),
                              Call(kStepHeavy - 0.01f, "DameDown", 5)});
        for (int i = 0; i < 4; ++i)
            m.Events(kAir[i], {Call(kAirHitAt - 0.02f, "SetPropertiesCircleCollider2D", i == 3 ? ring : open),
                               Call(kAirHitAt + kHitOpen, "SetPropertiesCircleCollider2D", std::string("0"))});
        return;
    }
    switch (kind) {
        case HeroKind::Gun:
            m.Events(kGround[0], {Call(kHitAt, "ActionBanVienDan", 1)});
            m.Events(kGround[1], {Call(kHitAt, "ActionBanVienDan", 2)});
            m.Events(kGround[2], {Call(kHitAt, "ActionBanVienDan", 3), Call(kHitAt, "ShakingEnable2"), Call(kHitAt + 0.1f, "ShakingDisable2")});
            m.Events("JumpAttack4", {Call(0.f, "jumpButtonSungAttack4"), Call(0.16f, "ActionBanVienDan", 41), Call(0.3f, "ActionBanVienDan", 42),
                                     Call(kJumpAttack4 - 0.02f, "GetAttack2Zero")});
            for (const char* s : kAir) m.Events(s, {Call(kAirHitAt, "ActionBanVienDan", 1)});
            break;
        case HeroKind::Magic:
            m.Events(kGround[0], {Call(kHitAt, "ActionHeroPhep", 1)});
            m.Events(kGround[1], {Call(kHitAt, "ActionHeroPhep", 1)});
            m.Events(kGround[2], {Call(kHitAt, "ShowVongBayAttack3"), Call(kHitAt, "ShakingEnable2"), Call(kHitAt + 0.12f, "ShakingDisable2")});
            m.Events(kGround[3], {Call(0.12f, "ShakingEnable"), Call(0.46f, "ShakingDisable")});
            break;
        default:  // the bow hero shoots from its puppet's events alone
            m.Events(kGround[3], {Call(kHitAt, "ShakingEnable2"), Call(kHitAt + 0.12f, "ShakingDisable2")});
            break;
    }
}

// The hero's sound operations, played by name (nothing happens while no sound player is on
// the hero).
void Sounds(Builder& m, HeroKind kind) {
    const char* ground[4] = {"PlayATKGroundStepA", "PlayATKGroundStepB", "PlayATKGroundStepC", "PlayATKGroundStepD"};
    const char* air[4] = {"PlayATKAirStepA", "PlayATKAirStepB", "PlayATKAirStepC", "PlayATKAirStepD"};
    for (int i = 0; i < 4; ++i) {
        const bool heavy = i == 3 && kind != HeroKind::Gun;
        m.Events(i == 3 && kind == HeroKind::Gun ? "JumpAttack4" : kGround[i], {Call(heavy ? kHeavyHitAt - 0.04f : kHitAt - 0.04f, ground[i])});
        m.Events(kAir[i], {Call(kAirHitAt - 0.04f, air[i])});
    }
    m.Events("Jump", {Call(0.f, "PlayDJump")});
    m.Events("Run", {Call(kFootfall1, "PlayDRun")});
    m.Events("GetHit", {Call(0.f, "PlayDGetHit")});
    m.Events("Die", {Call(0.f, "PlayDDeath")});
    m.Events(HeroKinds::HasEntranceShow(kind) ? "Show" : "Appear", {Call(0.f, "PlayDStart")});
}

std::shared_ptr<const ql::AnimatorController> Build(HeroKind kind) {
    Builder m;
    m.c.source = "hero state machine " + HeroKinds::PuppetName(kind);
    Shape(m, kind);
    Calls(m, kind);
    Sounds(m, kind);
    const std::string error = m.c.Validate();
    if (!error.empty()) {
        ql::Log::Error(m.c.source + ": " + error);
        return nullptr;
    }
    return std::make_shared<const ql::AnimatorController>(std::move(m.c));
}
}  // namespace

std::shared_ptr<const ql::AnimatorController> For(HeroKind kind) {
    static std::array<std::shared_ptr<const ql::AnimatorController>, HeroKinds::kCount> built;
    const int i = HeroKinds::Id(kind) - 1;
    if (i < 0 || i >= HeroKinds::kCount) return nullptr;
    if (!built[static_cast<size_t>(i)]) built[static_cast<size_t>(i)] = Build(kind);
    return built[static_cast<size_t>(i)];
}

}  // namespace HeroStateMachine
