// The beasts: Mossling, Bog Hound, Stone Grub. Each is drawn facing +x under a "flip" bone that
// mirrors it, so the finished puppet faces −x at positive scale like every monster.
#include "content/monsters/MonsterDress.h"
#include "content/monsters/MonsterKinds.h"
#include "content/monsters/MonsterRig.h"

using namespace MonsterDress;
using ql::PuppetCurve;

namespace MonsterPuppets {
namespace {
constexpr PuppetCurve kSmooth = PuppetCurve::Smooth;
constexpr PuppetCurve kOut = PuppetCurve::EaseOut;

}  // namespace

// A round blob of living moss: a shiny green dome with tufts, little sprouts and two big eyes.
std::shared_ptr<const ql::PuppetData> Mossling() {
    // The builder remembers what was opened last: shapes go into the latest attachment and keys
    // into the latest clip. Statements that name neither, such as a lone Rotate or Ellipse,
    // therefore change meaning if they are moved past another Slot or Animation call.
    ql::PuppetBuilder b("MonsterMossling");
    MonsterRig::FlippedRoot(b);
    // The sprouts and the face hang from "body", so every squash, hop and tumble keyed on that one
    // bone carries them along. The body pivot sits at the flat base of the dome (y = 0), so a
    // vertical squash presses it toward the ground instead of shrinking it around its middle.
    b.Bone("body", "root").Bone("top", "body", {0.f, 0.7f}).Bone("face", "body", {0.12f, 0.38f});
    Shadow(b, 0.5f);
    b.Slot("body", "body").Attachment("body");
    b.Polygon({{-0.46f, 0.0f}, {-0.48f, 0.24f}, {-0.36f, 0.52f}, {-0.12f, 0.7f}, {0.14f, 0.7f}, {0.38f, 0.54f}, {0.48f, 0.26f}, {0.46f, 0.0f}},
              PuppetFill::Gradient(C(0x8BD45A), C(0x3F8A2E)), Ink(0x5FA83A, 0.03f));
    b.Ellipse({-0.14f, 0.5f}, {0.14f, 0.08f}, PuppetFill::Solid(C(0xFFFFFF, 0.3f)));
    // Only the first entry spells out std::tuple. It fixes the element type, and the braced
    // entries after it convert to that type. Each tuft is flattened to 0.8 of its width, so r =
    // 0.07 gives a height radius of 0.056.
    for (auto [x, y, r] : {std::tuple{-0.3f, 0.2f, 0.07f}, {0.28f, 0.14f, 0.06f}, {-0.05f, 0.1f, 0.05f}, {0.36f, 0.38f, 0.05f}})
        b.Ellipse({x, y}, {r, r * 0.8f}, Flat(0x5A9A34));
    b.Slot("sprouts", "top").Attachment("sprouts");
    b.Capsule({0.f, -0.04f}, {-0.06f, 0.16f}, 0.02f, Flat(0x4E7A2A));
    b.Ellipse({-0.14f, 0.18f}, {0.09f, 0.04f}, Lit(0x9BE060), Ink(0x5FA83A, 0.015f));
    b.Ellipse({0.04f, 0.2f}, {0.08f, 0.035f}, Lit(0x9BE060), Ink(0x5FA83A, 0.015f));
    b.Ellipse({0.0f, 0.1f}, {0.04f, 0.04f}, Flat(0xF2D04A));
    b.Slot("face", "face").Attachment("face");
    // The eye further toward +x is slightly smaller (0.08 against 0.09), which turns the face a
    // little toward the side it looks at.
    PuppetArt::Eye(b, {-0.06f, 0.02f}, 0.09f, C(0x2A1A10), {0.35f, -0.05f});
    PuppetArt::Eye(b, {0.16f, 0.0f}, 0.08f, C(0x2A1A10), {0.35f, -0.05f});
    b.Polygon({{-0.02f, -0.14f}, {0.2f, -0.14f}, {0.12f, -0.2f}, {0.04f, -0.2f}}, Flat(0x2A3A14));

    b.Animation("Appear", 0.5f).Scale("body", 0.f, {0.2f, 0.2f}).Scale("body", 0.3f, {1.2f, 0.85f}, kOut).Scale("body", 0.5f, {1.f, 1.f}, kSmooth);
    // First and last keys are equal, so the clip can repeat without a jump. Stretch and squash
    // nearly cancel, 1.06 * 0.94 being about 0.996, so the blob seems to keep its volume while it
    // breathes.
    b.Animation("Idle", 1.2f).Scale("body", 0.f, {1.f, 1.f}).Scale("body", 0.6f, {1.06f, 0.94f}, kSmooth).Scale("body", 1.2f, {1.f, 1.f}, kSmooth);
    // Still part of "Idle", since no new clip has been opened. The sway peaks at 0.6, together
    // with the squash above.
    b.Rotate("top", 0.f, -6.f).Rotate("top", 0.6f, 8.f, kSmooth).Rotate("top", 1.2f, -6.f, kSmooth);
    // Hops: squash, leap, land.
    b.Animation("Walk", 0.6f)
        .Scale("body", 0.f, {1.15f, 0.85f}).Scale("body", 0.15f, {0.9f, 1.12f}, kOut).Scale("body", 0.45f, {1.f, 1.f}, kSmooth)
        .Scale("body", 0.6f, {1.15f, 0.85f}, PuppetCurve::EaseIn)
        .Translate("body", 0.f, {0.f, 0.f}).Translate("body", 0.3f, {0.f, 0.22f}, kOut).Translate("body", 0.55f, {0.f, 0.f}, PuppetCurve::EaseIn)
        .Translate("body", 0.6f, {0.f, 0.f});
    // The squash and the small step back end at 0.3 as a wind-up. The leap then reaches x = 0.45
    // by 0.42 while the body stretches, touches down at 0.55 and slides home by 0.7. Positive x is
    // forward here because the art is drawn facing +x.
    b.Animation("Attack1", 0.7f)
        .Scale("body", 0.f, {1.f, 1.f}).Scale("body", 0.3f, {1.25f, 0.75f}, kSmooth).Scale("body", 0.4f, {0.85f, 1.15f}, kOut)
        .Scale("body", 0.7f, {1.f, 1.f}, kSmooth)
        .Translate("body", 0.f, {0.f, 0.f}).Translate("body", 0.3f, {-0.1f, 0.f}).Translate("body", 0.42f, {0.45f, 0.2f}, kOut)
        .Translate("body", 0.55f, {0.4f, 0.f}, PuppetCurve::EaseIn).Translate("body", 0.7f, {0.f, 0.f}, kSmooth)
        .Rotate("body", 0.3f, 10.f).Rotate("body", 0.42f, -20.f).Rotate("body", 0.7f, 0.f);
    b.Animation("Hit", 0.36f).Scale("body", 0.f, {1.f, 1.f}).Scale("body", 0.08f, {1.3f, 0.7f}, kOut).Scale("body", 0.36f, {1.f, 1.f}, kSmooth);
    // No clip name is passed, so this has to come straight after "Hit" is opened and before
    // "Fall". The 0.36 repeats that clip's length; change the two together.
    MonsterRig::TintAll(b, 0.36f, ql::Color(1.f, 0.6f, 0.6f, 1.f));
    // The positive turn tips the dome over backward, a little past flat (100) before it settles at
    // 90. The closing pose, 90 degrees at (-0.3, 0), is exactly where "GetUp" starts, so an edit
    // to one clip needs the same edit in the other.
    b.Animation("Fall", 0.5f)
        .Rotate("body", 0.f, 0.f).Rotate("body", 0.3f, 100.f, kOut).Rotate("body", 0.5f, 90.f)
        .Translate("body", 0.f, {0.f, 0.f}).Translate("body", 0.3f, {-0.2f, 0.3f}, kOut).Translate("body", 0.5f, {-0.3f, 0.0f}, PuppetCurve::EaseIn);
    // Swings past upright to -10 before settling at 0, with a small hop at the same moment, so the
    // recovery ends in the rest pose.
    b.Animation("GetUp", 0.5f)
        .Rotate("body", 0.f, 90.f).Rotate("body", 0.35f, -10.f, kOut).Rotate("body", 0.5f, 0.f)
        .Translate("body", 0.f, {-0.3f, 0.f}).Translate("body", 0.35f, {-0.1f, 0.15f}, kOut).Translate("body", 0.5f, {0.f, 0.f});
    b.Animation("Die", 1.f)
        .Scale("body", 0.f, {1.f, 1.f}).Scale("body", 0.2f, {1.3f, 0.7f}, kOut).Scale("body", 0.7f, {1.6f, 0.2f}, kSmooth)
        .Scale("body", 1.f, {1.7f, 0.1f});
    // The fade starts at 0.5, while the body is still flattening toward its 0.7 key, and ends with
    // the clip at 1.0.
    MonsterRig::FadeAll(b, 0.5f, 1.f);
    return b.Build();
}

// A lean swamp hound: dark teal fur, a long snout full of teeth, yellow eyes, a ragged tail.
std::shared_ptr<const ql::PuppetData> BogHound() {
    ql::PuppetBuilder b("MonsterBogHound");
    MonsterRig::FlippedRoot(b);
    // All four legs hang from "body", so moving the body moves the paws too. Heights add up to the
    // ground: for legFB, 0.55 - 0.08 - 0.24 for the lower bone and - 0.24 for the paw gives -0.01.
    // Changing one offset lifts or sinks the paw unless another makes up for it.
    b.Bone("body", "root", {0.f, 0.55f})
        .Bone("neck", "body", {0.36f, 0.08f})
        .Bone("head", "neck", {0.14f, 0.1f})
        .Bone("jaw", "head", {0.06f, -0.06f})
        .Bone("tail", "body", {-0.42f, 0.06f})
        .Bone("legFB", "body", {0.26f, -0.08f}).Bone("legFB_lo", "legFB", {0.f, -0.24f})
        .Bone("legBB", "body", {-0.3f, -0.06f}).Bone("legBB_lo", "legBB", {0.f, -0.24f})
        .Bone("legFF", "body", {0.32f, -0.1f}).Bone("legFF_lo", "legFF", {0.f, -0.24f})
        .Bone("legBF", "body", {-0.24f, -0.08f}).Bone("legBF_lo", "legBF", {0.f, -0.24f});
    const unsigned fur = 0x3E6A64, furDark = 0x2A4A46, belly = 0x6A8A70;
    Shadow(b, 0.7f);
    // Each leg is two limbs whose slots share their bones' names. The upper length of 0.24 matches
    // the offset of the lower bone, so the parts meet at the knee. The paw is drawn last because
    // it must land in the lower limb's attachment and swing with it.
    auto leg = [&](const char* up, const char* lo, unsigned c) {
        Limb(b, up, up, 0.24f, 0.065f, c);
        Limb(b, lo, lo, 0.22f, 0.05f, c);
        b.Ellipse({0.04f, -0.24f}, {0.07f, 0.04f}, Lit(0x2A2A2A), Ink(0x2A2A2A));
    };
    // The darker pair goes in before the body and the lighter pair after the head. This slot order
    // layers the legs behind and in front of the torso.
    leg("legFB", "legFB_lo", furDark);
    leg("legBB", "legBB_lo", furDark);
    b.Slot("tail", "tail").Attachment("tail").Polygon({{0.04f, 0.04f}, {-0.2f, 0.14f}, {-0.44f, 0.22f}, {-0.3f, 0.08f}, {-0.4f, 0.02f}, {0.04f, -0.06f}},
                                                       PuppetFill::Gradient(C(fur), C(furDark)), Ink(fur));
    b.Slot("body", "body").Attachment("body");
    b.Ellipse({0.f, 0.f}, {0.48f, 0.22f}, PuppetFill::Gradient(C(0x4E7E76), C(furDark)), Ink(fur, 0.03f));
    b.Ellipse({0.04f, -0.1f}, {0.3f, 0.1f}, Flat(belly, 0.7f));
    for (float x : {-0.3f, -0.15f, 0.0f, 0.15f}) b.Polygon({{x, 0.18f}, {x + 0.06f, 0.3f}, {x + 0.1f, 0.18f}}, Flat(furDark));
    // The jaw is added before the head, so the skull covers its hinge. Its teeth use a negative
    // height and the upper row a positive one, which makes the two rows point at each other.
    b.Slot("jaw", "jaw").Attachment("jaw").Polygon({{-0.04f, 0.0f}, {0.3f, -0.02f}, {0.28f, -0.08f}, {-0.02f, -0.08f}}, Lit(fur), Ink(fur));
    Teeth(b, {0.02f, 0.0f}, {0.28f, -0.02f}, 5, -0.04f);
    b.Slot("head", "head").Attachment("head");
    b.Ellipse({0.f, 0.02f}, {0.16f, 0.13f}, Lit(0x4E7E76, 0.2f), Ink(fur));
    b.Polygon({{0.04f, 0.08f}, {0.36f, 0.0f}, {0.36f, -0.04f}, {0.04f, -0.06f}}, Lit(0x4E7E76), Ink(fur));
    b.Ellipse({0.36f, -0.01f}, {0.035f, 0.03f}, Flat(0x141414));
    Teeth(b, {0.08f, -0.05f}, {0.33f, -0.04f}, 5, 0.035f);
    b.Polygon({{-0.08f, 0.1f}, {-0.14f, 0.3f}, {0.02f, 0.14f}}, Lit(furDark), Ink(fur));
    b.Ellipse({0.08f, 0.06f}, {0.035f, 0.028f}, Flat(0xF2D04A), {C(0x1A1208), 0.012f});
    // The pupil must follow the yellow eye, as later shapes cover earlier ones in the same
    // attachment.
    b.Ellipse({0.09f, 0.06f}, {0.012f, 0.024f}, Flat(0x101010));
    leg("legFF", "legFF_lo", fur);
    leg("legBF", "legBF_lo", fur);

    // Keys one trot pose: legFF and legBB turn by a, the other diagonal by -a. A positive angle
    // swings a paw forward, and a leg that is swung back also bends its knee by -25. With a = 30,
    // legFF and legBB reach forward with straight knees while legFB and legBF trail bent. With a =
    // 0 all four knees are straight.
    auto legs = [&](float t, float a) {
        b.Rotate("legFF", t, a).Rotate("legBB", t, a).Rotate("legFB", t, -a).Rotate("legBF", t, -a);
        b.Rotate("legFF_lo", t, a < 0 ? -25.f : 0.f).Rotate("legBB_lo", t, a < 0 ? -25.f : 0.f);
        b.Rotate("legFB_lo", t, a > 0 ? -25.f : 0.f).Rotate("legBF_lo", t, a > 0 ? -25.f : 0.f);
    };
    // Translate keys are offsets from the bone's setup position: {0, 0} means the body is back at
    // its height of 0.55, not at the ground.
    b.Animation("Appear", 0.5f).Translate("body", 0.f, {0.f, -0.3f}).Translate("body", 0.5f, {0.f, 0.f}, kOut)
        .Scale("root", 0.f, {0.8f, 0.8f}).Scale("root", 0.5f, {1.f, 1.f}, kOut);
    b.Animation("Idle", 1.f).Rotate("tail", 0.f, -10.f).Rotate("tail", 0.5f, 14.f, kSmooth).Rotate("tail", 1.f, -10.f, kSmooth)
        .Translate("body", 0.f, {0.f, 0.f}).Translate("body", 0.5f, {0.f, -0.02f}, kSmooth).Translate("body", 1.f, {0.f, 0.f}, kSmooth)
        .Rotate("jaw", 0.f, 0.f).Rotate("jaw", 0.5f, -8.f, kSmooth).Rotate("jaw", 1.f, 0.f, kSmooth);
    // The legs reach their extremes at 0, 0.25 and 0.5, when the body is low. It rises by 0.05
    // halfway between, so there are two bobs per cycle, one for each diagonal step.
    b.Animation("Walk", 0.5f);
    legs(0.f, 30.f);
    legs(0.25f, -30.f);
    legs(0.5f, 30.f);
    b.Translate("body", 0.f, {0.f, 0.f}).Translate("body", 0.125f, {0.f, 0.05f}, kSmooth).Translate("body", 0.25f, {0.f, 0.f}, kSmooth)
        .Translate("body", 0.375f, {0.f, 0.05f}, kSmooth).Translate("body", 0.5f, {0.f, 0.f}, kSmooth)
        .Rotate("tail", 0.f, 10.f).Rotate("tail", 0.25f, -10.f).Rotate("tail", 0.5f, 10.f);
    // All key times are fractions of d, so both bites share one rhythm: jaw open and body drawn
    // back at 0.35, strike at 0.5, rest at d. For "Attack1", d = 0.55 puts the strike at 0.275;
    // "Attack2", with d = 0.8, strikes at 0.4 and lunges twice as far. The jaw closes to 5,
    // slightly past shut, to give the snap some weight.
    auto bite = [&](const char* name, float d, float lunge) {
        b.Animation(name, d)
            .Rotate("jaw", 0.f, 0.f).Rotate("jaw", d * 0.35f, -40.f, kSmooth).Rotate("jaw", d * 0.5f, 5.f, kOut).Rotate("jaw", d, 0.f)
            .Rotate("neck", 0.f, 0.f).Rotate("neck", d * 0.35f, 20.f).Rotate("neck", d * 0.5f, -15.f, kOut).Rotate("neck", d, 0.f)
            .Translate("root", 0.f, {0.f, 0.f}).Translate("root", d * 0.35f, {-0.1f, 0.f}).Translate("root", d * 0.5f, {lunge, 0.1f}, kOut)
            .Translate("root", d, {0.f, 0.f}, kSmooth);
        legs(d * 0.35f, -20.f);
        legs(d * 0.5f, 25.f);
        legs(d, 0.f);
    };
    bite("Attack1", 0.55f, 0.35f);
    bite("Attack2", 0.8f, 0.7f);
    b.Animation("Hit", 0.36f).Rotate("body", 0.f, 0.f).Rotate("body", 0.08f, 12.f, kOut).Rotate("body", 0.36f, 0.f, kSmooth)
        .Translate("root", 0.f, {0.f, 0.f}).Translate("root", 0.08f, {-0.1f, 0.f}, kOut).Translate("root", 0.36f, {0.f, 0.f});
    MonsterRig::TintAll(b, 0.36f, ql::Color(1.f, 0.6f, 0.6f, 1.f));
    b.Animation("Fall", 0.5f).Rotate("body", 0.f, 0.f).Rotate("body", 0.3f, 170.f, kOut).Rotate("body", 0.5f, 180.f)
        .Translate("body", 0.f, {0.f, 0.f}).Translate("body", 0.3f, {-0.2f, 0.2f}, kOut).Translate("body", 0.5f, {-0.3f, -0.1f});
    // Starts from the last pose of "Fall" and keeps rolling the same way, 180 to 370 and back to
    // 360. Ending at 360 looks the same as 0 but avoids unrolling backward; a final key of 0 would
    // spin the hound the wrong way.
    b.Animation("GetUp", 0.5f).Rotate("body", 0.f, 180.f).Rotate("body", 0.35f, 370.f, kOut).Rotate("body", 0.5f, 360.f)
        .Translate("body", 0.f, {-0.3f, -0.1f}).Translate("body", 0.3f, {-0.1f, 0.25f}, kOut).Translate("body", 0.5f, {0.f, 0.f});
    b.Animation("Die", 1.f).Rotate("body", 0.f, 0.f).Rotate("body", 0.4f, 180.f, kOut).Translate("body", 0.f, {0.f, 0.f})
        .Translate("body", 0.4f, {-0.2f, -0.12f}, kOut);
    MonsterRig::FadeAll(b, 0.6f, 1.f);
    return b.Build();
}

// A boulder-backed larva: four grey stone segments over a pale soft belly, and snapping mandibles.
std::shared_ptr<const ql::PuppetData> StoneGrub() {
    ql::PuppetBuilder b("MonsterStoneGrub");
    MonsterRig::FlippedRoot(b);
    // The segments and the head are siblings under "root", not a chain, so each can bob without
    // dragging the next. Moves of the whole grub are keyed on "root"; the mandibles follow the
    // head.
    b.Bone("seg0", "root", {-0.5f, 0.28f}).Bone("seg1", "root", {-0.2f, 0.34f}).Bone("seg2", "root", {0.12f, 0.38f})
        .Bone("head", "root", {0.46f, 0.34f}).Bone("mandT", "head", {0.2f, 0.0f}).Bone("mandB", "head", {0.2f, -0.08f});
    Shadow(b, 0.8f);
    const unsigned stone = 0x8A8E96, dark = 0x5A5E66, belly = 0xD8C8A8;
    // The bone name also serves as slot and attachment name. The outline is mostly multiples of r,
    // so one radius resizes a whole segment: r = 0.3 puts the top of the shell at 0.285.
    auto segment = [&](const char* bone, float r) {
        b.Slot(bone, bone).Attachment(bone);
        b.Ellipse({0.f, -0.08f}, {r * 0.95f, r * 0.55f}, Lit(belly, 0.15f), Ink(belly));
        b.Polygon({{-r, -0.06f}, {-r * 0.8f, r * 0.6f}, {-r * 0.2f, r * 0.95f}, {r * 0.5f, r * 0.85f}, {r, r * 0.3f}, {r * 0.9f, -0.08f}},
                  PuppetFill::Gradient(C(0xA8ACB4), C(dark)), Ink(stone, 0.03f));
        b.Line({-r * 0.4f, r * 0.6f}, {-r * 0.1f, r * 0.3f}, 0.02f, C(dark));
        b.Ellipse({r * 0.3f, r * 0.55f}, {r * 0.16f, r * 0.1f}, Flat(0xC8CCD4, 0.6f));
    };
    // Neighbours overlap: seg0 reaches x = -0.5 + 0.24 = -0.26 while seg1 begins at -0.2 - 0.3 =
    // -0.5. Adding them from tail to head lets each one cover the seam of the one behind.
    segment("seg0", 0.24f);
    segment("seg1", 0.3f);
    segment("seg2", 0.33f);
    b.Slot("mandB", "mandB").Attachment("m").Polygon({{0.f, 0.f}, {0.22f, -0.06f}, {0.28f, 0.04f}, {0.16f, 0.0f}}, Lit(0x4A3A2A), Ink(0x4A3A2A));
    b.Slot("head", "head").Attachment("head");
    b.Ellipse({0.06f, 0.0f}, {0.24f, 0.22f}, PuppetFill::Gradient(C(0x9A9EA6), C(dark)), Ink(stone, 0.03f));
    b.Ellipse({0.16f, 0.08f}, {0.035f, 0.035f}, Flat(0xFF8A2A));
    b.Ellipse({0.08f, 0.1f}, {0.03f, 0.03f}, Flat(0xFF8A2A));
    b.Slot("mandT", "mandT").Attachment("m").Polygon({{0.f, 0.f}, {0.22f, 0.06f}, {0.28f, -0.04f}, {0.16f, 0.0f}}, Lit(0x4A3A2A), Ink(0x4A3A2A));

    // Moves neighbours in opposite directions, which reads as a ripple. With a = 1 the offsets are
    // 0.04, -0.04, 0.04 and -0.03 for the head; a negative a flips them all.
    auto wave = [&](float t, float a) {
        b.Translate("seg0", t, {0.f, 0.04f * a}, kSmooth).Translate("seg1", t, {0.f, -0.04f * a}, kSmooth)
            .Translate("seg2", t, {0.f, 0.04f * a}, kSmooth).Translate("head", t, {0.f, -0.03f * a}, kSmooth);
    };
    b.Animation("Appear", 0.5f).Translate("root", 0.f, {0.f, -0.5f}).Translate("root", 0.5f, {0.f, 0.f}, kOut);
    b.Animation("Idle", 1.4f);
    // Half the strength of the walk. The wave returns to its first value at the clip's end so that
    // the loop closes.
    wave(0.f, 0.5f), wave(0.7f, -0.5f), wave(1.4f, 0.5f);
    b.Rotate("mandT", 0.f, 0.f).Rotate("mandT", 0.7f, 12.f, kSmooth).Rotate("mandT", 1.4f, 0.f, kSmooth)
        .Rotate("mandB", 0.f, 0.f).Rotate("mandB", 0.7f, -12.f, kSmooth).Rotate("mandB", 1.4f, 0.f, kSmooth);
    b.Animation("Walk", 0.8f);
    wave(0.f, 1.f), wave(0.4f, -1.f), wave(0.8f, 1.f);
    b.Scale("seg1", 0.f, {1.f, 1.f}).Scale("seg1", 0.4f, {0.9f, 1.1f}, kSmooth).Scale("seg1", 0.8f, {1.f, 1.f}, kSmooth);
    // The mandibles open to 35 and -35 while the head draws back, then cross slightly past closed
    // at 0.33, the same moment the head thrusts forward by 0.3. Keep those times equal, or the
    // snap will miss the lunge.
    b.Animation("Attack1", 0.6f)
        .Rotate("mandT", 0.f, 0.f).Rotate("mandT", 0.25f, 35.f).Rotate("mandT", 0.33f, -10.f, kOut).Rotate("mandT", 0.6f, 0.f)
        .Rotate("mandB", 0.f, 0.f).Rotate("mandB", 0.25f, -35.f).Rotate("mandB", 0.33f, 10.f, kOut).Rotate("mandB", 0.6f, 0.f)
        .Translate("head", 0.f, {0.f, 0.f}).Translate("head", 0.25f, {-0.1f, 0.05f}).Translate("head", 0.33f, {0.3f, -0.05f}, kOut)
        .Translate("head", 0.6f, {0.f, 0.f}, kSmooth);
    // Curls up and rolls into the hero.
    b.Animation("Attack2", 1.0f)
        .Rotate("root", 0.f, 0.f).Rotate("root", 0.35f, 30.f, kSmooth).Rotate("root", 0.55f, -340.f, PuppetCurve::EaseIn)
        .Rotate("root", 0.8f, -360.f, kOut).Rotate("root", 1.0f, -360.f)
        .Translate("root", 0.f, {0.f, 0.f}).Translate("root", 0.35f, {-0.1f, 0.3f}).Translate("root", 0.5f, {0.9f, 0.4f}, kOut)
        .Translate("root", 0.6f, {1.1f, 0.f}, PuppetCurve::EaseIn).Translate("root", 1.0f, {0.f, 0.f}, kSmooth);
    b.Animation("Hit", 0.36f).Translate("root", 0.f, {0.f, 0.f}).Translate("root", 0.08f, {-0.12f, 0.04f}, kOut)
        .Translate("root", 0.36f, {0.f, 0.f});
    MonsterRig::TintAll(b, 0.36f, ql::Color(1.f, 0.6f, 0.6f, 1.f));
    b.Animation("Fall", 0.5f).Rotate("root", 0.f, 0.f).Rotate("root", 0.3f, 30.f, kOut).Rotate("root", 0.5f, 20.f)
        .Translate("root", 0.f, {0.f, 0.f}).Translate("root", 0.3f, {-0.2f, 0.3f}, kOut).Translate("root", 0.5f, {-0.3f, 0.f});
    // Begins at 20 degrees and (-0.3, 0), the last keys of "Fall".
    b.Animation("GetUp", 0.5f).Rotate("root", 0.f, 20.f).Rotate("root", 0.5f, 0.f, kSmooth)
        .Translate("root", 0.f, {-0.3f, 0.f}).Translate("root", 0.5f, {0.f, 0.f}, kSmooth);
    // The squash is on "root", which lies at ground level, so the whole grub sinks flat rather
    // than floating. The head drops a further 0.15 by itself.
    b.Animation("Die", 1.f).Scale("root", 0.f, {1.f, 1.f}).Scale("root", 0.6f, {1.1f, 0.4f}, kSmooth)
        .Translate("head", 0.f, {0.f, 0.f}).Translate("head", 0.4f, {0.f, -0.15f}, kOut);
    MonsterRig::FadeAll(b, 0.5f, 1.f);
    return b.Build();
}

}  // namespace MonsterPuppets
