#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "platform/anim/PuppetAnimation.h"
#include "platform/anim/PuppetBuilder.h"
#include "platform/core/Vec2.h"

/// Proportions of a two-legged monster (world units; the feet stand on the origin).
struct MonsterBuild {
    float hip = 0.7f;       // hip height
    float thigh = 0.34f, shin = 0.34f;
    float shoulder = 0.5f;  // shoulder height above the hip
    float upperArm = 0.28f, forearm = 0.26f;
    float neck = 0.6f;      // head joint above the hip
    float stance = 1.f;     // widens hips and shoulders
    /// Turn of the held weapon about the front hand (its length runs along the weapon bone's +y)
    /// and where along it the "fx" bone sits (the blade tip, the orb, the string).
    float weaponTurn = -90.f;
    float reach = 0.6f;
};

/// One pose of the two-legged rig, as angles added to the setup pose, for a monster facing +x in
/// its own drawing space (the rig's "flip" bone mirrors everything so the finished puppet faces −x
/// at positive scale, as the monster controller expects). Limbs hang down in the setup pose: a
/// positive angle swings a limb forward and up; knees bend with negative angles. `root` moves and
/// `rootTurn` turns everything about the feet (falls), `hip` moves the body above the feet.
struct MonsterPose {
    ql::Vec2 root{};
    float rootTurn = 0.f;
    ql::Vec2 hip{};
    float torso = 0.f, head = 0.f;
    float armFUp = 10.f, armFLo = 20.f, handF = 0.f;
    float armBUp = -8.f, armBLo = 15.f, handB = 0.f;
    float legFUp = 5.f, legFLo = -5.f;
    float legBUp = -5.f, legBLo = -4.f;
    float weapon = 0.f;
    /// Uniform swell of the whole body (appearing, exploding).
    float size = 1.f;
};

/// How a two-legged monster swings: the poses of its attacks.
enum class MonsterSwing { Slash, Thrust, Smash, Shoot, Cast, Claw, Kick };

/// The two-legged monster rig shared by goblins, archers, skeletons, casters, brutes, ghouls,
/// ogres, knights and imps. Bones: flip, root, hip, torso, head, armB_up, armB_lo, handB, legB_up,
/// legB_lo, footB, legF_up, legF_lo, footF, armF_up, armF_lo, handF, weapon, fx.
namespace MonsterRig {

/// Adds the two top bones every monster puppet has: "flip", which mirrors the art (drawn facing
/// +x) to face left as the monsters start, and "root" under it.
void FlippedRoot(ql::PuppetBuilder& b);
/// Adds the bones.
void Skeleton(ql::PuppetBuilder& b, const MonsterBuild& m);
/// Keys every bone of `pose` at `time` of the animation being built.
void Key(ql::PuppetBuilder& b, float time, const MonsterPose& pose, ql::PuppetCurve curve = ql::PuppetCurve::Smooth);
/// A whole animation from timed poses.
void Clip(ql::PuppetBuilder& b, const std::string& name, float duration, std::initializer_list<std::pair<float, MonsterPose>> keys,
          ql::PuppetCurve curve = ql::PuppetCurve::Smooth);

/// Keys a fade of every slot drawn so far from its colour to transparent between `from` and `to`
/// seconds of the animation being built (dying).
void FadeAll(ql::PuppetBuilder& b, float from, float to);
/// Keys a flash of every slot drawn so far to `tint` and back over the animation being built.
void TintAll(ql::PuppetBuilder& b, float duration, ql::Color tint);

/// The clips every monster has, for this rig: "Appear", "Idle", "Walk", "Hit", "Fall", "GetUp",
/// "Die". `rest` is the standing pose the clips start from (a hunch, a wide stance); `gait` scales
/// the stride; `stepTime` is one walk cycle in seconds.
void CommonClips(ql::PuppetBuilder& b, const MonsterPose& rest, float gait = 1.f, float stepTime = 0.8f);
/// "Attack<rank>": a swing of `style` lasting `duration` seconds, starting from `rest`.
void Attack(ql::PuppetBuilder& b, int rank, MonsterSwing style, float duration, const MonsterPose& rest);

}  // namespace MonsterRig
