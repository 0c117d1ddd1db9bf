/*
 * Builds a hero's bone tree and writes poses onto it as animation keys. Skeleton names the bones
 * and Key addresses them by the same strings, so a renamed bone has to change in both. Clip opens
 * an animation and passes each timed pose to Key.
 */
#include "content/heroes/HeroRig.h"

#include "platform/anim/PuppetBuilder.h"

namespace HeroRig {

void Skeleton(ql::PuppetBuilder& b, float stance, float weaponSetupTurn, float reach) {
    // Stance widens the hips and shoulders without changing limb lengths: at 2 the legs sit at
    // -0.14 and 0.14.
    const float hipHalf = 0.07f * stance;
    b.Bone("root");
    b.Bone("hip", "root", {0.f, kHipHeight});
    b.Bone("torso", "hip", {0.f, 0.04f});
    b.Bone("head", "torso", {0.03f, kNeckY});
    b.Bone("legB_up", "hip", {-hipHalf, 0.f});
    b.Bone("legB_lo", "legB_up", {0.f, -kThigh});
    b.Bone("footB", "legB_lo", {0.f, -kShin});
    b.Bone("legF_up", "hip", {hipHalf, 0.f});
    b.Bone("legF_lo", "legF_up", {0.f, -kThigh});
    b.Bone("footF", "legF_lo", {0.f, -kShin});
    b.Bone("armB_up", "torso", {-0.05f * stance, kShoulderY});
    b.Bone("armB_lo", "armB_up", {0.f, -kUpperArm});
    b.Bone("handB", "armB_lo", {0.f, -kForearm});
    b.Bone("offhand", "handB");
    b.Bone("armF_up", "torso", {0.06f * stance, kShoulderY});
    b.Bone("armF_lo", "armF_up", {0.f, -kUpperArm});
    b.Bone("handF", "armF_lo", {0.f, -kForearm});
    b.Bone("weapon", "handF", {}, weaponSetupTurn);
    b.Bone("fx", "weapon", {0.f, reach});
}

// Writes every field listed here at each time, even those left at their default, so no bone keeps
// the turn of an earlier key. The fx bone gets no key of its own and follows the weapon.
void Key(ql::PuppetBuilder& b, float t, const HeroPose& p, ql::PuppetCurve c) {
    b.Translate("root", t, p.root, c).Rotate("root", t, p.rootTurn, c);
    b.Translate("hip", t, p.hip, c);
    b.Rotate("torso", t, p.torso, c).Rotate("head", t, p.head, c);
    b.Rotate("armF_up", t, p.armFUp, c).Rotate("armF_lo", t, p.armFLo, c).Rotate("handF", t, p.handF, c);
    b.Rotate("armB_up", t, p.armBUp, c).Rotate("armB_lo", t, p.armBLo, c).Rotate("handB", t, p.handB, c);
    b.Rotate("legF_up", t, p.legFUp, c).Rotate("legF_lo", t, p.legFLo, c).Rotate("footF", t, p.footF, c);
    b.Rotate("legB_up", t, p.legBUp, c).Rotate("legB_lo", t, p.legBLo, c).Rotate("footB", t, p.footB, c);
    b.Rotate("weapon", t, p.weapon, c).Rotate("offhand", t, p.offhand, c);
}

void Clip(ql::PuppetBuilder& b, const std::string& name, float duration, std::initializer_list<std::pair<float, HeroPose>> keys,
          ql::PuppetCurve curve) {
    b.Animation(name, duration);
    for (const auto& [t, pose] : keys) Key(b, t, pose, curve);
}

}  // namespace HeroRig
