/*
 * Draws a hero as vector shapes: Dress picks a palette with OutfitOf, then calls one helper per
 * body part, and each helper opens a slot on a bone, names an attachment in it and adds shapes.
 * The builder is stateful, so a shape lands in the attachment opened last. Order matters twice: a
 * slot opened later lies in front of the earlier ones, and inside an attachment a later shape
 * covers an earlier one. Limb lengths come from HeroRig, and slot and attachment names are
 * addressed by the animation code, so a rename has to be made on both sides.
 */
#include "content/heroes/HeroPuppetArt.h"

#include <cmath>
#include <vector>

#include "content/heroes/HeroRig.h"
#include "platform/anim/PuppetBuilder.h"

namespace HeroPuppetArt {
namespace {
using ql::Color;
using ql::PuppetFill;
using ql::PuppetStroke;
using ql::Vec2;

constexpr float kPi = 3.14159265f;
const Color kInk = Color::Hex(0x1B1630);
// The heavier outline goes round the large silhouettes and the thinner kThin round smaller parts,
// which a thick line would swallow.
const PuppetStroke kLine{kInk, 0.028f};
const PuppetStroke kThin{kInk, 0.018f};

// Takes two opaque colours. A gradient that needs transparency has to spell out PuppetFill and
// Color::Hex with an alpha, as the glows do.
PuppetFill G(unsigned top, unsigned bottom) { return PuppetFill::Gradient(Color::Hex(top), Color::Hex(bottom)); }
PuppetFill S(unsigned c, float a = 1.f) { return PuppetFill::Solid(Color::Hex(c, a)); }

// The colours of one hero's outfit.
struct Outfit {
    // These defaults are the base palette that OutfitOf starts from. The skin pair is not
    // overridden for any kind, and the default glove equals the skin colour, so a kind that sets
    // no glove has bare hands.
    unsigned skin = 0xF2C29B, skinShade = 0xD99C74;
    unsigned top = 0x4A78C2, topShade = 0x2B4A86;     // tunic, coat, robe, plate
    unsigned sleeve = 0x3C5FA0, sleeveShade = 0x25406F;
    unsigned pants = 0x3A3350, pantsShade = 0x221E33;
    unsigned boots = 0x5B3A22, bootsShade = 0x3A2414;
    unsigned belt = 0x7A4A1C, trim = 0xF6C453;
    unsigned glove = 0xF2C29B;
};

// Starts from the defaults and writes only what differs, so changing a default in Outfit also
// changes each kind that doesn't set that field. The bow, for example, sets boots but not
// bootsShade, and its boot gradient still ends in the default shade.
Outfit OutfitOf(HeroKind k) {
    Outfit o;
    switch (k) {
        case HeroKind::Sword:
            o.top = 0x5C8FE0, o.topShade = 0x2E4F93, o.sleeve = 0x9FB3CF, o.sleeveShade = 0x5E708C;
            o.pants = 0x2F3A5C, o.pantsShade = 0x1B2238, o.glove = 0x9FB3CF;
            break;
        case HeroKind::Bow:
            o.top = 0x8A5A2B, o.topShade = 0x5E3A18, o.sleeve = 0x4E9A56, o.sleeveShade = 0x2F6B3A;
            o.pants = 0x5E4A2E, o.pantsShade = 0x3A2C19, o.boots = 0x4A3A22, o.trim = 0xD9C27A;
            break;
        case HeroKind::Shield:
            o.top = 0xB7C1D3, o.topShade = 0x69738C, o.sleeve = 0xA3ADBF, o.sleeveShade = 0x5F6880;
            o.pants = 0x59627A, o.pantsShade = 0x373E52, o.boots = 0x69738C, o.bootsShade = 0x414860;
            o.glove = 0xA3ADBF, o.trim = 0xE0524B;
            break;
        case HeroKind::Gun:
            o.top = 0xE08A32, o.topShade = 0x93501A, o.sleeve = 0xC9742A, o.sleeveShade = 0x8A4718;
            o.pants = 0x4A3A30, o.pantsShade = 0x2C221B, o.belt = 0x3A2A1E, o.glove = 0x5B3A22;
            break;
        case HeroKind::Magic:
            o.top = 0x7A4CD0, o.topShade = 0x3E2380, o.sleeve = 0x6A3FB5, o.sleeveShade = 0x3A1F73;
            o.pants = 0x3A1F73, o.pantsShade = 0x24124D, o.boots = 0x3A2A50, o.bootsShade = 0x221733;
            o.belt = 0xF6C453, o.trim = 0x7FE8FF;
            break;
    }
    return o;
}

// A crescent drawn as quads so concave arcs stay exact (the builder's polygons are fans).
void ArcBand(ql::PuppetBuilder& b, Vec2 c, float r0, float r1, float a0, float a1, Color col, int n = 14) {
    // The angles are in degrees and may run downwards: 70 to -70 with 14 slices gives steps of -10
    // degrees, drawn from top to bottom.
    for (int i = 0; i < n; ++i) {
        // The float difference is multiplied by i before the division by n, so the division is
        // never done in integers, which would round the steps away.
        const float t0 = (a0 + (a1 - a0) * i / n) * kPi / 180.f, t1 = (a0 + (a1 - a0) * (i + 1) / n) * kPi / 180.f;
        // The band thins towards both ends, like a blade's wake.
        const float w0 = std::sin(kPi * i / n), w1 = std::sin(kPi * (i + 1) / n);
        // The outer edge stays at r1 and only the inner edge moves. With r0 0.75 and r1 1.15 the
        // sine is 0 at the first edge, giving an inner radius of 1.15 and so no width, and 1 at
        // the middle, giving 0.75 and the full width of 0.4.
        const float in0 = r1 - (r1 - r0) * w0, in1 = r1 - (r1 - r0) * w1;
        // The corners run inner, outer, outer, inner, so the outline goes round the slice without
        // crossing itself. At the two ends of the band an inner and an outer corner meet and the
        // quad shrinks to a triangle.
        std::vector<Vec2> q{{c.x + std::cos(t0) * in0, c.y + std::sin(t0) * in0},
                            {c.x + std::cos(t0) * r1, c.y + std::sin(t0) * r1},
                            {c.x + std::cos(t1) * r1, c.y + std::sin(t1) * r1},
                            {c.x + std::cos(t1) * in1, c.y + std::sin(t1) * in1}};
        // No stroke is passed, because an outline would draw a line between neighbouring slices.
        // The slices share edges without overlapping, so a translucent colour doesn't build up.
        b.Polygon(q, PuppetFill::Solid(col));
    }
}

// The slot name doubles as the attachment name, so one string identifies the hand. The palm sits
// just below the bone's origin.
void Hand(ql::PuppetBuilder& b, const char* slot, const char* bone, unsigned glove) {
    b.Slot(slot, bone).Attachment(slot).Ellipse({0.f, -0.01f}, {0.07f, 0.075f}, S(glove), kLine);
}

// The toe points to +x, reaching 0.21 forward against 0.09 back at the heel, which fixes the
// direction the whole figure faces.
void Foot(ql::PuppetBuilder& b, const char* slot, const char* bone, const Outfit& o) {
    b.Slot(slot, bone).Attachment(slot).Polygon({{-0.08f, 0.05f}, {0.1f, 0.05f}, {0.21f, -0.02f}, {0.2f, -0.08f}, {-0.09f, -0.08f}},
                                                G(o.boots, o.bootsShade), kLine);
}

// The side string is pasted into slot and bone names: "F" gives slot "thighF" on bone "legF_up"
// and slot "shinF" on "legF_lo". It has to match the suffixes of the rig's bones.
void Leg(ql::PuppetBuilder& b, const char* side, const Outfit& o, bool back) {
    const std::string s = side;
    // The far leg's thigh and shin are darkened to 82 percent so that the two legs stay apart
    // where they overlap.
    const float shade = back ? 0.82f : 1.f;
    // Scales red, green and blue only; the alpha factor stays 1 so that a dimmed limb remains
    // opaque.
    auto dim = [&](unsigned c) { return Color::Hex(c) * Color{shade, shade, shade, 1.f}; };
    // A limb hangs from its bone's origin along -y for the length given by the rig, so the drawing
    // follows when that length is changed.
    b.Slot("thigh" + s, "leg" + s + "_up").Attachment("thigh" + s).Capsule({0, 0}, {0, -HeroRig::kThigh}, 0.095f,
                                                                          PuppetFill::Gradient(dim(o.pants), dim(o.pantsShade)), kLine);
    // The shin is filled with the boot colours, so the trousers show only on the thigh.
    b.Slot("shin" + s, "leg" + s + "_lo").Attachment("shin" + s).Capsule({0, 0}, {0, -HeroRig::kShin}, 0.085f,
                                                                        PuppetFill::Gradient(dim(o.boots), dim(o.bootsShade)), kLine);
    // The temporary strings live until the end of this statement, so the pointers stay valid for
    // the whole call to Foot.
    Foot(b, ("foot" + s).c_str(), ("foot" + s).c_str(), o);
}

// Built like Leg, with both segments in the sleeve colours. The hand is a separate slot so that
// Dress can place the weapon between arm and hand.
void Arm(ql::PuppetBuilder& b, const char* side, const Outfit& o, bool back) {
    const std::string s = side;
    const float shade = back ? 0.8f : 1.f;
    auto dim = [&](unsigned c) { return Color::Hex(c) * Color{shade, shade, shade, 1.f}; };
    b.Slot("upper" + s, "arm" + s + "_up").Attachment("upper" + s).Capsule({0, 0}, {0, -HeroRig::kUpperArm}, 0.08f,
                                                                          PuppetFill::Gradient(dim(o.sleeve), dim(o.sleeveShade)), kLine);
    b.Slot("fore" + s, "arm" + s + "_lo").Attachment("fore" + s).Capsule({0, 0}, {0, -HeroRig::kForearm}, 0.07f,
                                                                        PuppetFill::Gradient(dim(o.sleeve), dim(o.sleeveShade)), kLine);
}

// All parts of the body go into one attachment and move with the torso bone; what is drawn last
// lies on top.
void Torso(ql::PuppetBuilder& b, HeroKind k, const Outfit& o) {
    b.Slot("torso", "torso").Attachment("torso");
    if (k == HeroKind::Magic) {
        // A long robe flaring over the hips.
        b.Polygon({{-0.27f, -0.42f}, {0.3f, -0.42f}, {0.24f, 0.52f}, {0.12f, 0.7f}, {-0.14f, 0.7f}, {-0.24f, 0.52f}},
                  G(o.top, o.topShade), kLine);
        // The trim runs down the front over the robe, and the three buttons sit beside it. This
        // branch draws no belt, since the robe hangs past the waist.
        b.Line({0.02f, 0.66f}, {0.02f, -0.4f}, 0.05f, Color::Hex(o.trim));
        for (float y : {0.3f, 0.0f, -0.28f}) b.Ellipse({0.1f, y}, {0.035f, 0.035f}, S(0xFFF4DC));
    } else {
        // Widens the body in x only. The shield bearer's shoulder at 0.25 moves out to 0.295,
        // while heights stay the same, so the neck and hip joints still fit.
        const float wide = k == HeroKind::Shield ? 1.18f : 1.f;
        b.Polygon({{-0.2f * wide, -0.02f}, {0.21f * wide, -0.02f}, {0.25f * wide, 0.5f}, {0.13f * wide, 0.7f}, {-0.15f * wide, 0.7f},
                   {-0.25f * wide, 0.5f}},
                  G(o.top, o.topShade), kLine);
        if (k == HeroKind::Gun) {
            // Coat tails below the belt.
            b.Polygon({{-0.24f, 0.05f}, {0.2f, 0.05f}, {0.26f, -0.36f}, {-0.3f, -0.34f}}, G(o.top, o.topShade), kLine);
            b.Line({0.16f, 0.66f}, {0.05f, 0.1f}, 0.03f, Color::Hex(0xF6C453, 0.8f));
        }
        if (k == HeroKind::Shield) {
            // The breastplate uses fixed coordinates that are not multiplied by wide, so it has to
            // be adjusted by hand if the widening changes.
            b.Polygon({{-0.16f, 0.18f}, {0.18f, 0.18f}, {0.2f, 0.56f}, {0.0f, 0.64f}, {-0.18f, 0.56f}}, G(0xD6DEEA, 0x8C96AE), kThin);
            b.Ellipse({0.02f, 0.38f}, {0.07f, 0.08f}, S(o.trim));
        }
        if (k == HeroKind::Bow) b.Line({-0.18f, 0.62f}, {0.2f, 0.06f}, 0.045f, Color::Hex(0x5E3A18));  // quiver strap
        // White at 18 percent opacity lightens the tunic below it like a sheen, without a colour
        // of its own.
        if (k == HeroKind::Sword) b.Polygon({{-0.06f, 0.2f}, {0.08f, 0.2f}, {0.14f, 0.5f}, {-0.08f, 0.5f}}, S(0xFFFFFF, 0.18f));
        // The belt comes after the coat tails because it hides their upper edge: the tails start
        // at 0.05 and the belt covers 0 to 0.09.
        b.RoundedRect({-0.22f * wide, 0.0f, 0.46f * wide, 0.09f}, 0.03f, S(o.belt), kThin);
        b.RoundedRect({0.0f, 0.005f, 0.08f, 0.08f}, 0.015f, S(o.trim), kThin);
    }
}

// Works from back to front in three passes: hair or hood, then the face shared by all kinds, then
// fringe, hat or helm. Swapping the passes would put the face over the headgear.
void Head(ql::PuppetBuilder& b, HeroKind k, const Outfit& o) {
    b.Slot("head", "head").Attachment("head");
    // Hair or hood behind the face.
    switch (k) {
        case HeroKind::Sword:
            b.Polygon({{-0.26f, 0.1f}, {-0.3f, 0.3f}, {-0.4f, 0.4f}, {-0.18f, 0.44f}, {-0.1f, 0.52f}, {0.1f, 0.48f}, {0.24f, 0.38f},
                       {0.2f, 0.18f}},
                      G(0x2E3A6B, 0x1B2240), kLine);
            break;
        case HeroKind::Bow:
            // The hood, peaked at the back.
            b.Polygon({{-0.24f, -0.02f}, {-0.44f, 0.22f}, {-0.3f, 0.36f}, {-0.02f, 0.5f}, {0.22f, 0.42f}, {0.27f, 0.2f}, {0.2f, 0.0f}},
                      G(0x4E9A56, 0x2F6B3A), kLine);
            break;
        case HeroKind::Magic:
            b.Polygon({{-0.25f, 0.0f}, {-0.3f, 0.24f}, {-0.12f, 0.42f}, {0.16f, 0.4f}, {0.24f, 0.22f}, {0.2f, 0.02f}}, G(0xE6E9F5, 0xB7BCD6),
                      kLine);
            break;
        // The shield bearer and the gunner have nothing behind the face; their helm and hat are
        // drawn in the second switch.
        default: break;
    }
    b.Ellipse({0.03f, 0.2f}, {0.2f, 0.21f}, PuppetFill::Radial(Color::Hex(o.skin), Color::Hex(o.skinShade)), kLine);
    // One eye, set towards +x, turns the head to the side the feet point to. The white glint has
    // to follow it or it would be hidden.
    b.Ellipse({0.13f, 0.23f}, {0.028f, 0.04f}, S(0x1B1630));
    b.Ellipse({0.14f, 0.245f}, {0.01f, 0.012f}, S(0xFFFFFF));
    b.Line({0.1f, 0.3f}, {0.18f, 0.31f}, 0.02f, Color::Hex(0x3A2414));
    b.Ellipse({0.15f, 0.13f}, {0.04f, 0.015f}, S(0xB5654B, 0.8f));
    switch (k) {
        case HeroKind::Sword:
            // Fringe and a red headband.
            b.Polygon({{-0.14f, 0.36f}, {0.02f, 0.44f}, {0.22f, 0.36f}, {0.2f, 0.3f}, {0.06f, 0.34f}, {-0.1f, 0.3f}}, S(0x2E3A6B), kThin);
            // The band goes over the fringe, and the next polygon is its loose end, trailing back
            // to x -0.44.
            b.Polygon({{-0.18f, 0.3f}, {0.22f, 0.3f}, {0.22f, 0.35f}, {-0.18f, 0.36f}}, S(0xE0524B), kThin);
            b.Polygon({{-0.18f, 0.32f}, {-0.44f, 0.22f}, {-0.4f, 0.3f}, {-0.2f, 0.37f}}, S(0xE0524B), kThin);
            break;
        case HeroKind::Bow:
            b.Polygon({{-0.12f, 0.34f}, {0.05f, 0.46f}, {0.24f, 0.38f}, {0.26f, 0.28f}, {0.12f, 0.36f}, {-0.08f, 0.3f}}, G(0x4E9A56, 0x2F6B3A),
                      kThin);
            // The mouth at y 0.13 lies inside the scarf's span of 0.06 to 0.15, so this shape must
            // come after the face to cover it.
            b.Polygon({{-0.02f, 0.06f}, {0.21f, 0.07f}, {0.22f, 0.14f}, {0.0f, 0.15f}}, S(0x2F6B3A, 0.9f));  // a scarf over the mouth
            break;
        case HeroKind::Shield:
            // A round helm with a nose guard and two horns.
            b.Polygon({{-0.26f, 0.16f}, {-0.22f, 0.38f}, {-0.04f, 0.5f}, {0.16f, 0.46f}, {0.26f, 0.3f}, {0.26f, 0.2f}, {-0.26f, 0.16f}},
                      G(0xD6DEEA, 0x7A849C), kLine);
            // The nose guard starts inside the helm and reaches down to 0.08, over the face.
            b.Polygon({{0.12f, 0.26f}, {0.2f, 0.26f}, {0.19f, 0.08f}, {0.14f, 0.08f}}, S(0xB7C1D3), kThin);
            b.Polygon({{-0.2f, 0.36f}, {-0.34f, 0.5f}, {-0.3f, 0.66f}, {-0.26f, 0.5f}, {-0.12f, 0.42f}}, G(0xFFF4DC, 0xD9C9A3), kThin);
            b.Polygon({{0.12f, 0.44f}, {0.2f, 0.62f}, {0.28f, 0.7f}, {0.27f, 0.56f}, {0.2f, 0.42f}}, G(0xFFF4DC, 0xD9C9A3), kThin);
            b.Line({-0.24f, 0.2f}, {0.26f, 0.24f}, 0.035f, Color::Hex(o.trim));
            break;
        case HeroKind::Gun:
            // A wide-brimmed hat with goggles on the band.
            b.Polygon({{-0.4f, 0.3f}, {0.42f, 0.34f}, {0.36f, 0.4f}, {-0.38f, 0.37f}}, G(0x6B3E1F, 0x3A2414), kLine);
            b.Polygon({{-0.2f, 0.36f}, {0.22f, 0.38f}, {0.18f, 0.6f}, {-0.14f, 0.6f}}, G(0x7A4A28, 0x4A2C16), kLine);
            // The band is a thick line across the foot of the crown, and the two goggle lenses
            // that follow are centred on it.
            b.Line({-0.19f, 0.42f}, {0.21f, 0.43f}, 0.05f, Color::Hex(0x2C221B));
            b.Ellipse({0.06f, 0.44f}, {0.06f, 0.045f}, PuppetFill::Radial(Color::Hex(0xFFE27A), Color::Hex(0xD9822B)), kThin);
            b.Ellipse({0.18f, 0.44f}, {0.05f, 0.04f}, PuppetFill::Radial(Color::Hex(0xFFE27A), Color::Hex(0xD9822B)), kThin);
            break;
        case HeroKind::Magic:
            // The pointed hat, its tip bent back, with a glowing band.
            b.Polygon({{-0.34f, 0.32f}, {0.36f, 0.34f}, {0.3f, 0.4f}, {-0.3f, 0.39f}}, G(0x7A4CD0, 0x3E2380), kLine);
            b.Polygon({{-0.2f, 0.38f}, {0.22f, 0.39f}, {0.06f, 0.72f}, {-0.16f, 0.86f}, {-0.3f, 0.8f}, {-0.08f, 0.66f}}, G(0x8A5CE0, 0x3E2380),
                      kLine);
            b.Line({-0.19f, 0.42f}, {0.2f, 0.43f}, 0.04f, Color::Hex(o.trim));
            // The glowing ball sits at the bent tip of the hat, so it has to move along if the
            // tip's corners at y 0.8 and 0.86 do.
            b.Ellipse({-0.27f, 0.82f}, {0.05f, 0.05f}, PuppetFill::Radial(Color::Hex(0xFFFFFF), Color::Hex(o.trim)));
            break;
    }
}

// The piece belongs to the torso bone and leans towards -x, behind the hero. Dress draws it before
// the back arm and the body, which cover its inner edge.
void BackPiece(ql::PuppetBuilder& b, HeroKind k, const Outfit& o) {
    b.Slot("back", "torso").Attachment("back");
    switch (k) {
        case HeroKind::Sword:  // a short red cape
            b.Polygon({{-0.1f, 0.7f}, {-0.22f, 0.66f}, {-0.46f, -0.05f}, {-0.2f, 0.02f}}, G(0xE0524B, 0x8E2A25), kLine);
            break;
        case HeroKind::Bow:  // quiver with fletchings, and the cloak
            b.Polygon({{-0.12f, 0.7f}, {-0.26f, 0.64f}, {-0.5f, -0.2f}, {-0.16f, -0.1f}}, G(0x4E9A56, 0x2F6B3A), kLine);
            // The quiver lies over the cloak, and the fletchings come last so that they stick out
            // of its upper end at y 0.7.
            b.Capsule({-0.18f, 0.7f}, {-0.02f, 0.12f}, 0.075f, G(0x8A5A2B, 0x5E3A18), kLine);
            // Each dx shifts the same feather sideways: with 0.03 the corner at -0.12 moves to
            // -0.09, still at height 0.94.
            for (float dx : {-0.05f, 0.03f, 0.1f})
                b.Polygon({{-0.2f + dx, 0.72f}, {-0.12f + dx, 0.94f}, {-0.08f + dx, 0.9f}, {-0.14f + dx, 0.7f}}, S(0xE0524B), kThin);
            break;
        case HeroKind::Shield:  // a heavy backplate rim
            b.Polygon({{-0.12f, 0.7f}, {-0.34f, 0.6f}, {-0.34f, 0.12f}, {-0.16f, 0.06f}}, G(0x8C96AE, 0x4A5268), kLine);
            break;
        case HeroKind::Gun:  // a powder horn on the hip
            b.Capsule({-0.3f, 0.2f}, {-0.14f, 0.02f}, 0.06f, G(0xE8D9B0, 0xA8946A), kLine);
            break;
        case HeroKind::Magic:  // a flowing cloak with stars
            b.Polygon({{-0.1f, 0.7f}, {-0.26f, 0.64f}, {-0.52f, -0.42f}, {-0.12f, -0.4f}}, G(0x3E2380, 0x24124D), kLine);
            for (Vec2 s : {Vec2{-0.3f, 0.2f}, Vec2{-0.38f, -0.16f}}) b.Ellipse(s, {0.025f, 0.025f}, S(o.trim));
            break;
    }
}

// Weapons are drawn round the grip, which is the bone's origin, so turning the weapon bone swings
// them about the hand. Sword, rifle and staff extend along +y, whereas the bow bulges towards +x.
void Weapon(ql::PuppetBuilder& b, HeroKind k) {
    b.Slot("weapon", "weapon").Attachment("weapon");
    switch (k) {
        case HeroKind::Sword: {
            b.Capsule({0, -0.16f}, {0, 0.06f}, 0.035f, G(0x7A4A1C, 0x4A2C10), kThin);
            b.Ellipse({0, -0.19f}, {0.05f, 0.05f}, S(0xF6C453), kThin);
            b.Polygon({{-0.05f, 0.08f}, {0.05f, 0.08f}, {0.05f, 0.92f}, {0.0f, 1.06f}, {-0.05f, 0.92f}}, G(0xF2F6FF, 0x8EA3C7), kLine);
            b.Line({0.0f, 0.12f}, {0.0f, 0.96f}, 0.015f, Color::Hex(0xFFFFFF, 0.8f));
            // The guard is drawn after grip and blade and spans 0.04 to 0.1, which hides the joint
            // between them.
            b.RoundedRect({-0.16f, 0.04f, 0.32f, 0.06f}, 0.025f, G(0xFFE27A, 0xC98A1B), kThin);
            break;
        }
        case HeroKind::Bow: {
            // The bow bulges forward (+x); the string runs straight between its tips.
            std::vector<Vec2> limb;
            for (int i = 0; i <= 12; ++i) {
                // Thirteen points run from t -1 to 1. At t 0 the limb is at x 0.16, the furthest
                // forward; at both ends the cosine is 0 and x is -0.04, exactly where the string
                // is drawn.
                const float t = -1.f + 2.f * i / 12.f;
                limb.push_back({0.2f * std::cos(t * kPi * 0.5f) - 0.04f, 0.62f * t});
            }
            for (size_t i = 0; i + 1 < limb.size(); ++i) b.Line(limb[i], limb[i + 1], 0.055f, Color::Hex(0x8A5A2B));
            b.Line({-0.04f, -0.62f}, {-0.04f, 0.62f}, 0.012f, Color::Hex(0xFFF4DC));
            b.RoundedRect({0.1f, -0.09f, 0.08f, 0.18f}, 0.03f, S(0x3A2414), kThin);
            b.Ellipse({-0.04f, 0.62f}, {0.025f, 0.025f}, S(0xF6C453));
            b.Ellipse({-0.04f, -0.62f}, {0.025f, 0.025f}, S(0xF6C453));
            break;
        }
        case HeroKind::Shield: {
            // A tall kite shield, red with a gold rim and a white star.
            auto scaled = [](std::vector<Vec2> pts, float k) {
                // The points are taken by value, so the literal lists can be scaled in place and
                // handed back.
                for (Vec2& p : pts) p = p * k;
                return pts;
            };
            // Inside this case k is the size factor and hides the HeroKind parameter of the same
            // name.
            const float k = 1.35f;
            // The gold shape is larger and drawn first, and the red one on top leaves the rim
            // visible. At the widest point that rim is (0.32 - 0.26) * 1.35, about 0.08.
            b.Polygon(scaled({{0.0f, 0.5f}, {0.3f, 0.4f}, {0.32f, 0.05f}, {0.0f, -0.55f}, {-0.32f, 0.05f}, {-0.3f, 0.4f}}, k), G(0xFFD45C, 0xC98A1B),
                      PuppetStroke{kInk, 0.035f});
            b.Polygon(scaled({{0.0f, 0.43f}, {0.24f, 0.35f}, {0.26f, 0.05f}, {0.0f, -0.45f}, {-0.26f, 0.05f}, {-0.24f, 0.35f}}, k), G(0xE0524B, 0x8E2A25));
            std::vector<Vec2> star;
            for (int i = 0; i < 10; ++i) {
                // Ten points 36 degrees apart, starting straight up, alternate between the outer
                // radius 0.15 and the inner 0.06, which makes five spikes. Both radii and the
                // height offset are scaled with the shield.
                const float a = (90.f + 36.f * i) * kPi / 180.f, r = (i % 2 ? 0.06f : 0.15f) * k;
                star.push_back({std::cos(a) * r, 0.06f * k + std::sin(a) * r});
            }
            b.Polygon(star, S(0xFFF4DC));
            break;
        }
        case HeroKind::Gun: {
            // A long flintlock rifle: stock behind the hand, barrel forward along +y.
            b.Polygon({{-0.12f, -0.46f}, {0.12f, -0.5f}, {0.09f, 0.06f}, {-0.08f, 0.06f}}, G(0x9A6A3A, 0x5E3A18), kLine);
            b.RoundedRect({-0.09f, 0.0f, 0.16f, 0.32f}, 0.03f, G(0x6B3E1F, 0x3A2414), kLine);
            // The barrel starts at 0.2, inside the stock's fore part that ends at 0.32, so the
            // pieces overlap without a gap. The brass bands follow because they lie over it.
            b.RoundedRect({-0.055f, 0.2f, 0.11f, 0.64f}, 0.03f, G(0xB7C1D3, 0x4A5268), kLine);
            b.RoundedRect({-0.075f, 0.76f, 0.15f, 0.12f}, 0.03f, G(0xF6C453, 0xC98A1B), kThin);
            b.RoundedRect({-0.07f, 0.42f, 0.14f, 0.06f}, 0.02f, G(0xF6C453, 0xC98A1B), kThin);
            b.Ellipse({0.1f, 0.1f}, {0.05f, 0.04f}, S(0xF6C453), kThin);
            break;
        }
        case HeroKind::Magic: {
            b.Capsule({0, -0.6f}, {0, 0.78f}, 0.035f, G(0x9A6A3A, 0x5E3A18), kThin);
            b.Polygon({{-0.1f, 0.7f}, {0.1f, 0.7f}, {0.14f, 0.92f}, {0.0f, 0.82f}, {-0.14f, 0.92f}}, G(0xF6C453, 0xC98A1B), kThin);
            // The orb spans 0.86 to 1.1 and is drawn after the prongs, so it appears to rest in
            // them.
            b.Ellipse({0, 0.98f}, {0.12f, 0.12f}, PuppetFill::Radial(Color::Hex(0xFFFFFF), Color::Hex(0x3FB7FF)), PuppetStroke{kInk, 0.02f});
            break;
        }
    }
}

// What the back hand holds: the shield bearer's mace, the archer's nocked arrow.
void Offhand(ql::PuppetBuilder& b, HeroKind k) {
    // The slot is opened for each kind, also for those that leave it empty, so the same slot name
    // exists on every hero.
    b.Slot("offhand", "offhand");
    if (k == HeroKind::Shield) {
        b.Attachment("mace");
        b.Capsule({0, -0.1f}, {0, 0.5f}, 0.035f, G(0x7A4A1C, 0x4A2C10), kThin);
        b.Ellipse({0, 0.58f}, {0.12f, 0.12f}, G(0xC7CEDC, 0x69738C), kLine);
        // Four flanges a quarter turn apart. Their base corners at radius 0.1 lie inside the
        // head's 0.12 and only the tips at 0.2 stand out.
        for (float a : {0.f, 90.f, 180.f, 270.f}) {
            const float r = a * kPi / 180.f;
            b.Polygon({{std::cos(r) * 0.1f, 0.58f + std::sin(r) * 0.1f},
                       {std::cos(r + 0.35f) * 0.2f, 0.58f + std::sin(r + 0.35f) * 0.2f},
                       {std::cos(r + 0.6f) * 0.1f, 0.58f + std::sin(r + 0.6f) * 0.1f}},
                      S(0xC7CEDC), kThin);
        }
    } else if (k == HeroKind::Bow) {
        b.Attachment("arrow");
        b.Line({0.0f, 0.0f}, {0.9f, 0.0f}, 0.025f, Color::Hex(0xC9A46A));
        b.Polygon({{0.9f, 0.05f}, {1.02f, 0.0f}, {0.9f, -0.05f}}, S(0xC7CEDC), kThin);
        b.Polygon({{0.0f, 0.0f}, {-0.1f, 0.06f}, {0.08f, 0.0f}, {-0.1f, -0.06f}}, S(0xE0524B));
        // The arrow is out of sight until a clip attaches it; the bow shots do so at their start
        // and take it off at the moment of the hit.
        b.SetupAttachment("");
    }
}

void Trails(ql::PuppetBuilder& b, HeroKind k) {
    const Color wake = k == HeroKind::Shield ? Color::Hex(0xFFD45C, 0.55f)
                       : k == HeroKind::Magic ? Color::Hex(0x7FE8FF, 0.55f)
                                              : Color::Hex(0xBFEFFF, 0.6f);
    // The three arcs share one slot, so a clip shows one of them at a time and attaching another
    // replaces it.
    b.Slot("trail", "torso");
    b.Attachment("arcH");
    ArcBand(b, {0.1f, 0.45f}, 0.75f, 1.15f, 70.f, -70.f, wake);
    b.Attachment("arcV");
    ArcBand(b, {0.1f, 0.5f}, 0.8f, 1.2f, 150.f, -40.f, wake);
    b.Attachment("arcRing");
    // The ring is made of two half circles because ArcBand narrows to nothing at both ends of a
    // band. It is therefore widest at the top and bottom and closes to points at the sides.
    ArcBand(b, {0.0f, 0.4f}, 0.85f, 1.2f, 0.f, 180.f, wake);
    ArcBand(b, {0.0f, 0.4f}, 0.85f, 1.2f, 180.f, 360.f, wake);
    b.SetupAttachment("");
}

void FxGlow(ql::PuppetBuilder& b, HeroKind k) {
    b.Slot("fxGlow", "fx");
    b.Attachment("flash");
    switch (k) {
        case HeroKind::Gun: {
            std::vector<Vec2> burst;
            for (int i = 0; i < 14; ++i) {
                // Fourteen points alternate between radius 0.32 and 0.12, giving seven spikes. The
                // first points along +y, the way the barrel lies, and the factor 0.8 narrows the
                // burst across it.
                const float a = (90.f + 360.f * i / 14.f) * kPi / 180.f, r = i % 2 ? 0.12f : 0.32f;
                burst.push_back({std::cos(a) * r * 0.8f, 0.12f + std::sin(a) * r});
            }
            b.Polygon(burst, PuppetFill::Radial(Color::Hex(0xFFFFFF), Color::Hex(0xFF9A3A, 0.9f)));
            break;
        }
        case HeroKind::Magic:
            // The outer colour has alpha 0, so the glow fades out with no visible rim.
            b.Ellipse({0, 0.06f}, {0.32f, 0.32f}, PuppetFill::Radial(Color::Hex(0xFFFFFF, 0.9f), Color::Hex(0x3FB7FF, 0.f)));
            break;
        case HeroKind::Bow:
            b.Ellipse({0, 0}, {0.18f, 0.18f}, PuppetFill::Radial(Color::Hex(0xFFFFFF, 0.9f), Color::Hex(0x9AF0B0, 0.f)));
            break;
        default:
            b.Ellipse({0, 0}, {0.16f, 0.16f}, PuppetFill::Radial(Color::Hex(0xFFFFFF, 0.95f), Color::Hex(0xBFEFFF, 0.f)));
            break;
    }
    b.SetupAttachment("");
}

// The glow a skill wraps the hero in, behind everything: the kind's colour, brightest at the chest,
// with a bright ring at the feet.
void Aura(ql::PuppetBuilder& b, HeroKind k) {
    unsigned core = 0xBFEFFF, edge = 0x3F8FE8;
    switch (k) {
        case HeroKind::Sword: core = 0xE6F6FF, edge = 0x4A9BFF; break;
        case HeroKind::Bow: core = 0xEFFFD8, edge = 0x4ED06A; break;
        case HeroKind::Shield: core = 0xFFE9A8, edge = 0xE0524B; break;
        case HeroKind::Gun: core = 0xFFF0C0, edge = 0xFF7A20; break;
        case HeroKind::Magic: core = 0xE8D8FF, edge = 0x7FE8FF; break;
    }
    // Bound to the root bone, so the aura stays upright while the torso leans. Dress opens it
    // first to keep it behind the body.
    b.Slot("aura", "root");
    b.Attachment("glow");
    b.Ellipse({0.f, 1.0f}, {1.05f, 1.35f}, PuppetFill::Radial(Color::Hex(core, 0.85f), Color::Hex(edge, 0.f)));
    // The gradients here run the other way from the first glow: clear in the middle and coloured
    // at the rim, which outlines the figure instead of whitening it.
    b.Ellipse({0.f, 1.0f}, {0.7f, 0.95f}, PuppetFill::Radial(Color::Hex(edge, 0.f), Color::Hex(edge, 0.45f)));
    // The ground ring is faint at its centre and strong at its rim; the smaller ellipse after it
    // fills the middle with a pool of light that fades outwards.
    b.Ellipse({0.f, 0.04f}, {1.1f, 0.2f}, PuppetFill::Radial(Color::Hex(core, 0.1f), Color::Hex(edge, 0.95f)));
    b.Ellipse({0.f, 0.04f}, {0.75f, 0.12f}, PuppetFill::Radial(Color::Hex(core, 0.9f), Color::Hex(core, 0.f)));
    b.SetupAttachment("");
}

// Pieces worn on the front arm over the sleeve: pauldrons and cuffs.
void FrontArmDetails(ql::PuppetBuilder& b, HeroKind k, const Outfit& o) {
    // Hanging on the upper arm bone, the piece follows the shoulder's swing, and Dress opens it
    // after the sleeve so that it covers the arm's top end.
    b.Slot("pauldron", "armF_up").Attachment("pauldron");
    switch (k) {
        case HeroKind::Sword:
        case HeroKind::Shield:
            b.Ellipse({0.0f, -0.04f}, {0.14f, 0.11f}, G(0xE3E9F2, 0x8C96AE), kLine);
            b.Line({-0.1f, -0.1f}, {0.1f, -0.1f}, 0.025f, Color::Hex(k == HeroKind::Shield ? o.trim : 0xF6C453));
            break;
        case HeroKind::Magic:
            b.Polygon({{-0.1f, 0.04f}, {0.1f, 0.04f}, {0.16f, -0.3f}, {-0.14f, -0.3f}}, G(o.sleeve, o.sleeveShade), kLine);
            b.Line({-0.14f, -0.29f}, {0.16f, -0.29f}, 0.03f, Color::Hex(o.trim));
            break;
        default:
            b.Ellipse({0.0f, -0.03f}, {0.1f, 0.08f}, G(o.top, o.topShade), kLine);
            break;
    }
}
}  // namespace

// The order of these calls is the drawing order, from the aura at the back to the flash in front.
// Moving a call changes what covers what, though not which bone a part follows.
void Dress(ql::PuppetBuilder& b, HeroKind k) {
    const Outfit o = OutfitOf(k);
    Aura(b, k);
    BackPiece(b, k, o);
    Arm(b, "B", o, true);
    Hand(b, "handB", "handB", o.glove);
    Offhand(b, k);
    Leg(b, "B", o, true);
    Torso(b, k, o);
    Head(b, k, o);
    Leg(b, "F", o, false);
    // The hem hangs on the hip bone, so it doesn't swing with the leg, and it comes after the
    // front leg because it has to cover the thigh.
    if (k == HeroKind::Magic) {
        // The robe's front hem over the front leg.
        b.Slot("hem", "hip").Attachment("hem").Polygon({{-0.24f, 0.0f}, {0.26f, 0.0f}, {0.32f, -0.46f}, {-0.22f, -0.46f}},
                                                        G(o.top, o.topShade), kLine);
    }
    if (k == HeroKind::Bow || k == HeroKind::Gun) {
        // The weapon goes behind the front arm when the arm holds it across the body.
        Weapon(b, k);
        Arm(b, "F", o, false);
        FrontArmDetails(b, k, o);
        Hand(b, "handF", "handF", o.glove);
    } else {
        // Both branches open the same slots and differ only in where the weapon goes. Here it lies
        // over the sleeve, and in both cases the hand comes last so that it closes over the grip.
        Arm(b, "F", o, false);
        FrontArmDetails(b, k, o);
        Weapon(b, k);
        Hand(b, "handF", "handF", o.glove);
    }
    // Wakes and flashes come last and so cover the hero and the weapon.
    Trails(b, k);
    FxGlow(b, k);
}

}  // namespace HeroPuppetArt
