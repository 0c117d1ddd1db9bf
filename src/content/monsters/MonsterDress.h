#pragma once
#include <string>
#include <vector>

#include "content/art/PuppetArt.h"
#include "platform/anim/PuppetBuilder.h"

/// Drawing helpers shared by the monster puppets: fills, the house outline, limb and boot slots.
/// Shapes are given in the slot bone's space (limbs hang along −y from the joint).
namespace MonsterDress {

using ql::Color;
using ql::PuppetFill;
using ql::Vec2;

inline Color C(unsigned rgb, float a = 1.f) { return Color::Hex(rgb, a); }
inline PuppetFill Lit(unsigned rgb, float amount = 0.22f) { return PuppetArt::Lit(C(rgb), amount); }
inline PuppetFill Flat(unsigned rgb, float a = 1.f) { return PuppetFill::Solid(C(rgb, a)); }
inline PuppetFill Glow(unsigned inner, unsigned outer, float a = 1.f) { return PuppetFill::Radial(C(inner, a), C(outer, 0.f)); }
inline ql::PuppetStroke Ink(unsigned rgb, float width = 0.025f) { return PuppetArt::Ink(C(rgb), width); }

/// The soft shadow under a monster, `halfWidth` wide, on the root.
void Shadow(ql::PuppetBuilder& b, float halfWidth, const std::string& bone = "root");
/// A slot on `bone` with one attachment holding a limb capsule of `length` and radius `r`.
void Limb(ql::PuppetBuilder& b, const std::string& slot, const std::string& bone, float length, float r, unsigned rgb);
/// A limb slot that ends in a boot (a rounded toe pointing +x) at the end of the shin.
void Leg(ql::PuppetBuilder& b, const std::string& slot, const std::string& bone, float length, float r, unsigned rgb,
         unsigned boot, float bootLength);
/// A fist or paw at the end of a forearm of `length`.
void Hand(ql::PuppetBuilder& b, float length, float r, unsigned rgb);
/// A row of pointed teeth along a mouth from `a` to `b`.
void Teeth(ql::PuppetBuilder& b, Vec2 a, Vec2 c, int count, float size, unsigned rgb = 0xF4F0DC);
/// A glowing eye (for skulls, hoods and spirits).
void GlowEye(ql::PuppetBuilder& b, Vec2 center, float r, unsigned rgb);

}  // namespace MonsterDress
