// The heroes' skill animations: "Skill1" and "Skill2" for the kinds whose skills wear their own
// animation set (every kind but the shield bearer, whose whirlwind and red shield run by
// themselves) and the dash "SkillLuot" for all five. The skill sets' state machines time their
// calls (the pushes, the explosion, the shots) to the moments keyed here.
#include <functional>
#include <initializer_list>
#include <utility>

#include "content/heroes/HeroClips.h"
#include "content/heroes/HeroPuppetMoves.h"
#include "content/heroes/HeroRig.h"
#include "platform/anim/PuppetBuilder.h"

namespace HeroPuppetMoves {
namespace {
using namespace HeroClips;
using Edit = std::function<void(HeroPose&)>;

// Works on one animation at a time: Clip opens it on the builder, and Aura, Flash and Trail carry
// no animation name, so they add to whichever clip was opened last. Call them after their own Clip
// and before the next one. It keeps a reference to the builder and must not outlive it.
struct SkillMover {
    ql::PuppetBuilder& b;
    HeroPose base;
    void Clip(const char* name, float duration, std::initializer_list<std::pair<float, Edit>> keys) {
        b.Animation(name, duration);
        for (const auto& [t, e] : keys) {
            // Each key starts from a fresh copy of the base pose, so edits never add up. A field
            // one key sets and the next leaves out goes back to the ready stance: the sword's
            // Skill1 sets legFLo to -30 at 0.1, and at 0.25 it has the base value again.
            HeroPose p = base;
            // A null edit keys the base pose unchanged; every clip here ends on one, which brings
            // the hero back to its ready stance.
            if (e) e(p);
            HeroRig::Key(b, t, p);
        }
    }
    /// The kind's glow around the body from `on` to `off`.
    void Aura(float on, float off) { b.Attach("aura", on, "glow").Attach("aura", off, ""); }
    void Flash(float on, float off) { b.Attach("fxGlow", on, "flash").Attach("fxGlow", off, ""); }
    void Trail(const char* arc, float on, float off) { b.Attach("trail", on, arc).Attach("trail", off, ""); }
};

// Assigns its fields outright, so call it first in an edit and override after: Crouch followed by
// hip.y = -0.3 gives -0.3, not -0.5.
void Crouch(HeroPose& p) { p.hip.y = -0.2f, p.torso = 14, p.legFUp = 45, p.legFLo = -80, p.legBUp = -15, p.legBLo = -60; }
void Tuck(HeroPose& p) { p.legFUp = 65, p.legFLo = -95, p.legBUp = 20, p.legBLo = -85, p.footF = -15; }

// ---- sword: a whirling lunge, and a leap that ends in a ground-splitting slam -----------------

void Sword(SkillMover& m) {
    m.Clip("Skill1", kSwordSkill1,
           {{0.f, [](HeroPose& p) { Crouch(p), p.armFUp = 165, p.armFLo = 15; }},
            {0.1f, [](HeroPose& p) { p.hip.x = 0.2f, p.torso = -26, p.armFUp = -10, p.armFLo = 5, p.legFUp = 50, p.legFLo = -30, p.legBUp = -40; }},
            {0.25f, [](HeroPose& p) { p.hip.x = 0.25f, p.torso = 10, p.armFUp = 200, p.armFLo = 0, p.legFUp = 30, p.legBUp = -30; }},
            {0.4f, [](HeroPose& p) { p.hip.x = 0.22f, p.torso = -22, p.armFUp = -15, p.armFLo = 5, p.legFUp = 45, p.legBUp = -35; }},
            {0.55f, [](HeroPose& p) { p.hip.x = 0.18f, p.torso = 6, p.armFUp = 170, p.armFLo = 10, p.legFUp = 25, p.legBUp = -20; }},
            {kSwordSkill1, nullptr}});
    m.Aura(0.f, 0.66f);
    m.Trail("arcRing", 0.08f, 0.56f);
    m.Flash(0.24f, 0.32f);
    m.Clip("Skill2", kSwordSkill2,
           {{0.f, [](HeroPose& p) { Crouch(p), p.hip.y = -0.3f, p.armFUp = 60; }},
            {0.15f, [](HeroPose& p) { Tuck(p), p.hip.y = 0.55f, p.torso = 16, p.armFUp = 200, p.armFLo = 10, p.head = 8; }},
            {0.35f, [](HeroPose& p) { Tuck(p), p.hip.y = 0.75f, p.torso = 20, p.armFUp = 215, p.armFLo = 5, p.head = 10; }},
            {0.45f, [](HeroPose& p) {
                 // Drops the hip from 0.75 to -0.28 in a tenth of a second, which gives the slam
                 // its weight; the next key holds nearly the same pose until 0.8. Assigning hip as
                 // a whole replaces x and y together.
                 p.hip = {0.15f, -0.28f}, p.torso = -36, p.armFUp = -35, p.armFLo = 5, p.legFUp = 60, p.legFLo = -100, p.legBUp = -25;
             }},
            {0.8f, [](HeroPose& p) { p.hip = {0.14f, -0.24f}, p.torso = -30, p.armFUp = -30, p.legFUp = 55, p.legFLo = -95, p.legBUp = -20; }},
            {kSwordSkill2, nullptr}});
    m.Aura(0.f, 1.f);
    // The trail starts just after the top of the leap (0.35) and the flash just before the landing
    // key (0.45); move them with those keys.
    m.Trail("arcV", 0.36f, 0.56f);
    m.Flash(0.44f, 0.62f);
}

// ---- bow: a leap back with a piercing shot, and a volley loosed at the sky ---------------------

void BowDraw(HeroPose& p, float lift) { p.armFUp = 88 + lift, p.armFLo = 2, p.armBUp = -85 + lift, p.armBLo = 168, p.torso = 4, p.head = -4; }
// The same lift turns both arms, so the aim tilts as one: at 62 the front arm is at 152 and the
// back one at -58. Unlike BowDraw it leaves the head alone, so a key that wants the head tilted
// must set it itself.
void BowLoose(HeroPose& p, float lift) { p.armFUp = 90 + lift, p.armFLo = 0, p.armBUp = -120 + lift, p.armBLo = 120, p.torso = 8; }

void Bow(SkillMover& m) {
    m.Clip("Skill1", kBowSkill1,
           {{0.f, [](HeroPose& p) { Crouch(p), BowDraw(p, -20); }},
            {0.12f, [](HeroPose& p) { Tuck(p), BowDraw(p, -15), p.torso = 18; }},
            {0.28f, [](HeroPose& p) { Tuck(p), BowDraw(p, -10), p.torso = 14; }},
            {0.34f, [](HeroPose& p) { Tuck(p), BowLoose(p, -10), p.torso = 20; }},
            {0.6f, [](HeroPose& p) { Tuck(p), BowLoose(p, -5), p.torso = 10; }},
            {kBowSkill1, nullptr}});
    // The arrow leaves the hand at 0.3, between the last drawn key (0.28) and the loosed one
    // (0.34), at the moment the flash starts.
    m.b.Attach("offhand", 0.f, "arrow").Attach("offhand", 0.3f, "");
    m.Aura(0.f, 0.7f);
    m.Flash(0.3f, 0.38f);
    m.Clip("Skill2", kBowSkill2,
           {{0.f, [](HeroPose& p) { BowDraw(p, 30); }},
            {0.34f, [](HeroPose& p) { BowDraw(p, 62), p.torso = 16, p.head = 14, p.hip.y = -0.05f; }},
            {0.4f, [](HeroPose& p) { BowLoose(p, 62), p.torso = 20, p.head = 16, p.hip.y = -0.05f; }},
            {0.7f, [](HeroPose& p) { BowLoose(p, 50), p.torso = 12, p.head = 10; }},
            {kBowSkill2, nullptr}});
    m.b.Attach("offhand", 0.f, "arrow").Attach("offhand", 0.36f, "");
    m.Aura(0.f, 0.8f);
    m.Flash(0.36f, 0.46f);
}

// ---- gun: seven shots from the hip, and a burst emptied into the sky ---------------------------

void Gun(SkillMover& m) {
    // Returns an edit for one recoil value, captured by copy because the edit runs later, inside
    // Clip, when this call's parameter is gone. With 14 the upper arms turn to 96 and 98, the
    // torso goes from -6 to -0.4 and the hip slides back 0.05.
    auto aim = [](float recoil) {
        return [recoil](HeroPose& p) {
            p.armFUp = 82 + recoil, p.armFLo = 0, p.armBUp = 84 + recoil, p.armBLo = 8, p.weapon = -22, p.torso = -6 + recoil * 0.4f,
            p.hip.x = recoil > 0 ? -0.05f : 0.f, p.legFUp = 25, p.legBUp = -20;
        };
    };
    m.Clip("Skill1", kGunSkill1,
           {{0.f, aim(0)},   {0.1f, aim(14)},  {0.2f, aim(0)},  {0.35f, aim(14)}, {0.45f, aim(0)},  {0.6f, aim(14)},
            {0.7f, aim(0)},  {0.85f, aim(14)}, {0.95f, aim(0)}, {1.1f, aim(14)},  {1.2f, aim(0)},   {1.35f, aim(14)},
            {1.45f, aim(0)}, {1.6f, aim(14)},  {kGunSkill1, nullptr}});
    m.Aura(0.f, 1.6f);
    // Each flash opens on a recoil key above: i = 0 runs from 0.1 to 0.16, i = 6 from 1.6 to 1.66.
    // Retiming the shots means changing both the keys and this spacing.
    for (int i = 0; i < 7; ++i) m.Flash(0.1f + 0.25f * static_cast<float>(i), 0.16f + 0.25f * static_cast<float>(i));
    m.Clip("Skill2", kGunSkill2,
           {{0.f, [](HeroPose& p) { Crouch(p), p.armFUp = 120, p.armBUp = 120, p.weapon = -10; }},
            {0.2f, [](HeroPose& p) { p.armFUp = 165, p.armFLo = 0, p.armBUp = 168, p.armBLo = 5, p.weapon = -15, p.torso = 12, p.head = 14; }},
            {0.3f, [](HeroPose& p) { p.armFUp = 175, p.armFLo = 0, p.armBUp = 176, p.armBLo = 5, p.weapon = -15, p.torso = 16, p.head = 16; }},
            {0.6f, [](HeroPose& p) { p.armFUp = 165, p.armFLo = 5, p.armBUp = 166, p.weapon = -15, p.torso = 12, p.head = 12; }},
            {kGunSkill2, nullptr}});
    m.Aura(0.f, 0.8f);
    m.Flash(0.22f, 0.3f);
    m.Flash(0.34f, 0.42f);
}

// ---- magic: the staff raised to call the frost storm, and both hands calling down the stars ----

void Magic(SkillMover& m) {
    m.Clip("Skill1", kMagicSkill1,
           {{0.f, [](HeroPose& p) { p.armFUp = 60, p.armFLo = 30, p.torso = 6; }},
            {0.24f, [](HeroPose& p) { p.armFUp = 175, p.armFLo = 0, p.weapon = 10, p.torso = 14, p.head = 12, p.hip.y = 0.06f; }},
            {0.5f, [](HeroPose& p) { p.armFUp = 170, p.armFLo = 0, p.weapon = 5, p.torso = 10, p.head = 8, p.hip.y = 0.04f; }},
            {kMagicSkill1, nullptr}});
    m.Aura(0.f, 0.9f);
    m.Flash(0.2f, 0.6f);
    m.Clip("Skill2", kMagicSkill2,
           {{0.f, [](HeroPose& p) { Crouch(p), p.armFUp = 40, p.armBUp = 30; }},
            {0.3f, [](HeroPose& p) { p.armFUp = 180, p.armFLo = 0, p.armBUp = 170, p.armBLo = 0, p.torso = 18, p.head = 16, p.hip.y = 0.08f; }},
            {0.45f, [](HeroPose& p) { p.armFUp = 70, p.armFLo = 0, p.armBUp = 60, p.armBLo = 0, p.torso = -18, p.head = -6, p.hip.y = -0.1f; }},
            {0.8f, [](HeroPose& p) { p.armFUp = 75, p.armFLo = 5, p.armBUp = 60, p.torso = -12, p.hip.y = -0.06f; }},
            {kMagicSkill2, nullptr}});
    m.Aura(0.f, 1.1f);
    // The flash opens just before the arms reach the top at 0.3 and stays through their sweep down
    // at 0.45.
    m.Flash(0.28f, 0.5f);
}

// ---- the dash: every kind leans into a burst of speed -----------------------------------------

void Dash(SkillMover& m, HeroKind kind) {
    const float arms = kind == HeroKind::Shield ? 80.f : -40.f;  // the shield bearer leads with its shield
    // Only the pose is keyed: no key moves the hip or root forward, so the dash's travel is not in
    // this clip. The lean is reached in 0.08 and held to 0.3 before the return.
    m.Clip("SkillLuot", kSkillLuot,
           {{0.f, [](HeroPose& p) { Crouch(p); }},
            {0.08f, [arms](HeroPose& p) {
                 p.torso = -32, p.head = 12, p.armFUp = arms, p.armBUp = -60, p.legFUp = 55, p.legFLo = -40, p.legBUp = -50, p.legBLo = -60;
             }},
            {0.3f, [arms](HeroPose& p) {
                 p.torso = -30, p.head = 12, p.armFUp = arms, p.armBUp = -55, p.legFUp = 40, p.legFLo = -70, p.legBUp = -35, p.legBLo = -40;
             }},
            {kSkillLuot, nullptr}});
    m.Aura(0.02f, 0.4f);
}

}  // namespace

void AnimateSkills(ql::PuppetBuilder& b, HeroKind kind) {
    // Every clip of the kind is built on this one stance, so a change to ReadyPose shows in all of
    // them wherever an edit leaves a field alone.
    SkillMover m{b, ReadyPose(kind)};
    switch (kind) {
        case HeroKind::Sword: Sword(m); break;
        case HeroKind::Bow: Bow(m); break;
        case HeroKind::Gun: Gun(m); break;
        case HeroKind::Magic: Magic(m); break;
        case HeroKind::Shield: break;
    }
    Dash(m, kind);
}

}  // namespace HeroPuppetMoves
