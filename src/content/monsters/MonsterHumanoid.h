#pragma once
#include <functional>
#include <string>

#include "content/monsters/MonsterRig.h"

/// A two-legged monster drawn on the shared rig: the limbs come from `Limbs`, the kind draws its
/// own torso, head, weapon and anything worn behind (cape, quiver, wings). Slots, back to front:
/// shadow, back (behind everything), armB_up, armB_lo, legB_up, legB_lo, torso, head, legF_up,
/// legF_lo, armF_up, armF_lo, weapon.
struct MonsterLimbs {
    unsigned upperArm = 0x6FAE3A, foreArm = 0x6FAE3A, hand = 0x6FAE3A;
    unsigned thigh = 0x5A4030, shin = 0x6FAE3A, boot = 0x3A2A20;
    float armR = 0.07f, legR = 0.08f;
    float bootLength = 0.16f;
    /// Back limbs are drawn a little darker, so the two sides read apart.
    float backShade = -0.18f;
};

struct MonsterHumanoidArt {
    MonsterBuild build;
    MonsterLimbs limbs;
    float shadow = 0.45f;
    /// Each draws into its slot (already made current, on the named bone).
    std::function<void(ql::PuppetBuilder&)> back;    // on "torso", behind the back arm
    std::function<void(ql::PuppetBuilder&)> torso;   // on "torso"
    std::function<void(ql::PuppetBuilder&)> head;    // on "head"
    std::function<void(ql::PuppetBuilder&)> weapon;  // on "weapon"
    std::function<void(ql::PuppetBuilder&)> offhand; // on "handB" (a shield, a second blade)
};

namespace MonsterHumanoid {
/// Adds the skeleton and every slot of `art` to `b`.
void Draw(ql::PuppetBuilder& b, const MonsterHumanoidArt& art);
}  // namespace MonsterHumanoid
