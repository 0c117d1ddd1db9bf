/*
 * Draws three sample puppets in code: a knight, a slime and a bat. Each builder function declares
 * a tree of bones, hangs slots with vector shapes on them, then keys clips against those bones and
 * slots by name, and returns the finished data. The names are plain strings, so renaming a bone,
 * slot or attachment means changing the clips that use it. Slots are declared from back to front.
 * The clip names matter outside as well: the gallery loops "Idle", "Run" and "Fly" and plays the
 * others once.
 */
#include "content/gallery/SamplePuppets.h"

#include "content/art/PuppetArt.h"
#include "platform/anim/PuppetBuilder.h"
#include "platform/anim/PuppetLibrary.h"

using ql::Color;
using ql::PuppetCurve;
using ql::PuppetFill;
using ql::Vec2;
using PuppetArt::Ink;
using PuppetArt::Lit;
using PuppetArt::Shade;

namespace SamplePuppets {
namespace {
// Shorthand for the curve most keys ease in with.
constexpr PuppetCurve kSmooth = PuppetCurve::Smooth;
}

// The knight stands on the origin facing +x, about 1.6 units tall, with a big helmet and a
// broad cuirass so it reads at phone size.
std::shared_ptr<const ql::PuppetData> Knight() {
    // The colours are shared across parts, with the darker steel kept for the limbs on the far
    // side so they recede behind the near ones. In the bone and slot names a final B marks the
    // back limb and F the front one.
    const Color steel = Color::Hex(0xB8C4D2), darkSteel = Color::Hex(0x76849A), cloth = Color::Hex(0xB8322C);
    const Color leather = Color::Hex(0x6B4A2B), gold = Color::Hex(0xE3B341), boot = Color::Hex(0x3B3442);
    ql::PuppetBuilder b("SampleKnight");
    // Offsets are relative to the parent, and a parent comes before its children. The heights add
    // up to the figure: hip at 0.62, torso at 0.64, head at 1.14, and the helmet's top 0.49 above
    // that, about 1.63. The sword bone rests turned by 75 degrees, so its blade can be drawn lying
    // along +x, and clip angles are kept small around that pose.
    b.Bone("root")
        .Bone("hip", "root", {0.f, 0.62f})
        .Bone("torso", "hip", {0.f, 0.02f})
        .Bone("head", "torso", {0.03f, 0.5f})
        .Bone("cape", "torso", {-0.14f, 0.46f})
        .Bone("shoulderB", "torso", {-0.1f, 0.4f})
        .Bone("forearmB", "shoulderB", {0.f, -0.23f})
        .Bone("shield", "forearmB", {0.08f, -0.1f})
        .Bone("thighB", "hip", {-0.1f, 0.f})
        .Bone("shinB", "thighB", {0.f, -0.3f})
        .Bone("thighF", "hip", {0.1f, 0.f})
        .Bone("shinF", "thighF", {0.f, -0.3f})
        .Bone("shoulderF", "torso", {0.1f, 0.4f})
        .Bone("forearmF", "shoulderF", {0.f, -0.23f})
        .Bone("sword", "forearmF", {0.f, -0.22f}, 75.f);

    // Hung on the root and not on the hip, so the shadow stays on the ground while the body bobs,
    // jumps or falls. The slot's alpha of 0.3 sets the strength and the radial fill softens the
    // edge; "Die" fades it out through the slot colour.
    b.Slot("shadow", "root", Color(0, 0, 0, 0.3f)).Attachment("shadow")
        .Ellipse({0.f, 0.02f}, {0.46f, 0.08f}, PuppetFill::Radial(Color(0, 0, 0, 1), Color(0, 0, 0, 0)));
    // Declared before the limbs and the body, so they cover its upper edge.
    b.Slot("cape", "cape").Attachment("cape")
        .Polygon({{0.04f, 0.04f}, {0.14f, 0.0f}, {0.08f, -0.5f}, {-0.16f, -0.64f}, {-0.3f, -0.52f}, {-0.1f, -0.05f}},
                 PuppetFill::Gradient(cloth, Shade(cloth, -0.45f)), Ink(cloth));
    // Back arm with the shield.
    b.Slot("upperArmB", "shoulderB").Attachment("arm");
    // Limb draws into the attachment opened just before it, so the two calls belong together. Its
    // length of 0.22 nearly reaches the forearm's bone, 0.23 below the shoulder.
    PuppetArt::Limb(b, 0.22f, 0.085f, darkSteel);
    b.Slot("forearmB", "forearmB").Attachment("arm");
    PuppetArt::Limb(b, 0.2f, 0.08f, darkSteel);
    // Has a bone of its own on the back forearm, so it follows that arm as it swings. The second
    // polygon is the gold emblem over the blue face.
    b.Slot("shield", "shield").Attachment("shield")
        .Polygon({{0.f, 0.3f}, {0.22f, 0.24f}, {0.2f, -0.08f}, {0.f, -0.34f}, {-0.2f, -0.08f}, {-0.22f, 0.24f}},
                 PuppetFill::Gradient(Color::Hex(0x4479C4), Color::Hex(0x1F3C6E)), Ink(Color::Hex(0x3D6FB6), 0.035f))
        .Polygon({{0.f, 0.22f}, {0.06f, 0.04f}, {0.f, -0.22f}, {-0.06f, 0.04f}}, PuppetFill::Gradient(gold, Shade(gold, -0.3f)));
    // Back leg.
    b.Slot("thighB", "thighB").Attachment("leg");
    PuppetArt::Limb(b, 0.28f, 0.1f, darkSteel);
    b.Slot("shinB", "shinB").Attachment("leg");
    PuppetArt::Limb(b, 0.24f, 0.09f, darkSteel);
    // The boot reaches 0.1 behind the shin and 0.17 in front, so the toe points along +x. Its sole
    // ends on the ground: 0.62 - 0.3 - 0.32 = 0. A change to the leg bones must keep that sum.
    b.RoundedRect({-0.1f, -0.32f, 0.27f, 0.12f}, 0.05f, Lit(boot), Ink(boot));
    // Body.
    b.Slot("torso", "torso").Attachment("torso")
        .RoundedRect({-0.25f, -0.04f, 0.5f, 0.52f}, 0.16f, Lit(steel, 0.3f), Ink(steel, 0.035f))
        .Polygon({{-0.14f, 0.42f}, {0.16f, 0.42f}, {0.12f, 0.16f}, {0.f, 0.1f}, {-0.12f, 0.16f}},
                 PuppetFill::Gradient(Color(1, 1, 1, 0.38f), Color(1, 1, 1, 0.f)))
        .RoundedRect({-0.26f, 0.0f, 0.52f, 0.1f}, 0.04f, Lit(leather), Ink(leather))
        .RoundedRect({-0.05f, 0.01f, 0.1f, 0.08f}, 0.02f, PuppetFill::Solid(gold));
    // The slot holds two helmets that share the same outline and visor, so "Hurt" can swap in the
    // pale one for 0.3 s without the head appearing to shift.
    b.Slot("head", "head").Attachment("helmet")
        .Polygon({{-0.02f, 0.44f}, {0.04f, 0.5f}, {-0.1f, 0.66f}, {-0.36f, 0.58f}, {-0.26f, 0.42f}},
                 PuppetFill::Gradient(Shade(cloth, 0.25f), cloth), Ink(cloth))
        .Ellipse({0.f, 0.22f}, {0.26f, 0.27f}, Lit(steel, 0.32f), Ink(steel, 0.035f))
        .RoundedRect({0.f, 0.15f, 0.25f, 0.08f}, 0.035f, PuppetFill::Solid(Color::Hex(0x161A22)))
        .Line({0.04f, 0.06f}, {0.04f, 0.13f}, 0.025f, Shade(steel, -0.4f))
        .Attachment("helmetHit")
        .Ellipse({0.f, 0.22f}, {0.26f, 0.27f}, Lit(Color::Hex(0xFFD7C9), 0.2f), Ink(steel, 0.035f))
        .RoundedRect({0.f, 0.15f, 0.25f, 0.08f}, 0.035f, PuppetFill::Solid(Color::Hex(0x161A22)));
    // Front leg.
    b.Slot("thighF", "thighF").Attachment("leg");
    // The near leg repeats the far one in lighter steel and slightly thicker, and its boot is a
    // little larger, which adds depth to a flat figure.
    PuppetArt::Limb(b, 0.28f, 0.105f, steel);
    b.Slot("shinF", "shinF").Attachment("leg");
    PuppetArt::Limb(b, 0.24f, 0.095f, steel);
    b.RoundedRect({-0.1f, -0.33f, 0.29f, 0.13f}, 0.055f, Lit(boot), Ink(boot));
    // Sword, then the front arm over its grip.
    b.Slot("sword", "sword").Attachment("sword")
        .Polygon({{0.1f, -0.045f}, {0.9f, -0.04f}, {1.02f, 0.f}, {0.9f, 0.04f}, {0.1f, 0.045f}},
                 PuppetFill::Gradient(Color::Hex(0xF4F8FF), Color::Hex(0x9AA7B8)), Ink(steel, 0.022f))
        .RoundedRect({0.06f, -0.13f, 0.06f, 0.26f}, 0.025f, PuppetFill::Gradient(gold, Shade(gold, -0.35f)), Ink(gold, 0.018f))
        .RoundedRect({-0.13f, -0.035f, 0.2f, 0.07f}, 0.025f, Lit(leather), Ink(leather, 0.018f))
        .Attachment("swordGlow")
        .Polygon({{0.1f, -0.06f}, {0.94f, -0.06f}, {1.08f, 0.f}, {0.94f, 0.06f}, {0.1f, 0.06f}},
                 PuppetFill::Gradient(Color::Hex(0xFFF6C8), Color::Hex(0xFFB347)), Ink(gold, 0.022f))
        .RoundedRect({0.06f, -0.13f, 0.06f, 0.26f}, 0.025f, PuppetFill::Gradient(gold, Shade(gold, -0.35f)))
        .RoundedRect({-0.13f, -0.035f, 0.2f, 0.07f}, 0.025f, Lit(leather))
        .SetupAttachment("sword");
    // Comes after the sword slot so that arm and glove hide the grip.
    b.Slot("upperArmF", "shoulderF").Attachment("arm");
    PuppetArt::Limb(b, 0.22f, 0.09f, steel);
    b.Slot("forearmF", "forearmF").Attachment("arm");
    PuppetArt::Limb(b, 0.2f, 0.085f, steel);
    // The glove sits at -0.22, exactly where the sword's bone joins the forearm, and the grip runs
    // across that point. Move one and the other must follow, or the sword floats beside the hand.
    b.Ellipse({0.f, -0.22f}, {0.085f, 0.085f}, Lit(leather), Ink(leather));

    // Idle: breathing.
    b.Animation("Idle", 1.6f)
        .Translate("torso", 0.f, {0, 0}).Translate("torso", 0.8f, {0, -0.025f}, kSmooth).Translate("torso", 1.6f, {0, 0}, kSmooth)
        .Rotate("shoulderF", 0.f, 8).Rotate("shoulderF", 0.8f, 12, kSmooth).Rotate("shoulderF", 1.6f, 8, kSmooth)
        .Rotate("shoulderB", 0.f, -8).Rotate("shoulderB", 0.8f, -4, kSmooth).Rotate("shoulderB", 1.6f, -8, kSmooth)
        .Rotate("cape", 0.f, 0).Rotate("cape", 0.8f, -4, kSmooth).Rotate("cape", 1.6f, 0, kSmooth)
        .Rotate("head", 0.f, 0).Rotate("head", 0.8f, 3, kSmooth).Rotate("head", 1.6f, 0, kSmooth);
    // Run: legs and arms in opposition, two steps.
    b.Animation("Run", 0.6f)
        .Rotate("thighF", 0.f, 35).Rotate("thighF", 0.3f, -30, kSmooth).Rotate("thighF", 0.6f, 35, kSmooth)
        .Rotate("thighB", 0.f, -30).Rotate("thighB", 0.3f, 35, kSmooth).Rotate("thighB", 0.6f, -30, kSmooth)
        .Rotate("shinF", 0.f, -10).Rotate("shinF", 0.15f, -60, kSmooth).Rotate("shinF", 0.3f, -5, kSmooth)
        .Rotate("shinF", 0.6f, -10, kSmooth)
        .Rotate("shinB", 0.f, -5).Rotate("shinB", 0.3f, -10, kSmooth).Rotate("shinB", 0.45f, -60, kSmooth)
        .Rotate("shinB", 0.6f, -5, kSmooth)
        .Rotate("shoulderF", 0.f, -25).Rotate("shoulderF", 0.3f, 40, kSmooth).Rotate("shoulderF", 0.6f, -25, kSmooth)
        .Rotate("shoulderB", 0.f, 35).Rotate("shoulderB", 0.3f, -30, kSmooth).Rotate("shoulderB", 0.6f, 35, kSmooth)
        .Rotate("torso", 0.f, -8).Rotate("torso", 0.6f, -8)
        .Rotate("cape", 0.f, 18).Rotate("cape", 0.15f, 28, kSmooth).Rotate("cape", 0.45f, 24, kSmooth).Rotate("cape", 0.6f, 18, kSmooth)
        .Translate("hip", 0.f, {0, 0}).Translate("hip", 0.15f, {0, 0.06f}, kSmooth).Translate("hip", 0.3f, {0, 0}, kSmooth)
        .Translate("hip", 0.45f, {0, 0.06f}, kSmooth).Translate("hip", 0.6f, {0, 0}, kSmooth)
        .Event(0.3f, "step").Event(0.6f, "step");
    // Attack: wind up, slash (the hit lands at 0.3 s), recover; the blade glows while it cuts.
    b.Animation("Attack", 0.7f)
        .Rotate("shoulderF", 0.f, 10).Rotate("shoulderF", 0.22f, 165, PuppetCurve::EaseOut).Rotate("shoulderF", 0.34f, 35, PuppetCurve::EaseIn)
        .Rotate("shoulderF", 0.7f, 10, kSmooth)
        .Rotate("forearmF", 0.f, 0).Rotate("forearmF", 0.22f, 30).Rotate("forearmF", 0.34f, 0).Rotate("forearmF", 0.7f, 0)
        .Rotate("sword", 0.f, 0).Rotate("sword", 0.22f, 20).Rotate("sword", 0.34f, -40, PuppetCurve::EaseIn).Rotate("sword", 0.7f, 0, kSmooth)
        .Rotate("torso", 0.f, 0).Rotate("torso", 0.22f, 10, PuppetCurve::EaseOut).Rotate("torso", 0.34f, -14).Rotate("torso", 0.7f, 0, kSmooth)
        .Rotate("thighF", 0.f, 0).Rotate("thighF", 0.3f, 25).Rotate("thighF", 0.7f, 0, kSmooth)
        .Rotate("thighB", 0.f, 0).Rotate("thighB", 0.3f, -20).Rotate("thighB", 0.7f, 0, kSmooth)
        .Attach("sword", 0.24f, "swordGlow").Attach("sword", 0.4f, "sword")
        .Event(0.3f, "hit", 10);
    // Jump: crouch, rise with tucked legs, land.
    b.Animation("Jump", 0.9f)
        .Translate("hip", 0.f, {0, 0}).Translate("hip", 0.12f, {0, -0.12f}, PuppetCurve::EaseOut)
        .Translate("hip", 0.45f, {0, 0.55f}, PuppetCurve::EaseOut).Translate("hip", 0.8f, {0, -0.06f}, PuppetCurve::EaseIn)
        .Translate("hip", 0.9f, {0, 0}, kSmooth)
        .Rotate("thighF", 0.f, 0).Rotate("thighF", 0.12f, 30).Rotate("thighF", 0.45f, 60).Rotate("thighF", 0.8f, 10).Rotate("thighF", 0.9f, 0)
        .Rotate("shinF", 0.f, 0).Rotate("shinF", 0.12f, -50).Rotate("shinF", 0.45f, -90).Rotate("shinF", 0.8f, -20).Rotate("shinF", 0.9f, 0)
        .Rotate("thighB", 0.f, 0).Rotate("thighB", 0.12f, 20).Rotate("thighB", 0.45f, 40).Rotate("thighB", 0.8f, 0)
        .Rotate("shinB", 0.f, 0).Rotate("shinB", 0.12f, -40).Rotate("shinB", 0.45f, -80).Rotate("shinB", 0.8f, -10).Rotate("shinB", 0.9f, 0)
        .Rotate("shoulderF", 0.f, 0).Rotate("shoulderF", 0.45f, 120, kSmooth).Rotate("shoulderF", 0.9f, 10, kSmooth)
        .Rotate("shoulderB", 0.f, 0).Rotate("shoulderB", 0.45f, 60, kSmooth).Rotate("shoulderB", 0.9f, -8, kSmooth)
        .Rotate("cape", 0.f, 0).Rotate("cape", 0.45f, -25, kSmooth).Rotate("cape", 0.8f, 30, kSmooth).Rotate("cape", 0.9f, 0)
        .Event(0.12f, "jump").Event(0.8f, "land");
    // Hurt: knocked back with a flash of the helmet.
    b.Animation("Hurt", 0.45f)
        .Rotate("torso", 0.f, 0).Rotate("torso", 0.1f, 18, PuppetCurve::EaseOut).Rotate("torso", 0.45f, 0, kSmooth)
        .Rotate("head", 0.f, 0).Rotate("head", 0.1f, 14, PuppetCurve::EaseOut).Rotate("head", 0.45f, 0, kSmooth)
        .Translate("hip", 0.f, {0, 0}).Translate("hip", 0.1f, {-0.12f, -0.03f}, PuppetCurve::EaseOut).Translate("hip", 0.45f, {0, 0}, kSmooth)
        .SlotColor("torso", 0.f, Color::Hex(0xFF8A80)).SlotColor("torso", 0.3f, ql::Colors::White)
        .Attach("head", 0.f, "helmetHit").Attach("head", 0.3f, "helmet");
    // Die: topple backwards and fade.
    b.Animation("Die", 1.2f)
        .Rotate("hip", 0.f, 0).Rotate("hip", 0.6f, 88, PuppetCurve::EaseIn).Rotate("hip", 1.2f, 86)
        .Translate("hip", 0.f, {0, 0}).Translate("hip", 0.6f, {-0.3f, -0.62f}, PuppetCurve::EaseIn).Translate("hip", 1.2f, {-0.3f, -0.62f})
        .Rotate("shoulderF", 0.f, 0).Rotate("shoulderF", 0.6f, 100).Rotate("shoulderB", 0.f, 0).Rotate("shoulderB", 0.6f, 120)
        .SlotColor("shadow", 0.f, Color(0, 0, 0, 0.28f)).SlotColor("shadow", 1.2f, Color(0, 0, 0, 0.f))
        .Event(0.6f, "fall");
    // The clips above rest on a few rules. "Idle" and "Run" end on the keys they start with, so
    // they loop without a jump. The "hit" event at 0.3 s falls inside the downswing from 0.22 to
    // 0.34 s. "Die" lowers the hip by 0.62, its full height, so the body ends lying at ground
    // level, and it stays there; whoever plays another clip next has to reset the pose first, as
    // the gallery does.
    return b.Build();
}

// The slime sits on the origin, about 0.85 units tall, looking towards +x.
std::shared_ptr<const ql::PuppetData> Slime() {
    // Two greens carry the whole body: a lightened one for the top of the gradient and the deep
    // one for its foot.
    const Color green = Color::Hex(0x62C95A), deep = Color::Hex(0x2E8A45);
    ql::PuppetBuilder b("SampleSlime");
    // The body's bone lies on the ground at the origin, so scaling it squashes the slime towards
    // its base and not its middle. Face and drop are children of the body and are carried along by
    // hops and squashes; the shadow hangs on the root and stays put.
    b.Bone("root").Bone("body", "root", {0.f, 0.f}).Bone("face", "body", {0.14f, 0.42f}).Bone("drop", "body", {-0.3f, 0.5f});
    b.Slot("shadow", "root", Color(0, 0, 0, 0.3f)).Attachment("shadow")
        .Ellipse({0.f, 0.02f}, {0.5f, 0.08f}, PuppetFill::Radial(Color(0, 0, 0, 1), Color(0, 0, 0, 0)));
    // The outline runs from a flat foot at 0.02 up to 0.84. The two white ellipses are highlights
    // on the side away from the face.
    b.Slot("body", "body").Attachment("body")
        .Polygon({{-0.52f, 0.02f}, {0.52f, 0.02f}, {0.56f, 0.16f}, {0.48f, 0.44f}, {0.3f, 0.7f}, {0.05f, 0.84f}, {-0.2f, 0.8f},
                  {-0.42f, 0.6f}, {-0.55f, 0.32f}, {-0.58f, 0.12f}},
                 PuppetFill::Gradient(Shade(green, 0.3f), deep), Ink(green, 0.03f))
        .Ellipse({-0.18f, 0.62f}, {0.13f, 0.07f}, PuppetFill::Solid(Color(1, 1, 1, 0.55f)))
        .Ellipse({-0.34f, 0.46f}, {0.04f, 0.04f}, PuppetFill::Solid(Color(1, 1, 1, 0.45f)));
    // A slot of its own, so "Idle" can let it lag behind the body and "Die" can remove it by
    // attaching an empty name.
    b.Slot("drop", "drop").Attachment("drop")
        .Ellipse({0.f, 0.f}, {0.06f, 0.08f}, Lit(green, 0.3f), Ink(green, 0.02f));
    // The slot holds three sets of eyes for the clips to swap. The face bone sits 0.14 right of
    // centre, which puts the eyes at 0.04 and 0.28 and makes the slime look towards +x.
    b.Slot("eyes", "face").Attachment("open");
    PuppetArt::Eye(b, {-0.1f, 0.05f}, 0.085f, Color::Hex(0x2A2A3A), {0.35f, -0.1f});
    PuppetArt::Eye(b, {0.14f, 0.05f}, 0.085f, Color::Hex(0x2A2A3A), {0.35f, -0.1f});
    // The lids run from -0.18 to -0.02 and from 0.06 to 0.22, so their middles match the open eyes
    // at -0.1 and 0.14 and a blink stays in place.
    b.Attachment("closed")
        .Line({-0.18f, 0.04f}, {-0.02f, 0.04f}, 0.03f, Color::Hex(0x173D22))
        .Line({0.06f, 0.04f}, {0.22f, 0.04f}, 0.03f, Color::Hex(0x173D22))
        .Attachment("angry")
        .Polygon({{-0.2f, 0.12f}, {-0.02f, 0.06f}, {-0.02f, 0.0f}, {-0.18f, 0.02f}}, PuppetFill::Solid(Color::Hex(0xFFF3C4)),
                 {Color::Hex(0x173D22), 0.02f})
        .Polygon({{0.24f, 0.12f}, {0.06f, 0.06f}, {0.06f, 0.0f}, {0.22f, 0.02f}}, PuppetFill::Solid(Color::Hex(0xFFF3C4)),
                 {Color::Hex(0x173D22), 0.02f})
        .SetupAttachment("open");
    // The open mouth is worn only in "Attack", from 0.2 to 0.5 s, which covers the "hit" event at
    // 0.32 s.
    b.Slot("mouth", "face").Attachment("smile")
        .Polygon({{-0.06f, -0.1f}, {0.1f, -0.1f}, {0.05f, -0.16f}, {-0.01f, -0.16f}}, PuppetFill::Solid(Color::Hex(0x173D22)))
        .Attachment("open")
        .Ellipse({0.02f, -0.14f}, {0.08f, 0.06f}, PuppetFill::Gradient(Color::Hex(0x6B1E2A), Color::Hex(0x2B0A12)),
                 {Color::Hex(0x173D22), 0.02f})
        .SetupAttachment("smile");

    // Idle: wobble and a blink.
    b.Animation("Idle", 1.2f)
        .Scale("body", 0.f, {1, 1}).Scale("body", 0.6f, {1.06f, 0.93f}, kSmooth).Scale("body", 1.2f, {1, 1}, kSmooth)
        .Translate("drop", 0.f, {0, 0}).Translate("drop", 0.6f, {0.02f, -0.04f}, kSmooth).Translate("drop", 1.2f, {0, 0}, kSmooth)
        .Attach("eyes", 0.f, "open").Attach("eyes", 0.9f, "closed").Attach("eyes", 1.0f, "open");
    // Hop: squash, leap, stretch, land.
    b.Animation("Hop", 0.8f)
        .Scale("body", 0.f, {1, 1}).Scale("body", 0.15f, {1.25f, 0.72f}, PuppetCurve::EaseOut).Scale("body", 0.3f, {0.82f, 1.22f})
        .Scale("body", 0.55f, {0.95f, 1.06f}).Scale("body", 0.68f, {1.3f, 0.7f}, PuppetCurve::EaseOut).Scale("body", 0.8f, {1, 1}, kSmooth)
        .Translate("body", 0.f, {0, 0}).Translate("body", 0.15f, {0, 0}).Translate("body", 0.42f, {0.f, 0.7f}, PuppetCurve::EaseOut)
        .Translate("body", 0.66f, {0, 0}, PuppetCurve::EaseIn).Translate("body", 0.8f, {0, 0})
        .SlotColor("shadow", 0.f, Color(0, 0, 0, 0.3f)).SlotColor("shadow", 0.42f, Color(0, 0, 0, 0.1f))
        .SlotColor("shadow", 0.66f, Color(0, 0, 0, 0.3f))
        .Event(0.15f, "jump").Event(0.66f, "land");
    // Attack: lunge forward with an open mouth.
    b.Animation("Attack", 0.7f)
        .Scale("body", 0.f, {1, 1}).Scale("body", 0.2f, {0.85f, 1.1f}, PuppetCurve::EaseOut).Scale("body", 0.32f, {1.35f, 0.85f}, PuppetCurve::EaseIn)
        .Scale("body", 0.7f, {1, 1}, kSmooth)
        .Translate("body", 0.f, {0, 0}).Translate("body", 0.2f, {-0.12f, 0}, PuppetCurve::EaseOut).Translate("body", 0.32f, {0.3f, 0}, PuppetCurve::EaseIn)
        .Translate("body", 0.7f, {0, 0}, kSmooth)
        .Attach("eyes", 0.f, "angry").Attach("mouth", 0.2f, "open").Attach("mouth", 0.5f, "smile").Attach("eyes", 0.6f, "open")
        .Event(0.32f, "hit", 5);
    // Hurt: a flash and a shudder.
    b.Animation("Hurt", 0.4f)
        .SlotColor("body", 0.f, Color::Hex(0xFFC0B8)).SlotColor("body", 0.4f, ql::Colors::White)
        .Scale("body", 0.f, {0.8f, 1.2f}).Scale("body", 0.1f, {1.2f, 0.85f}).Scale("body", 0.2f, {0.92f, 1.08f}).Scale("body", 0.4f, {1, 1}, kSmooth)
        .Attach("eyes", 0.f, "closed").Attach("eyes", 0.35f, "open");
    // Die: melt into a puddle.
    b.Animation("Die", 1.f)
        .Scale("body", 0.f, {1, 1}).Scale("body", 0.2f, {0.8f, 1.2f}).Scale("body", 1.f, {1.8f, 0.12f}, PuppetCurve::EaseIn)
        .Attach("eyes", 0.1f, "closed").Attach("eyes", 0.6f, "")
        .SlotColor("body", 0.f, ql::Colors::White).SlotColor("body", 1.f, Color(1, 1, 1, 0.6f))
        .Attach("drop", 0.2f, "")
        .Event(0.5f, "splat");
    // In most of the squash and stretch keys the width grows as the height shrinks, as in 1.25 by
    // 0.72, so the slime seems to keep its volume. In "Hop" the shadow is palest at 0.42 s, when
    // the body is highest, and back to full at 0.66 s, together with the "land" event; shift these
    // keys together. "Die" leaves eyes and drop detached, so a pose reset must come before the
    // next clip.
    return b.Build();
}

// The bat hovers about 0.6 units across, its body at the origin, facing +x.
std::shared_ptr<const ql::PuppetData> Bat() {
    // The wing colour serves as the dark end of the membrane's gradient and as the base of both
    // wings' outlines.
    const Color fur = Color::Hex(0x5B3F78), wing = Color::Hex(0x3A2550), membrane = Color::Hex(0x8D5FAF);
    ql::PuppetBuilder b("SampleBat");
    // The body hangs 0.9 above the root, which leaves the bat in the air and gives "Die" room to
    // drop it. Both wings join the body close to its middle, 0.04 to either side, so they overlap
    // when seen from the side.
    b.Bone("root").Bone("body", "root", {0.f, 0.9f}).Bone("wingB", "body", {-0.04f, 0.08f}).Bone("wingF", "body", {0.04f, 0.08f})
        .Bone("head", "body", {0.12f, 0.12f});
    // A wing rises from the shoulder: three fingers with the membrane scalloped between them.
    const std::vector<Vec2> wingShape = {{0.05f, 0.f},   {0.02f, 0.3f},  {-0.12f, 0.58f}, {-0.2f, 0.5f},  {-0.26f, 0.56f},
                                         {-0.34f, 0.42f}, {-0.44f, 0.44f}, {-0.46f, 0.26f}, {-0.22f, 0.08f}, {-0.1f, -0.02f}};
    // Both wings use the same outline. The back one is dimmed by its slot colour and declared
    // before the body, so it reads as the far wing.
    b.Slot("wingB", "wingB", Color(0.8f, 0.8f, 0.85f, 1.f)).Attachment("wing")
        .Polygon(wingShape, PuppetFill::Gradient(membrane, wing), Ink(wing, 0.025f));
    // The lighter ellipse is the belly, moved slightly towards +x; the two capsules are the feet.
    b.Slot("body", "body").Attachment("body")
        .Ellipse({0.f, 0.f}, {0.2f, 0.23f}, Lit(fur, 0.25f), Ink(fur))
        .Ellipse({0.04f, -0.05f}, {0.11f, 0.13f}, PuppetFill::Solid(Shade(fur, 0.25f)))
        .Capsule({-0.06f, -0.2f}, {-0.08f, -0.3f}, 0.025f, PuppetFill::Solid(Shade(fur, -0.3f)))
        .Capsule({0.06f, -0.2f}, {0.05f, -0.3f}, 0.025f, PuppetFill::Solid(Shade(fur, -0.3f)));
    // The ears come before the skull, which covers their lower ends. The head is seen from the
    // side, so it has one eye, placed right of centre, and one fang.
    b.Slot("head", "head").Attachment("head")
        .Polygon({{-0.13f, 0.06f}, {-0.1f, 0.3f}, {0.0f, 0.12f}}, Lit(fur), Ink(fur, 0.02f))
        .Polygon({{0.02f, 0.12f}, {0.12f, 0.32f}, {0.15f, 0.06f}}, Lit(fur), Ink(fur, 0.02f))
        .Ellipse({0.f, 0.f}, {0.17f, 0.15f}, Lit(fur, 0.25f), Ink(fur))
        .Ellipse({0.07f, 0.03f}, {0.045f, 0.045f}, PuppetFill::Radial(Color::Hex(0xFFF48A), Color::Hex(0xF0A020)))
        .Ellipse({0.08f, 0.03f}, {0.015f, 0.025f}, PuppetFill::Solid(Color::Hex(0x1A0E08)))
        .Polygon({{0.08f, -0.08f}, {0.1f, -0.14f}, {0.12f, -0.08f}}, PuppetFill::Solid(ql::Colors::White));
    // Declared last, over body and head, with lighter fills, so it reads as the near wing.
    b.Slot("wingF", "wingF").Attachment("wing")
        .Polygon(wingShape, PuppetFill::Gradient(Shade(membrane, 0.2f), Shade(wing, 0.1f)), Ink(wing, 0.025f));

    // The bat's only looping clip, in place of an idle. The near wing sweeps from 10 to 150
    // degrees and the far one from 25 to 135, so the two don't cover each other at the ends of the
    // stroke. First and last keys match for a clean loop, and "flap" fires at the turn of the
    // stroke.
    b.Animation("Fly", 0.4f)
        .Rotate("wingF", 0.f, 10).Rotate("wingF", 0.2f, 150, kSmooth).Rotate("wingF", 0.4f, 10, kSmooth)
        .Rotate("wingB", 0.f, 25).Rotate("wingB", 0.2f, 135, kSmooth).Rotate("wingB", 0.4f, 25, kSmooth)
        .Scale("wingF", 0.f, {1, 1}).Scale("wingF", 0.2f, {1.f, 0.75f}, kSmooth).Scale("wingF", 0.4f, {1, 1}, kSmooth)
        .Translate("body", 0.f, {0, 0.05f}).Translate("body", 0.2f, {0, -0.05f}, kSmooth).Translate("body", 0.4f, {0, 0.05f}, kSmooth)
        .Event(0.2f, "flap");
    // Draws back and up until 0.2 s, then dives to the far point at 0.32 s, where the "bite" event
    // fires; move the event along with that key. The wings start and end at 10 and 25 degrees, the
    // same as in "Fly", so going from one clip to the other fits.
    b.Animation("Attack", 0.6f)
        .Translate("body", 0.f, {0, 0}).Translate("body", 0.2f, {-0.1f, 0.15f}, PuppetCurve::EaseOut)
        .Translate("body", 0.32f, {0.45f, -0.35f}, PuppetCurve::EaseIn).Translate("body", 0.6f, {0, 0}, kSmooth)
        .Rotate("body", 0.f, 0).Rotate("body", 0.2f, 15).Rotate("body", 0.32f, -35).Rotate("body", 0.6f, 0, kSmooth)
        .Rotate("wingF", 0.f, 10).Rotate("wingF", 0.2f, -20).Rotate("wingF", 0.32f, 60).Rotate("wingF", 0.6f, 10)
        .Rotate("wingB", 0.f, 25).Rotate("wingB", 0.2f, -10).Rotate("wingB", 0.32f, 70).Rotate("wingB", 0.6f, 25)
        .Event(0.32f, "bite", 3);
    // Starts already tilted and red at time 0, so the blow shows at once, and then eases back.
    // Body and head are separate slots and need the tint each; the wings keep their own colours.
    b.Animation("Hurt", 0.35f)
        .Rotate("body", 0.f, 25).Rotate("body", 0.35f, 0, kSmooth)
        .SlotColor("body", 0.f, Color::Hex(0xFF9090)).SlotColor("body", 0.35f, ql::Colors::White)
        .SlotColor("head", 0.f, Color::Hex(0xFF9090)).SlotColor("head", 0.35f, ql::Colors::White);
    // Falls 0.8 from its height of 0.9, ending just above the ground while turning over by 200
    // degrees. The ease-in makes the fall gather speed, and "thud" comes with the last key.
    b.Animation("Die", 1.f)
        .Translate("body", 0.f, {0, 0}).Translate("body", 1.f, {0.f, -0.8f}, PuppetCurve::EaseIn)
        .Rotate("body", 0.f, 0).Rotate("body", 1.f, 200, PuppetCurve::EaseIn)
        .Rotate("wingF", 0.f, 10).Rotate("wingF", 1.f, 100).Rotate("wingB", 0.f, 25).Rotate("wingB", 1.f, 90)
        .Event(1.f, "thud");
    // Hands over the finished, read-only data; the puppets' clips and shapes can't be changed
    // through the returned pointer.
    return b.Build();
}

// Passes the builder functions themselves, not built puppets. Each library name equals the name
// given to its builder: the gallery loads a puppet by the first and labels it from the second,
// dropping "Sample". A new sample needs a line here, and the gallery then finds it through the
// library's names.
void Register() {
    ql::PuppetLibrary::Register("SampleKnight", Knight, "Samples");
    ql::PuppetLibrary::Register("SampleSlime", Slime, "Samples");
    ql::PuppetLibrary::Register("SampleBat", Bat, "Samples");
}

}  // namespace SamplePuppets
