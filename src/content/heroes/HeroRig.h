#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/anim/PuppetAnimation.h"
#include "platform/core/Vec2.h"

namespace ql {
class PuppetBuilder;
}

/// One pose of the hero skeleton, as angles added to the setup pose (degrees, counter-clockwise
/// for a hero facing right). Limbs hang down in their setup pose, so a positive angle swings a
/// limb forward and up (90 holds an arm straight out in front); knees bend with negative angles,
/// elbows with positive ones. Torso and head stand up, so a positive angle leans them back.
/// `hip` moves the whole body above the feet; `root` moves and `rootTurn` turns everything about
/// the feet (falls, flips, the entrance run).
struct HeroPose {
    ql::Vec2 root{};
    float rootTurn = 0.f;
    ql::Vec2 hip{};
    float torso = 0.f, head = 0.f;
    float armFUp = 15.f, armFLo = 15.f, handF = 0.f;
    float armBUp = -10.f, armBLo = 10.f, handB = 0.f;
    float legFUp = 6.f, legFLo = -6.f, footF = 0.f;
    float legBUp = -6.f, legBLo = -4.f, footB = 0.f;
    /// Extra turn of the held weapon (and of the off-hand piece) about the hand.
    float weapon = 0.f, offhand = 0.f;
};

/// The shared skeleton of the five heroes and the keying of poses into its animations.
/// Bone names: root, hip, torso, head, armB_up, armB_lo, handB, offhand, legB_up, legB_lo, footB,
/// legF_up, legF_lo, footF, armF_up, armF_lo, handF, weapon, fx (a free bone at the weapon tip
/// for trails and flashes).
namespace HeroRig {

/// Body measures, world units (the standing hero is about 2.1 units tall).
inline constexpr float kHipHeight = 0.95f;
inline constexpr float kThigh = 0.46f;
inline constexpr float kShin = 0.44f;
inline constexpr float kUpperArm = 0.33f;
inline constexpr float kForearm = 0.3f;
inline constexpr float kShoulderY = 0.6f;
inline constexpr float kNeckY = 0.74f;

/// Adds the bones. `stance` widens the hips and shoulders (the shield bearer stands broad).
/// `weaponSetupTurn` turns the held weapon about the front hand (its length runs along the weapon
/// bone's +y); `reach` places the fx bone that far along it (the blade tip, the muzzle, the orb).
void Skeleton(ql::PuppetBuilder& b, float stance, float weaponSetupTurn, float reach);

/// Keys every bone of `pose` at `time` of the animation being built.
void Key(ql::PuppetBuilder& b, float time, const HeroPose& pose, ql::PuppetCurve curve = ql::PuppetCurve::Smooth);

/// A whole animation from timed poses (keys in order; the last should sit at `duration`).
void Clip(ql::PuppetBuilder& b, const std::string& name, float duration,
          std::initializer_list<std::pair<float, HeroPose>> keys, ql::PuppetCurve curve = ql::PuppetCurve::Smooth);

}  // namespace HeroRig
