/*
 * Assembles a two-legged monster from a MonsterHumanoidArt: bones first, then the slots from back
 * to front. Limbs come from the shared MonsterDress helpers, coloured by Darker, and the kind's
 * own drawing functions fill the remaining slots through Part.
 */
#include "content/monsters/MonsterHumanoid.h"

#include "content/monsters/MonsterDress.h"

namespace MonsterHumanoid {
namespace {
using MonsterDress::C;

unsigned Darker(unsigned rgb, float k) {
    const ql::Color c = PuppetArt::Shade(C(rgb), k);
    // Rounds to the nearest step, so 0.5 becomes 128. The mask only keeps the low byte and does
    // not clamp, so channels are expected within 0 to 1.
    auto ch = [](float v) { return static_cast<unsigned>(v * 255.f + 0.5f) & 0xFFu; };
    return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

void Arm(ql::PuppetBuilder& b, const char* side, const MonsterHumanoidArt& a, float shade) {
    const MonsterLimbs& l = a.limbs;
    const std::string s(side);
    MonsterDress::Limb(b, "arm" + s + "_up", "arm" + s + "_up", a.build.upperArm, l.armR, Darker(l.upperArm, shade));
    MonsterDress::Limb(b, "arm" + s + "_lo", "arm" + s + "_lo", a.build.forearm, l.armR * 0.92f, Darker(l.foreArm, shade));
    // Must come right after the forearm's Limb, because the hand joins that attachment.
    MonsterDress::Hand(b, a.build.forearm, l.armR * 1.25f, Darker(l.hand, shade));
}

void LegPair(ql::PuppetBuilder& b, const char* side, const MonsterHumanoidArt& a, float shade) {
    const MonsterLimbs& l = a.limbs;
    const std::string s(side);
    MonsterDress::Limb(b, "leg" + s + "_up", "leg" + s + "_up", a.build.thigh, l.legR, Darker(l.thigh, shade));
    MonsterDress::Leg(b, "leg" + s + "_lo", "leg" + s + "_lo", a.build.shin, l.legR * 0.9f, Darker(l.shin, shade),
                      Darker(l.boot, shade), l.bootLength);
}

// An empty function adds no slot at all, so a kind just leaves out what it lacks.
void Part(ql::PuppetBuilder& b, const char* slot, const char* bone, const std::function<void(ql::PuppetBuilder&)>& draw) {
    if (!draw) return;
    b.Slot(slot, bone).Attachment(slot);
    draw(b);
}
}  // namespace

void Draw(ql::PuppetBuilder& b, const MonsterHumanoidArt& a) {
    // Goes first because the slots below refer to its bones by name. The order of the remaining
    // calls is the drawing order.
    MonsterRig::Skeleton(b, a.build);
    MonsterDress::Shadow(b, a.shadow);
    Part(b, "back", "torso", a.back);
    Arm(b, "B", a, a.limbs.backShade);
    Part(b, "offhand", "handB", a.offhand);
    LegPair(b, "B", a, a.limbs.backShade);
    Part(b, "torso", "torso", a.torso);
    Part(b, "head", "head", a.head);
    LegPair(b, "F", a, 0.f);
    Arm(b, "F", a, 0.f);
    Part(b, "weapon", "weapon", a.weapon);
}

}  // namespace MonsterHumanoid
