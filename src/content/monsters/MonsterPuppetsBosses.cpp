// The bosses: Thornmother (a towering bramble matron) and Cinder Wyrm (a fire-breathing drake).
#include <cmath>
#include <string>

#include "content/monsters/MonsterDress.h"
#include "content/monsters/MonsterKinds.h"
#include "content/monsters/MonsterRig.h"

using namespace MonsterDress;
using ql::PuppetCurve;

namespace MonsterPuppets {
namespace {
constexpr PuppetCurve kSmooth = PuppetCurve::Smooth;
constexpr PuppetCurve kOut = PuppetCurve::EaseOut;


/// A chain of `n` bones named prefix1..n from `parent`, each `length` along +y of the previous.
void Chain(ql::PuppetBuilder& b, const std::string& prefix, const std::string& parent, ql::Vec2 at, float rotation, int n, float length) {
    // Holds the parent for the next bone. Only the first bone takes the offset and rotation; the
    // rest sit straight on the end of the previous one and inherit its turn. With n = 0 nothing is
    // added.
    std::string up = parent;
    for (int i = 1; i <= n; ++i) {
        const std::string name = prefix + std::to_string(i);
        b.Bone(name, up, i == 1 ? at : ql::Vec2{0.f, length}, i == 1 ? rotation : 0.f);
        up = name;
    }
}

/// Keys the same turn on every bone of a chain (a curl travels along it).
void Curl(ql::PuppetBuilder& b, const std::string& prefix, int n, float t, float degrees, PuppetCurve c = kSmooth) {
    // Turns add up along the chain because each bone inherits those before it: 10 degrees on four
    // bones bends the last by 40. The keys go into the clip opened last and count from the setup
    // pose, so 0 restores the chain's resting angle.
    for (int i = 1; i <= n; ++i) b.Rotate(prefix + std::to_string(i), t, degrees, c);
}
}  // namespace

// A giant bramble matron rooted in a knot of roots: a bark-brown bulb body wrapped in thorns,
// a face of pale wood under a crown of red petals, and two long thorned vines for arms.
std::shared_ptr<const ql::PuppetData> Thornmother() {
    ql::PuppetBuilder b("MonsterThornmother");
    MonsterRig::FlippedRoot(b);
    // Roots and bulb are siblings, which lets the bulb sway, rise or sink while the roots stay
    // planted. The head and both vines hang from the bulb and move with it.
    b.Bone("roots", "root").Bone("bulb", "root", {0.f, 0.9f}).Bone("head", "bulb", {0.1f, 1.25f});
    // A chain runs along +y, so -150 and -120 turn the vines over to hang forward and down.
    Chain(b, "vineB", "bulb", {-0.2f, 0.95f}, -150.f, 4, 0.34f);
    Chain(b, "vineF", "bulb", {0.35f, 0.9f}, -120.f, 4, 0.36f);
    const unsigned bark = 0x6B4A2B, barkDark = 0x3E2A18, leaf = 0x3E8A3A, petal = 0xD8384A;
    Shadow(b, 1.3f);
    // Dresses the bones made by Chain, so the prefix and the count of 4 must match those calls.
    // The radius tapers from 0.092 at the first segment to 0.038 at the fourth.
    auto vine = [&](const std::string& prefix, float shade) {
        for (int i = 1; i <= 4; ++i) {
            const std::string n = prefix + std::to_string(i);
            const float r = 0.11f - 0.018f * static_cast<float>(i);
            b.Slot(n, n).Attachment(n).Capsule({0.f, 0.f}, {0.f, 0.36f}, r, PuppetArt::Lit(PuppetArt::Shade(C(0x4E7A2A), shade)), Ink(0x3E6A24));
            // Two heights times two sides gives four thorns per segment. Each tip stands 0.1
            // beyond the vine's radius, so thorns stay the same length as the vine thins.
            for (float y : {0.1f, 0.26f})
                for (float side : {-1.f, 1.f})
                    b.Polygon({{side * r * 0.8f, y - 0.03f}, {side * r * 0.8f, y + 0.03f}, {side * (r + 0.1f), y + 0.06f}}, Flat(0xE8D8A8));
            if (i == 4) b.Ellipse({0.f, 0.4f}, {0.12f, 0.06f}, Lit(leaf), Ink(leaf));
        }
    };
    // The darker vine goes in first, behind roots, bulb and head. Its partner is added after the
    // head and so lies in front of them.
    vine("vineB", -0.25f);
    b.Slot("roots", "roots").Attachment("roots");
    for (float x : {-0.9f, -0.5f, 0.1f, 0.55f, 0.95f})
        b.Polygon({{x - 0.18f, 0.0f}, {x, 0.5f}, {x + 0.14f, 0.0f}}, PuppetFill::Gradient(C(bark), C(barkDark)), Ink(bark));
    b.Ellipse({0.f, 0.2f}, {0.9f, 0.3f}, PuppetFill::Gradient(C(0x5A3E24), C(barkDark)), Ink(bark, 0.03f));
    b.Slot("bulb", "bulb").Attachment("bulb");
    b.Polygon({{-0.6f, -0.3f}, {-0.72f, 0.4f}, {-0.5f, 1.1f}, {0.0f, 1.4f}, {0.5f, 1.1f}, {0.7f, 0.4f}, {0.58f, -0.3f}, {0.0f, -0.45f}},
              PuppetFill::Gradient(C(0x8A6040), C(barkDark)), Ink(bark, 0.035f));
    for (float y : {0.0f, 0.4f, 0.8f}) b.Line({-0.6f, y}, {0.62f, y + 0.3f}, 0.07f, C(0x4E7A2A));
    for (auto [x, y] : {std::pair{-0.4f, 0.2f}, {0.3f, 0.5f}, {-0.2f, 0.9f}, {0.5f, 0.05f}, {-0.55f, 0.65f}})
        b.Polygon({{x - 0.05f, y}, {x + 0.05f, y}, {x + 0.02f, y + 0.16f}}, Flat(0xE8D8A8), Ink(0xB8A878, 0.01f));
    b.Ellipse({0.12f, 0.5f}, {0.2f, 0.22f}, Glow(0xFF6A7A, 0xD8384A, 0.7f));
    b.Slot("head", "head").Attachment("head");
    // Fans seven petals from -60 to 60 degrees in steps of 20, measured from straight up, which is
    // why x uses the sine and y the cosine. For i = 3 the direction is (0, 1), giving base corners
    // at (-0.12, 0.12) and (0.12, 0.12) and a tip at (0, 0.62).
    for (int i = 0; i < 7; ++i) {
        const float a = (-60.f + 20.f * static_cast<float>(i)) * 3.14159f / 180.f;
        const ql::Vec2 d{std::sin(a), std::cos(a)};
        b.Polygon({d * 0.12f + ql::Vec2{-d.y * 0.12f, d.x * 0.12f}, d * 0.62f, d * 0.12f - ql::Vec2{-d.y * 0.12f, d.x * 0.12f}},
                  PuppetFill::Gradient(C(0xF25A6A), C(petal)), Ink(petal));
    }
    // The face has to follow the petals: it reaches up to 0.46 and hides their bases, leaving the
    // tips as a crown.
    b.Ellipse({0.f, 0.08f}, {0.34f, 0.38f}, PuppetFill::Gradient(C(0xE8DCC0), C(0xB8A07A)), Ink(0xB8A07A, 0.03f));
    b.Ellipse({0.1f, 0.14f}, {0.06f, 0.05f}, Flat(0x2A1A10));
    b.Ellipse({0.22f, 0.13f}, {0.05f, 0.045f}, Flat(0x2A1A10));
    // The glows share their centres with the dark sockets above, so a moved eye needs both
    // changed.
    GlowEye(b, {0.1f, 0.14f}, 0.022f, 0xFFE060);
    GlowEye(b, {0.22f, 0.13f}, 0.02f, 0xFFE060);
    b.Polygon({{0.04f, -0.08f}, {0.28f, -0.06f}, {0.2f, -0.16f}, {0.08f, -0.16f}}, Flat(0x3A1A10));
    Teeth(b, {0.06f, -0.08f}, {0.26f, -0.065f}, 5, 0.04f, 0xF2ECD8);
    vine("vineF", 0.f);

    // The bulb climbs out of the ground, overshoots by 0.15 at 0.7 and settles, while the roots
    // spread beneath it.
    b.Animation("Appear", 1.f).Translate("bulb", 0.f, {0.f, -1.4f}).Translate("bulb", 0.7f, {0.f, 0.15f}, kOut)
        .Translate("bulb", 1.f, {0.f, 0.f}, kSmooth).Scale("roots", 0.f, {0.5f, 0.3f}).Scale("roots", 0.6f, {1.f, 1.f}, kOut);
    // The head turns against the bulb and so stays nearly level: at 0 the two add up to -2 + 4 = 2
    // degrees, at 1 to 3 - 4 = -1.
    b.Animation("Idle", 2.f).Rotate("bulb", 0.f, -2.f).Rotate("bulb", 1.f, 3.f, kSmooth).Rotate("bulb", 2.f, -2.f, kSmooth)
        .Rotate("head", 0.f, 4.f).Rotate("head", 1.f, -4.f, kSmooth).Rotate("head", 2.f, 4.f, kSmooth);
    Curl(b, "vineF", 4, 0.f, 6.f), Curl(b, "vineF", 4, 1.f, -6.f), Curl(b, "vineF", 4, 2.f, 6.f);
    Curl(b, "vineB", 4, 0.f, -5.f), Curl(b, "vineB", 4, 1.f, 5.f), Curl(b, "vineB", 4, 2.f, -5.f);
    // The bulb leans once per cycle but dips twice, at 0.3 and 0.9, exactly when the roots spread
    // wide and low. The matching times make the weight seem to press on the roots.
    b.Animation("Walk", 1.2f).Rotate("bulb", 0.f, -6.f).Rotate("bulb", 0.6f, 2.f, kSmooth).Rotate("bulb", 1.2f, -6.f, kSmooth)
        .Scale("roots", 0.f, {1.f, 1.f}).Scale("roots", 0.3f, {1.1f, 0.8f}, kSmooth).Scale("roots", 0.6f, {1.f, 1.f}, kSmooth)
        .Scale("roots", 0.9f, {1.1f, 0.8f}, kSmooth).Scale("roots", 1.2f, {1.f, 1.f}, kSmooth)
        .Translate("bulb", 0.f, {0.f, 0.f}).Translate("bulb", 0.3f, {0.f, -0.06f}, kSmooth).Translate("bulb", 0.6f, {0.f, 0.f}, kSmooth)
        .Translate("bulb", 0.9f, {0.f, -0.06f}, kSmooth).Translate("bulb", 1.2f, {0.f, 0.f}, kSmooth);
    Curl(b, "vineF", 4, 0.f, 10.f), Curl(b, "vineF", 4, 0.6f, -4.f), Curl(b, "vineF", 4, 1.2f, 10.f);
    // Wind-up peaks at 0.4 of the length and the strike lands at 0.55, whatever d is. The up and
    // down angles apply per bone: 40 bends the vine tip by 160 degrees in all.
    auto lash = [&](const char* name, float d, float up, float down, bool both) {
        b.Animation(name, d).Rotate("bulb", 0.f, 0.f).Rotate("bulb", d * 0.4f, 10.f, kSmooth).Rotate("bulb", d * 0.55f, -12.f, kOut)
            .Rotate("bulb", d, 0.f, kSmooth);
        Curl(b, "vineF", 4, 0.f, 0.f), Curl(b, "vineF", 4, d * 0.4f, up), Curl(b, "vineF", 4, d * 0.55f, down, kOut), Curl(b, "vineF", 4, d, 0.f);
        // The comma operators keep all four calls under the one if. Replacing a comma with a
        // semicolon would run the remaining calls even when both is false. The second vine winds
        // up 1.1 times as far, so 45 becomes 49.5.
        if (both) Curl(b, "vineB", 4, 0.f, 0.f), Curl(b, "vineB", 4, d * 0.4f, up * 1.1f), Curl(b, "vineB", 4, d * 0.55f, down, kOut),
            Curl(b, "vineB", 4, d, 0.f);
    };
    lash("Attack1", 1.0f, 40.f, -10.f, false);
    lash("Attack2", 1.2f, 45.f, -22.f, true);
    lash("Attack3", 1.5f, 55.f, -26.f, true);
    // Lands in "Attack3" because lash opened that clip last. The 1.5, 0.4 and 0.55 repeat its
    // length and its beats, putting the swell at 0.6 and the strike at 0.825; keep them in step
    // with lash and its call.
    b.Scale("head", 0.f, {1.f, 1.f}).Scale("head", 1.5f * 0.4f, {1.2f, 1.2f}).Scale("head", 1.5f * 0.55f, {0.95f, 0.95f}).Scale("head", 1.5f, {1.f, 1.f});
    b.Animation("Hit", 0.4f).Rotate("bulb", 0.f, 0.f).Rotate("bulb", 0.1f, 8.f, kOut).Rotate("bulb", 0.4f, 0.f, kSmooth);
    MonsterRig::TintAll(b, 0.4f, ql::Color(1.f, 0.65f, 0.65f, 1.f));
    b.Animation("Fall", 0.6f).Rotate("bulb", 0.f, 0.f).Rotate("bulb", 0.4f, 28.f, kOut).Rotate("bulb", 0.6f, 24.f)
        .Rotate("head", 0.f, 0.f).Rotate("head", 0.4f, 20.f, kOut);
    // Picks up at 24 and 20 degrees, where "Fall" leaves the bulb and the head.
    b.Animation("GetUp", 0.7f).Rotate("bulb", 0.f, 24.f).Rotate("bulb", 0.7f, 0.f, kSmooth).Rotate("head", 0.f, 20.f).Rotate("head", 0.7f, 0.f, kSmooth);
    // Sinking by 0.9 cancels the bulb's setup height and brings its pivot down to the ground. The
    // head's 50 degrees add to the bulb's 40, so it ends up bowed by 90.
    b.Animation("Die", 1.6f).Rotate("bulb", 0.f, 0.f).Rotate("bulb", 1.f, 40.f, kSmooth).Rotate("head", 0.f, 0.f).Rotate("head", 1.f, 50.f, kSmooth)
        .Translate("bulb", 0.f, {0.f, 0.f}).Translate("bulb", 1.2f, {0.f, -0.9f}, PuppetCurve::EaseIn);
    Curl(b, "vineF", 4, 0.f, 0.f), Curl(b, "vineF", 4, 1.f, -25.f);
    Curl(b, "vineB", 4, 0.f, 0.f), Curl(b, "vineB", 4, 1.f, 25.f);
    MonsterRig::FadeAll(b, 0.9f, 1.6f);
    return b.Build();
}

// A crimson drake with an ember-glowing belly, horned head, leathery wings and a spiked tail;
// it sweeps a blade of flame, spits diving fireballs and breathes fire at the sky that rains
// back down as burning stones.
std::shared_ptr<const ql::PuppetData> CinderWyrm() {
    ql::PuppetBuilder b("MonsterCinderWyrm");
    MonsterRig::FlippedRoot(b);
    b.Bone("body", "root", {0.f, 1.0f});
    Chain(b, "neck", "body", {0.55f, 0.3f}, -45.f, 3, 0.3f);
    // The neck leans forward by 45 degrees; turning the head by +45 cancels this and keeps it
    // level at rest.
    b.Bone("head", "neck3", {0.f, 0.3f}, 45.f).Bone("jaw", "head", {0.05f, -0.05f});
    // Sits near the snout tip as a child of the head, so the flame follows wherever the neck aims.
    b.Bone("breath", "head", {0.55f, -0.02f});
    Chain(b, "tail", "body", {-0.7f, -0.05f}, 100.f, 3, 0.42f);
    b.Bone("wingB", "body", {-0.05f, 0.4f}).Bone("wingF", "body", {0.1f, 0.38f});
    b.Bone("legB", "body", {-0.4f, -0.2f}).Bone("legB_lo", "legB", {0.f, -0.4f});
    b.Bone("legF", "body", {0.35f, -0.2f}).Bone("legF_lo", "legF", {0.f, -0.4f});
    const unsigned scale = 0xB8322C, dark = 0x6A1A16, ember = 0xFF9A2E, horn = 0x3A2A22;
    Shadow(b, 1.4f);
    // The three ribs run from the shoulder to corners of the wing outline, so moving one of those
    // corners means moving its rib tip too.
    auto wing = [&](const char* bone, float shade) {
        b.Slot(bone, bone).Attachment(bone)
            .Polygon({{0.f, 0.f}, {-0.3f, 0.9f}, {-0.9f, 1.3f}, {-1.0f, 0.7f}, {-1.2f, 0.5f}, {-0.8f, 0.3f}, {-0.9f, 0.0f}, {-0.4f, 0.05f}},
                     PuppetFill::Gradient(PuppetArt::Shade(C(0x8A2A3A), shade), PuppetArt::Shade(C(0x3A0A14), shade)), Ink(0x5A1A24, 0.03f));
        for (ql::Vec2 tip : {ql::Vec2{-0.9f, 1.3f}, ql::Vec2{-1.2f, 0.5f}, ql::Vec2{-0.9f, 0.0f}}) b.Line({0.f, 0.f}, tip, 0.04f, C(0x3A0A14));
    };
    auto leg = [&](const char* up, const char* lo, float shade) {
        b.Slot(up, up).Attachment(up).Capsule({0.f, 0.f}, {0.f, -0.4f}, 0.16f, PuppetArt::Lit(PuppetArt::Shade(C(scale), shade)), Ink(scale));
        b.Slot(lo, lo).Attachment(lo).Capsule({0.f, 0.f}, {0.f, -0.36f}, 0.11f, PuppetArt::Lit(PuppetArt::Shade(C(scale), shade)), Ink(scale));
        // Claw tips step by 0.1 while their bases step by 0.08, which spreads the toes apart. They
        // go into the lower leg's attachment, opened just above.
        for (int i = 0; i < 3; ++i)
            b.Polygon({{-0.06f + 0.08f * i, -0.42f}, {0.0f + 0.08f * i, -0.42f}, {0.06f + 0.1f * i, -0.5f}}, Flat(0xF2ECD8));
    };
    wing("wingB", -0.3f);
    leg("legB", "legB_lo", -0.25f);
    // Bone names and the count of 3 must agree with the tail's Chain call. The radius falls from
    // 0.15 to 0.05, and the last segment also carries the end spike.
    for (int i = 1; i <= 3; ++i) {
        const std::string n = "tail" + std::to_string(i);
        const float r = 0.2f - 0.05f * static_cast<float>(i);
        b.Slot(n, n).Attachment(n).Capsule({0.f, 0.f}, {0.f, 0.42f}, r, PuppetFill::Gradient(C(scale), C(dark)), Ink(scale));
        b.Polygon({{-0.04f, 0.2f}, {-0.2f - r, 0.3f}, {-0.04f, 0.34f}}, Flat(horn));
        if (i == 3) b.Polygon({{-0.14f, 0.38f}, {0.0f, 0.7f}, {0.14f, 0.38f}}, Flat(horn), Ink(horn));
    }
    b.Slot("body", "body").Attachment("body");
    b.Ellipse({0.f, 0.05f}, {0.85f, 0.5f}, PuppetFill::Gradient(C(0xD8443A), C(dark)), Ink(scale, 0.035f));
    b.Ellipse({0.1f, -0.18f}, {0.6f, 0.25f}, PuppetFill::Radial(C(0xFFD070), C(ember, 0.3f)));
    for (float x : {-0.6f, -0.35f, -0.1f, 0.15f, 0.4f}) b.Polygon({{x - 0.08f, 0.48f}, {x, 0.7f}, {x + 0.08f, 0.48f}}, Flat(horn));
    for (int i = 1; i <= 3; ++i) {
        const std::string n = "neck" + std::to_string(i);
        b.Slot(n, n).Attachment(n).Capsule({0.f, 0.f}, {0.f, 0.3f}, 0.2f, PuppetFill::Gradient(C(0xD8443A), C(dark)), Ink(scale));
        // The glow is offset toward local +x, which on the forward-leaning neck is the underside
        // of the throat.
        b.Ellipse({0.1f, 0.15f}, {0.08f, 0.12f}, PuppetFill::Radial(C(0xFFC060), C(ember, 0.2f)));
    }
    b.Slot("jaw", "jaw").Attachment("jaw").Polygon({{0.f, 0.f}, {0.5f, -0.04f}, {0.46f, -0.14f}, {0.0f, -0.14f}}, Lit(scale), Ink(scale));
    Teeth(b, {0.08f, -0.01f}, {0.46f, -0.04f}, 6, -0.05f);
    b.Slot("head", "head").Attachment("head");
    b.Polygon({{-0.2f, -0.1f}, {-0.2f, 0.2f}, {0.1f, 0.3f}, {0.6f, 0.12f}, {0.62f, 0.0f}, {0.1f, -0.06f}},
              PuppetFill::Gradient(C(0xE04A40), C(dark)), Ink(scale, 0.03f));
    b.Polygon({{-0.1f, 0.24f}, {-0.5f, 0.5f}, {-0.14f, 0.12f}}, Lit(horn), Ink(horn));
    b.Polygon({{0.02f, 0.28f}, {-0.3f, 0.6f}, {0.06f, 0.2f}}, Lit(horn), Ink(horn));
    b.Ellipse({0.22f, 0.15f}, {0.07f, 0.05f}, Flat(0xFFE060), {C(0x2A1010), 0.015f});
    b.Ellipse({0.23f, 0.15f}, {0.02f, 0.045f}, Flat(0x201010));
    b.Ellipse({0.56f, 0.08f}, {0.03f, 0.025f}, Flat(0x201010));
    Teeth(b, {0.12f, -0.04f}, {0.58f, 0.0f}, 6, 0.05f);
    // Flame, shown while it breathes (scaled by the clip: a flare for the fireball, a long jet).
    b.Slot("breath", "breath");
    // The flame starts at the bone's origin, so scaling "breath" stretches it outward and leaves
    // its root at the mouth. At a scale of 0.35 the length of 3.8 shrinks to 1.33.
    b.Attachment("jet").Polygon({{0.f, 0.f}, {1.4f, 0.5f}, {2.4f, 0.7f}, {3.6f, 0.4f}, {3.8f, -0.2f}, {2.4f, -0.5f}, {1.4f, -0.4f}},
                                 PuppetFill::Gradient(C(0xFFF0A0, 0.95f), C(0xFF5A1A, 0.75f)));
    // A paler core inside the same attachment, so it comes and goes with the outer flame.
    b.Polygon({{0.f, 0.f}, {1.2f, 0.2f}, {2.6f, 0.2f}, {2.8f, -0.1f}, {1.2f, -0.16f}}, Flat(0xFFFFE0, 0.8f));
    b.SetupAttachment("");
    leg("legF", "legF_lo", 0.f);
    wing("wingF", 0.f);

    // The rear wing turns 0.8 as far as the front one, 24 degrees for 30, so the pair does not
    // move as one flat shape.
    auto flap = [&](float t, float a) { b.Rotate("wingF", t, a, kSmooth).Rotate("wingB", t, a * 0.8f, kSmooth); };
    b.Animation("Appear", 1.f).Translate("root", 0.f, {-0.4f, 1.6f}).Translate("root", 0.7f, {0.f, 0.1f}, kOut).Translate("root", 1.f, {0.f, 0.f});
    flap(0.f, 30.f), flap(0.35f, -20.f), flap(0.7f, 30.f), flap(1.f, 0.f);
    b.Animation("Idle", 1.6f).Translate("body", 0.f, {0.f, 0.f}).Translate("body", 0.8f, {0.f, -0.05f}, kSmooth).Translate("body", 1.6f, {0.f, 0.f}, kSmooth);
    Curl(b, "tail", 3, 0.f, -8.f), Curl(b, "tail", 3, 0.8f, 8.f), Curl(b, "tail", 3, 1.6f, -8.f);
    Curl(b, "neck", 3, 0.f, 0.f), Curl(b, "neck", 3, 0.8f, 4.f), Curl(b, "neck", 3, 1.6f, 0.f);
    flap(0.f, 0.f), flap(0.8f, 8.f), flap(1.6f, 0.f);
    b.Animation("Walk", 1.f);
    // The legs swing in opposition, and the knee of whichever is turned backward bends by -30. At
    // t = 0 that is legB, at 0.5 legF.
    for (auto [t, a] : {std::pair{0.f, 25.f}, {0.5f, -25.f}, {1.f, 25.f}})
        b.Rotate("legF", t, a, kSmooth).Rotate("legB", t, -a, kSmooth).Rotate("legF_lo", t, a < 0 ? -30.f : 0.f).Rotate("legB_lo", t, a > 0 ? -30.f : 0.f);
    b.Translate("body", 0.f, {0.f, 0.f}).Translate("body", 0.25f, {0.f, 0.07f}, kSmooth).Translate("body", 0.5f, {0.f, 0.f}, kSmooth)
        .Translate("body", 0.75f, {0.f, 0.07f}, kSmooth).Translate("body", 1.f, {0.f, 0.f}, kSmooth);
    Curl(b, "tail", 3, 0.f, 6.f), Curl(b, "tail", 3, 0.5f, -6.f), Curl(b, "tail", 3, 1.f, 6.f);
    b.Animation("Attack1", 0.9f).Rotate("jaw", 0.f, 0.f).Rotate("jaw", 0.35f, -35.f, kSmooth).Rotate("jaw", 0.45f, 0.f, kOut).Rotate("jaw", 0.9f, 0.f);
    // The neck draws back 12 degrees per bone while the jaw opens, then whips to -16 as it shuts
    // at 0.45. Over three bones that is a swing from 36 to -48 in a tenth of a second.
    Curl(b, "neck", 3, 0.f, 0.f), Curl(b, "neck", 3, 0.35f, 12.f), Curl(b, "neck", 3, 0.45f, -16.f, kOut), Curl(b, "neck", 3, 0.9f, 0.f);
    // Attack 2 spits a fireball down at the hero from a short flare of the jaws; attack 3 rears
    // and breathes fire at the sky, which rains back down as falling stones. Both rear up first
    // (the warning), wings spread.
    auto breathe = [&](const char* name, float d, float rear, float aim, float flame) {
        // The jaw is open by 0.4 of the clip, just ahead of the flame at 0.45, and stays open
        // until 0.8, when the jet ends.
        b.Animation(name, d).Rotate("jaw", 0.f, 0.f).Rotate("jaw", d * 0.4f, -30.f, kSmooth).Rotate("jaw", d * 0.8f, -30.f).Rotate("jaw", d, 0.f, kSmooth);
        // Rears first, then reaches the aim at 0.45 of the clip, the very moment the jet is
        // attached. The 2 extra degrees by 0.8 keep the neck drifting instead of freezing during
        // the breath.
        Curl(b, "neck", 3, 0.f, 0.f), Curl(b, "neck", 3, d * 0.35f, rear, kSmooth), Curl(b, "neck", 3, d * 0.45f, aim, kOut),
            Curl(b, "neck", 3, d * 0.8f, aim + 2.f), Curl(b, "neck", 3, d, 0.f, kSmooth);
        flap(0.f, 0.f), flap(d * 0.35f, 35.f), flap(d * 0.5f, -15.f), flap(d, 0.f);
        // The jet is in place from 0.45 to 0.8 of the clip: 0.585 to 1.04 for "Attack2". The scale
        // keys below start at the same fraction, so the flame opens small and reaches full size at
        // 0.55.
        b.Attach("breath", 0.f, "").Attach("breath", d * 0.45f, "jet").Attach("breath", d * 0.8f, "");
        b.Scale("breath", d * 0.45f, {0.3f * flame, 0.6f * flame}).Scale("breath", d * 0.55f, {flame, flame}, kOut)
            .Scale("breath", d * 0.8f, {1.05f * flame, 1.1f * flame});
    };
    // The neck angles are per bone. Here the aim swings from 18 to -12, pointing the flare
    // downward; the next call goes from 26 to 28, so the neck stays reared and the full-size jet
    // goes up.
    breathe("Attack2", 1.3f, 18.f, -12.f, 0.35f);
    breathe("Attack3", 1.7f, 26.f, 28.f, 1.f);
    b.Animation("Hit", 0.4f).Rotate("body", 0.f, 0.f).Rotate("body", 0.1f, 8.f, kOut).Rotate("body", 0.4f, 0.f, kSmooth);
    Curl(b, "neck", 3, 0.f, 0.f), Curl(b, "neck", 3, 0.1f, 12.f, kOut), Curl(b, "neck", 3, 0.4f, 0.f);
    MonsterRig::TintAll(b, 0.4f, ql::Color(1.f, 0.7f, 0.6f, 1.f));
    b.Animation("Fall", 0.6f).Rotate("body", 0.f, 0.f).Rotate("body", 0.4f, 22.f, kOut).Rotate("body", 0.6f, 18.f)
        .Translate("body", 0.f, {0.f, 0.f}).Translate("body", 0.4f, {-0.2f, -0.3f}, kOut);
    // Belongs to "Fall", whose end pose is spread over body and neck. "GetUp" opens with the same
    // values: 18 degrees, (-0.2, -0.3) and 20 per neck bone.
    Curl(b, "neck", 3, 0.f, 0.f), Curl(b, "neck", 3, 0.4f, 20.f, kOut);
    b.Animation("GetUp", 0.7f).Rotate("body", 0.f, 18.f).Rotate("body", 0.7f, 0.f, kSmooth)
        .Translate("body", 0.f, {-0.2f, -0.3f}).Translate("body", 0.7f, {0.f, 0.f}, kSmooth);
    Curl(b, "neck", 3, 0.f, 20.f), Curl(b, "neck", 3, 0.7f, 0.f);
    b.Animation("Die", 1.6f).Translate("body", 0.f, {0.f, 0.f}).Translate("body", 0.8f, {0.f, -0.5f}, kOut)
        .Rotate("body", 0.f, 0.f).Rotate("body", 0.8f, 10.f, kOut);
    // Three bones at 30 degrees curl the neck back by 90 while the body sinks. The collapse is
    // complete at 0.8, just before the fade begins at 0.9.
    Curl(b, "neck", 3, 0.f, 0.f), Curl(b, "neck", 3, 0.8f, 30.f, kOut);
    flap(0.f, 0.f), flap(0.8f, -30.f);
    MonsterRig::FadeAll(b, 0.9f, 1.6f);
    return b.Build();
}

}  // namespace MonsterPuppets
