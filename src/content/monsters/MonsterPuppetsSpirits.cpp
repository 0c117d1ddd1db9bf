// The uncanny ones: Frost Wraith (a floating cloak of ice) and Powder Imp (a small winged devil
// hugging a lit powder keg, the timed monster that explodes).
#include "content/monsters/MonsterDress.h"
#include "content/monsters/MonsterHumanoid.h"
#include "content/monsters/MonsterKinds.h"
#include "content/monsters/MonsterRig.h"

using namespace MonsterDress;
using ql::PuppetCurve;

namespace MonsterPuppets {
namespace {
// Short names for the two easings used in the hand-made clips below. Keys written without a curve
// fall back to the builder's default.
constexpr PuppetCurve kSmooth = PuppetCurve::Smooth;
constexpr PuppetCurve kOut = PuppetCurve::EaseOut;
}  // namespace

// A hovering shroud of frost: a pale blue hood over an empty face with two cold eyes, icicle
// claws and a ragged hem that trails off into mist.
std::shared_ptr<const ql::PuppetData> FrostWraith() {
    ql::PuppetBuilder b("MonsterFrostWraith");
    // The wraith has no legs, so it skips the humanoid helper and builds its own skeleton. This
    // call must come first, because the body bone on the next line names "root" as its parent.
    MonsterRig::FlippedRoot(b);
    // Bone positions are relative to their parent. The front arm at 0.86 on a body at 0.45
    // therefore starts 1.31 above the root, and the elbows at -0.34 match the length of the upper
    // arm capsules drawn below.
    b.Bone("body", "root", {0.f, 0.45f}).Bone("hem", "body", {0.f, 0.0f}).Bone("head", "body", {0.04f, 1.0f})
        .Bone("armB", "body", {-0.1f, 0.86f}).Bone("armB_lo", "armB", {0.f, -0.34f})
        .Bone("armF", "body", {0.14f, 0.86f}).Bone("armF_lo", "armF", {0.f, -0.34f});
    // The shadow hangs on the root and not on the body, so it stays on the ground while the body
    // bobs up and down.
    b.Slot("shadow", "root", ql::Color(0.4f, 0.7f, 1.f, 0.35f)).Attachment("shadow")
        .Ellipse({0.f, 0.02f}, {0.5f, 0.09f}, PuppetFill::Radial(C(0x8FD8FF), C(0x8FD8FF, 0.f)));
    // Slots are painted in the order they are added, so this helper is called twice at different
    // moments: the back arm before the robe, the front arm after the head. The negative shade
    // makes the far arm darker.
    auto arm = [&](const char* up, const char* lo, float shade) {
        b.Slot(up, up).Attachment(up).Capsule({0.f, 0.f}, {0.f, -0.34f}, 0.07f, PuppetArt::Lit(PuppetArt::Shade(C(0x9FD0F0), shade)), Ink(0x6FA8D8));
        b.Slot(lo, lo).Attachment(lo).Capsule({0.f, 0.f}, {0.f, -0.3f}, 0.055f, PuppetArt::Lit(PuppetArt::Shade(C(0xBFE4FA), shade)), Ink(0x6FA8D8));
        // Bases are 0.03 apart and tips 0.05 apart, so the claws fan out: the first tip is at x
        // -0.05, the last at 0.05. They belong to the forearm attachment opened on the line above.
        for (int i = -1; i <= 1; ++i)
            b.Polygon({{0.03f * i - 0.02f, -0.3f}, {0.03f * i + 0.02f, -0.3f}, {0.05f * i, -0.52f}}, PuppetFill::Gradient(C(0xF2FCFF), C(0x7FC8F0)),
                      Ink(0x8FD0F0, 0.01f));
    };
    arm("armB", "armB_lo", -0.25f);
    b.Slot("hem", "hem").Attachment("hem")
        .Polygon({{-0.34f, 0.6f}, {0.3f, 0.6f}, {0.36f, 0.0f}, {0.24f, -0.34f}, {0.12f, -0.12f}, {0.0f, -0.42f}, {-0.12f, -0.16f}, {-0.26f, -0.4f}, {-0.4f, 0.0f}},
                 PuppetFill::Gradient(C(0xBFE8FF, 0.95f), C(0x6FB8F0, 0.15f)), Ink(0x8FD0F0, 0.02f));
    b.Slot("body", "body").Attachment("body")
        .Polygon({{-0.26f, 1.0f}, {0.24f, 1.0f}, {0.3f, 0.5f}, {0.2f, 0.1f}, {-0.2f, 0.1f}, {-0.32f, 0.5f}},
                 PuppetFill::Gradient(C(0xD8F2FF), C(0x7FC0EC)), Ink(0x7FB8E0, 0.025f))
        .Polygon({{-0.04f, 0.96f}, {0.06f, 0.96f}, {0.02f, 0.3f}}, Flat(0xFFFFFF, 0.4f));
    b.Slot("head", "head").Attachment("head")
        .Polygon({{-0.22f, -0.04f}, {-0.24f, 0.24f}, {-0.12f, 0.44f}, {0.06f, 0.5f}, {0.22f, 0.32f}, {0.24f, 0.0f}},
                 PuppetFill::Gradient(C(0xE8F8FF), C(0x8FCCF0)), Ink(0x7FB8E0, 0.025f))
        .Ellipse({0.06f, 0.16f}, {0.14f, 0.15f}, Flat(0x10203A));
    // The eyes name no slot, so they join the head attachment that is still open. They have to
    // stay ahead of the front arm, which opens new slots.
    GlowEye(b, {0.04f, 0.19f}, 0.022f, 0x9FF0FF);
    GlowEye(b, {0.12f, 0.18f}, 0.02f, 0x9FF0FF);
    arm("armF", "armF_lo", 0.f);

    // Writes into whichever clip was opened last, so call it only after b.Animation.
    auto hover = [&](float t, float y) { b.Translate("body", t, {0.f, y}, kSmooth); };
    b.Animation("Appear", 0.6f).Scale("root", 0.f, {0.3f, 1.4f}).Scale("root", 0.4f, {1.1f, 0.95f}, kOut).Scale("root", 0.6f, {1.f, 1.f});
    // Fades the parts in from transparent to their own slot colours, so the shadow stops at its
    // 0.35 alpha instead of turning solid. It reads the finished slot list; a slot added further
    // down would miss this fade.
    for (const ql::PuppetSlot& s : b.data().slots) b.SlotColor(s.name, 0.f, s.color.WithAlpha(0.f)).SlotColor(s.name, 0.5f, s.color);
    b.Animation("Idle", 1.6f);
    // The first and last keys are equal, here and on the limbs below, so the clip can repeat
    // without a jump.
    hover(0.f, 0.f), hover(0.8f, 0.1f), hover(1.6f, 0.f);
    b.Rotate("hem", 0.f, -4.f).Rotate("hem", 0.8f, 5.f, kSmooth).Rotate("hem", 1.6f, -4.f, kSmooth);
    b.Rotate("armF", 0.f, 30.f).Rotate("armF", 0.8f, 40.f, kSmooth).Rotate("armF", 1.6f, 30.f, kSmooth);
    b.Rotate("armB", 0.f, 20.f).Rotate("armB", 0.8f, 28.f, kSmooth).Rotate("armB", 1.6f, 20.f, kSmooth);
    b.Animation("Walk", 1.f);
    hover(0.f, 0.05f), hover(0.5f, 0.14f), hover(1.f, 0.05f);
    // The body gets a single key, a constant forward lean, while the hem trails at 16 to 24 and
    // suggests speed.
    b.Rotate("body", 0.f, -10.f).Rotate("hem", 0.f, 16.f).Rotate("hem", 0.5f, 24.f, kSmooth).Rotate("hem", 1.f, 16.f, kSmooth)
        .Rotate("armF", 0.f, -10.f).Rotate("armB", 0.f, -20.f);
    // The key times are fractions of d: arms and body are raised by 40 percent and thrown forward
    // by 55, then return to the idle angles. For a length of 0.9 that means 0.36 and 0.495.
    auto cast = [&](const char* name, float d, float lift) {
        b.Animation(name, d)
            .Rotate("armF", 0.f, 30.f).Rotate("armF", d * 0.4f, 160.f * lift, kSmooth).Rotate("armF", d * 0.55f, 90.f, kOut).Rotate("armF", d, 30.f, kSmooth)
            .Rotate("armB", 0.f, 20.f).Rotate("armB", d * 0.4f, 150.f * lift, kSmooth).Rotate("armB", d * 0.55f, 80.f, kOut).Rotate("armB", d, 20.f, kSmooth)
            .Rotate("armF_lo", d * 0.4f, 10.f).Rotate("armF_lo", d * 0.55f, 0.f).Rotate("armF_lo", d, 0.f);
        hover(0.f, 0.f), hover(d * 0.4f, 0.25f), hover(d * 0.55f, 0.05f), hover(d, 0.f);
        b.Rotate("body", 0.f, 0.f).Rotate("body", d * 0.4f, 10.f).Rotate("body", d * 0.55f, -14.f, kOut).Rotate("body", d, 0.f);
    };
    cast("Attack1", 0.9f, 1.f);
    // A lift of 1.1 raises the arms to 176 and 165 degrees instead of 160 and 150; the throw
    // itself ends at the same angles.
    cast("Attack2", 1.1f, 1.1f);
    b.Animation("Hit", 0.36f).Rotate("body", 0.f, 0.f).Rotate("body", 0.08f, 14.f, kOut).Rotate("body", 0.36f, 0.f, kSmooth);
    // Acts on the Hit clip just opened, and its 0.36 must match that clip's length.
    MonsterRig::TintAll(b, 0.36f, ql::Color(1.f, 0.7f, 0.8f, 1.f));
    // The body overshoots to 80 degrees and settles at 75. GetUp begins from this same angle and
    // offset, so edit the end of one and the start of the other together or the wraith will jump.
    b.Animation("Fall", 0.5f).Rotate("body", 0.f, 0.f).Rotate("body", 0.35f, 80.f, kOut).Rotate("body", 0.5f, 75.f)
        .Translate("body", 0.f, {0.f, 0.f}).Translate("body", 0.35f, {-0.3f, -0.3f}, kOut).Translate("body", 0.5f, {-0.35f, -0.32f});
    b.Animation("GetUp", 0.6f).Rotate("body", 0.f, 75.f).Rotate("body", 0.6f, 0.f, kSmooth)
        .Translate("body", 0.f, {-0.35f, -0.32f}).Translate("body", 0.6f, {0.f, 0.f}, kSmooth);
    // Unravels upwards into mist.
    b.Animation("Die", 1.1f).Scale("root", 0.f, {1.f, 1.f}).Scale("root", 1.1f, {0.4f, 1.6f}, kSmooth)
        .Translate("body", 0.f, {0.f, 0.f}).Translate("body", 1.1f, {0.f, 0.6f}, kSmooth);
    // The fade starts at 0.2 and finishes at 1.1, together with the clip, so the stretching is
    // seen before the figure is gone.
    MonsterRig::FadeAll(b, 0.2f, 1.1f);
    return b.Build();
}

// A small red imp on bat wings, grinning, hugging a black powder keg with a hissing fuse.
std::shared_ptr<const ql::PuppetData> PowderImp() {
    ql::PuppetBuilder b("MonsterPowderImp");
    MonsterHumanoidArt a;
    a.build = {.hip = 0.34f, .thigh = 0.17f, .shin = 0.17f, .shoulder = 0.26f, .upperArm = 0.15f, .forearm = 0.14f,
               .neck = 0.3f, .stance = 0.8f, .weaponTurn = -90.f, .reach = 0.2f};
    a.limbs = {.upperArm = 0xD8403A, .foreArm = 0xD8403A, .hand = 0xB83030, .thigh = 0xC8383A, .shin = 0xC8383A,
               .boot = 0x3A1A1A, .armR = 0.045f, .legR = 0.05f, .bootLength = 0.09f};
    a.shadow = 0.32f;
    a.back = [](ql::PuppetBuilder& p) {
        for (float side : {-1.f, 1.f}) {
            // Maps side -1 and 1 to 0 and 1. The second wing's outer corners move from x -0.26 and
            // -0.42 to -0.34 and -0.48, so it shows behind the first as a slightly wider copy,
            // both on the back side.
            const float s = side * 0.5f + 0.5f;
            p.Polygon({{-0.02f, 0.26f}, {-0.26f - 0.08f * s, 0.5f}, {-0.42f - 0.06f * s, 0.36f}, {-0.34f, 0.26f}, {-0.4f, 0.16f}, {-0.24f, 0.14f}, {-0.04f, 0.16f}},
                      PuppetFill::Gradient(C(0x6A2A4A), C(0x3A1028)), Ink(0x5A2040));
        }
    };
    a.torso = [](ql::PuppetBuilder& p) {
        p.Ellipse({0.f, 0.12f}, {0.16f, 0.17f}, Lit(0xD8403A, 0.25f), Ink(0xD8403A));
        p.Polygon({{-0.1f, -0.04f}, {-0.3f, -0.12f}, {-0.36f, -0.02f}, {-0.42f, -0.08f}, {-0.4f, -0.18f}, {-0.1f, -0.08f}}, Flat(0xB83030));
    };
    a.head = [](ql::PuppetBuilder& p) {
        p.Ellipse({0.03f, 0.13f}, {0.16f, 0.15f}, Lit(0xE04A40, 0.25f), Ink(0xE04A40));
        p.Polygon({{-0.08f, 0.24f}, {-0.14f, 0.42f}, {-0.02f, 0.27f}}, Lit(0xF2E8D0), Ink(0xC8C0A8, 0.015f));
        p.Polygon({{0.08f, 0.26f}, {0.12f, 0.44f}, {0.16f, 0.25f}}, Lit(0xF2E8D0), Ink(0xC8C0A8, 0.015f));
        p.Ellipse({0.1f, 0.16f}, {0.045f, 0.045f}, Flat(0xFFF070), {C(0x2A1010), 0.012f});
        p.Ellipse({0.115f, 0.16f}, {0.018f, 0.03f}, Flat(0x201010));
        p.Polygon({{0.0f, 0.06f}, {0.18f, 0.07f}, {0.14f, 0.0f}, {0.04f, 0.0f}}, Flat(0x3A1010));
        Teeth(p, {0.02f, 0.065f}, {0.17f, 0.07f}, 4, 0.025f);
    };
    a.weapon = [](ql::PuppetBuilder& p) {
        // The keg: a banded black barrel with a fuse and a spark at its tip.
        p.RoundedRect({-0.13f, -0.02f, 0.26f, 0.3f}, 0.08f, PuppetFill::Gradient(C(0x4A4450), C(0x16141A)), Ink(0x3A3440, 0.02f));
        for (float y : {0.05f, 0.21f}) p.Line({-0.13f, y}, {0.13f, y}, 0.025f, C(0xC9A23A));
        p.Line({0.0f, 0.28f}, {0.06f, 0.4f}, 0.018f, C(0xD8C8A0));
        // The spark is centred at (0.07, 0.42), just past the fuse end at (0.06, 0.4), and must
        // move with it.
        p.Ellipse({0.07f, 0.42f}, {0.06f, 0.06f}, Glow(0xFFF0A0, 0xFF8020, 0.9f));
    };
    MonsterHumanoid::Draw(b, a);
    MonsterPose rest;
    rest.armFUp = 40, rest.armFLo = 60, rest.armBUp = 40, rest.armBLo = 60, rest.torso = -6, rest.legFUp = 10, rest.legBUp = -6;
    MonsterRig::CommonClips(b, rest, 1.3f, 0.45f);
    MonsterRig::Attack(b, 1, MonsterSwing::Smash, 0.6f, rest);
    // Shakes, swells and glows hotter until it bursts.
    b.Animation("prepare_to_explode", 1.5f);
    // Sixteen keys at 0.1 steps cover 0 to 1.5 inclusive. Time is computed from i and not summed
    // up, so rounding errors do not build up and the last key meets the end of the clip.
    for (int i = 0; i <= 15; ++i) {
        const float t = 0.1f * static_cast<float>(i);
        MonsterPose p = rest;
        // Odd and even keys push to opposite sides, and the push grows with time: 0.04 at the
        // start, 0.1 at t 1.5.
        p.root = {(i % 2 ? 0.04f : -0.04f) * (1.f + t), 0.f};
        // Swells steadily from 1 to 1.35 at the end of the clip.
        p.size = 1.f + 0.35f * t / 1.5f;
        p.armFUp = 70, p.armBUp = 70;
        MonsterRig::Key(b, t, p, PuppetCurve::Linear);
    }
    for (const ql::PuppetSlot& s : b.data().slots) {
        // The shadow keeps its normal colour, since it is not part of the heated body.
        if (s.name == "shadow") continue;
        for (int i = 0; i <= 6; ++i) {
            const float t = 0.25f * static_cast<float>(i);
            const float heat = static_cast<float>(i) / 6.f;
            // Odd keys glow and even keys return to the slot's own colour, which makes a pulse.
            // Heat is i / 6, so green and blue fall from 0.9 and 0.87 at the first flash to 0.5
            // and 0.33 at the third, shifting the tint towards red.
            const ql::Color hot = i % 2 ? ql::Color(1.f, 1.f - 0.6f * heat, 1.f - 0.8f * heat, 1.f) : s.color;
            b.SlotColor(s.name, t, hot);
        }
    }
    return b.Build();
}

}  // namespace MonsterPuppets
