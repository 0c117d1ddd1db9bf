/*
 * Draws the recurring pieces of a monster puppet into a PuppetBuilder. Shadow and Limb open a slot
 * with an attachment of its own, while Hand, Teeth and GlowEye only add shapes to the attachment
 * that is current, so they must follow a call that opened one.
 */
#include "content/monsters/MonsterDress.h"

namespace MonsterDress {

void Shadow(ql::PuppetBuilder& b, float halfWidth, const std::string& bone) {
    b.Slot("shadow", bone, Color(0, 0, 0, 0.3f))
        .Attachment("shadow")
        .Ellipse({0.f, 0.02f}, {halfWidth, halfWidth * 0.18f}, PuppetFill::Radial(Color(0, 0, 0, 1), Color(0, 0, 0, 0)));
}

void Limb(ql::PuppetBuilder& b, const std::string& slot, const std::string& bone, float length, float r, unsigned rgb) {
    b.Slot(slot, bone).Attachment(slot).Capsule({0.f, 0.f}, {0.f, -length}, r, Lit(rgb, 0.18f), Ink(rgb));
}

void Leg(ql::PuppetBuilder& b, const std::string& slot, const std::string& bone, float length, float r, unsigned rgb,
         unsigned boot, float bootLength) {
    Limb(b, slot, bone, length, r, rgb);
    // Lands in the attachment Limb has just opened. The box tops out 0.7 r above the shin's end,
    // so boot and capsule overlap without a gap.
    b.RoundedRect({-r * 1.1f, -length - r * 1.2f, bootLength + r, r * 1.9f}, r * 0.8f, Lit(boot, 0.2f), Ink(boot));
}

void Hand(ql::PuppetBuilder& b, float length, float r, unsigned rgb) {
    b.Ellipse({0.f, -length}, {r, r * 1.05f}, Lit(rgb, 0.2f), Ink(rgb));
}

void Teeth(ql::PuppetBuilder& b, Vec2 a, Vec2 c, int count, float size, unsigned rgb) {
    for (int i = 0; i < count; ++i) {
        // Neighbouring teeth share a corner. A count of 0 skips the loop, so the division is never
        // reached.
        const float t0 = static_cast<float>(i) / count, t1 = static_cast<float>(i + 1) / count;
        const Vec2 p0 = a + (c - a) * t0, p1 = a + (c - a) * t1, mid = (p0 + p1) * 0.5f;
        b.Polygon({p0, p1, mid + Vec2{0.f, -size}}, Flat(rgb));
    }
}

void GlowEye(ql::PuppetBuilder& b, Vec2 center, float r, unsigned rgb) {
    b.Ellipse(center, {r * 2.4f, r * 2.4f}, Glow(rgb, rgb, 0.55f));
    b.Ellipse(center, {r, r * 0.8f}, PuppetFill::Radial(C(0xFFFFFF), C(rgb)));
}

}  // namespace MonsterDress
