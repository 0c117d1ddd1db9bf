#pragma once
#include "platform/anim/PuppetBuilder.h"
#include "platform/core/Vec2.h"

/// Shared helpers for drawing puppets in code: shading of base colours, the house outline, and
/// a few stock parts (limbs, eyes) used across heroes and monsters.
namespace PuppetArt {

/// `c` lightened (k > 0) or darkened (k < 0) by |k| (0..1), alpha kept.
ql::Color Shade(ql::Color c, float k);
/// A top-lit gradient of a base colour.
ql::PuppetFill Lit(ql::Color base, float amount = 0.25f);
/// The outline every puppet part wears: a darkened version of its colour.
ql::PuppetStroke Ink(ql::Color base, float width = 0.025f);

/// A limb segment hanging down its bone: a capsule from the bone's origin to (0, −length).
void Limb(ql::PuppetBuilder& b, float length, float radius, ql::Color base);
/// A round eye: white, an iris looking along `look` and a glint.
void Eye(ql::PuppetBuilder& b, ql::Vec2 center, float radius, ql::Color iris, ql::Vec2 look = {0.3f, 0.f});

}  // namespace PuppetArt
