// The lighter two-legged foes: Goblin Cutter, Bramble Archer, Skeleton Spearman, Hex Caster.
#include "content/monsters/MonsterDress.h"
#include "content/monsters/MonsterHumanoid.h"
#include "content/monsters/MonsterKinds.h"
#include "content/monsters/MonsterRig.h"

using namespace MonsterDress;

namespace MonsterPuppets {

// A wiry green goblin with huge ears, a toothy grin, a patched vest and a notched knife.
std::shared_ptr<const ql::PuppetData> GoblinCutter() {
    // The puppet is assembled in a fixed order: the art struct is filled first, Draw then receives
    // it together with b, the clips are added on top of the drawn figure, and Build comes last.
    // The lambdas below only describe shapes; they draw into whatever builder is handed to them as
    // p.
    ql::PuppetBuilder b("MonsterGoblinCutter");
    MonsterHumanoidArt a;
    // Thigh and shin add up to 0.49, just under the hip value of 0.5, so a straight leg nearly
    // spans the hip height. Keep the sum and the hip in step when resizing. Designated
    // initialisers must also stay in the order the struct declares its members.
    a.build = {.hip = 0.5f, .thigh = 0.25f, .shin = 0.24f, .shoulder = 0.36f, .upperArm = 0.22f, .forearm = 0.2f,
               .neck = 0.4f, .stance = 0.9f, .weaponTurn = -95.f, .reach = 0.36f};
    a.limbs = {.upperArm = 0x77B545, .foreArm = 0x77B545, .hand = 0x77B545, .thigh = 0x6B4A2B, .shin = 0x77B545,
               .boot = 0x4A3322, .armR = 0.06f, .legR = 0.07f, .bootLength = 0.13f};
    a.shadow = 0.38f;
    // Torso shapes are measured upwards from the hips. The body starts at y -0.05 and is 0.44
    // high, so it ends at 0.39, right below the neck at 0.4. Later shapes cover earlier ones,
    // which is why skin comes first and then vest, patch and belt.
    a.torso = [](ql::PuppetBuilder& p) {
        p.RoundedRect({-0.17f, -0.05f, 0.34f, 0.44f}, 0.12f, Lit(0x77B545), Ink(0x77B545));
        p.Polygon({{-0.18f, 0.36f}, {0.16f, 0.36f}, {0.2f, 0.02f}, {-0.2f, 0.0f}}, Lit(0x8A5A2B), Ink(0x8A5A2B));
        p.RoundedRect({-0.07f, 0.12f, 0.1f, 0.1f}, 0.02f, Flat(0xB08050));
        p.RoundedRect({-0.2f, -0.06f, 0.4f, 0.08f}, 0.03f, Lit(0x4A3322), Ink(0x4A3322));
        // The lower edge steps through -0.22, -0.16 and -0.24, and this unevenness is what makes
        // the cloth look torn.
        p.Polygon({{-0.14f, -0.04f}, {0.14f, -0.04f}, {0.1f, -0.22f}, {-0.02f, -0.16f}, {-0.12f, -0.24f}}, Lit(0x8A5A2B),
                  Ink(0x8A5A2B));
    };
    a.head = [](ql::PuppetBuilder& p) {
        // Ears sweep back and out, the head leans forward over a wide jaw.
        p.Polygon({{-0.08f, 0.2f}, {-0.46f, 0.34f}, {-0.1f, 0.1f}}, Lit(0x6AA33A), Ink(0x6AA33A));
        // The skull is centred at y 0.17 with a radius of 0.18, so its chin falls at -0.01, close
        // to the neck joint the head turns on. It follows the far ear in order to hide that ear's
        // root.
        p.Ellipse({0.02f, 0.17f}, {0.2f, 0.18f}, Lit(0x7FC04C, 0.25f), Ink(0x7FC04C));
        p.Polygon({{0.04f, 0.22f}, {0.3f, 0.16f}, {0.05f, 0.1f}}, Lit(0x7FC04C), Ink(0x7FC04C));
        // The near ear has to come after the skull, because its inner corners lie inside the skull
        // ellipse and should stay visible.
        p.Polygon({{0.02f, 0.24f}, {0.36f, 0.42f}, {0.1f, 0.16f}}, Lit(0x6AA33A), Ink(0x6AA33A));
        p.Ellipse({0.1f, 0.22f}, {0.05f, 0.045f}, Flat(0xFFF4A0), {C(0x1A1208), 0.015f});
        // The pupil sits 0.02 ahead of the eye's centre, so the goblin looks towards +x, the way
        // it faces. Its front edge at 0.142 still stays inside the eye, which ends at 0.15.
        p.Ellipse({0.12f, 0.22f}, {0.022f, 0.03f}, Flat(0xC01818));
        p.Polygon({{-0.02f, 0.08f}, {0.2f, 0.06f}, {0.12f, 0.0f}, {0.0f, 0.02f}}, Flat(0x3A1010), Ink(0x3A1010, 0.012f));
        // The two end points follow the upper edge of the mouth polygon, which runs from (-0.02,
        // 0.08) to (0.2, 0.06). Move them together with the mouth or the teeth will float off the
        // lip.
        Teeth(p, {0.0f, 0.075f}, {0.19f, 0.062f}, 4, 0.035f);
    };
    // Weapon shapes use the grip as their origin: the handle reaches down to -0.09 and the blade
    // rises to 0.36, the same figure as reach in the build above.
    a.weapon = [](ql::PuppetBuilder& p) {
        p.RoundedRect({-0.025f, -0.09f, 0.05f, 0.11f}, 0.02f, Lit(0x5B3A22), Ink(0x5B3A22));
        // The corner at (-0.01, 0.2) cuts inwards between its neighbours at x -0.03 and -0.04 and
        // forms the notch, so the outline is deliberately concave.
        p.Polygon({{-0.04f, 0.02f}, {0.04f, 0.02f}, {0.05f, 0.24f}, {0.0f, 0.36f}, {-0.03f, 0.26f}, {-0.01f, 0.2f}, {-0.04f, 0.15f}},
                  PuppetFill::Gradient(C(0xE8EEF4), C(0x8A96A8)), Ink(0xA8B4C4, 0.018f));
    };
    MonsterHumanoid::Draw(b, a);
    MonsterPose rest;
    // Lowering the hip by 0.03 leaves 0.47 for a leg that is 0.49 long, so the knees have to bend.
    // With the shin angle counted from the thigh, the front leg gives 0.25 cos 18 + 0.24 cos 6,
    // about 0.477, which keeps the foot near the ground.
    rest.hip = {0.f, -0.03f}, rest.torso = -10, rest.head = 6, rest.legFUp = 18, rest.legFLo = -24, rest.legBUp = 6, rest.legBLo = -20;
    rest.armFUp = 25, rest.armFLo = 30, rest.armBUp = 10;
    MonsterRig::CommonClips(b, rest, 1.1f, 0.6f);
    // The same rest pose goes to the common clips and to both attacks, so one edit to it changes
    // the stance throughout. The second argument numbers the attack and must differ between calls.
    MonsterRig::Attack(b, 1, MonsterSwing::Slash, 0.55f, rest);
    MonsterRig::Attack(b, 2, MonsterSwing::Thrust, 0.7f, rest);
    return b.Build();
}

// A hooded forest archer in bark-brown and moss green, a bramble bow and a quiver of thorns.
std::shared_ptr<const ql::PuppetData> BrambleArcher() {
    ql::PuppetBuilder b("MonsterBrambleArcher");
    MonsterHumanoidArt a;
    a.build = {.hip = 0.68f, .thigh = 0.33f, .shin = 0.33f, .shoulder = 0.44f, .upperArm = 0.26f, .forearm = 0.24f,
               .neck = 0.5f, .stance = 0.95f, .weaponTurn = -90.f, .reach = 0.45f};
    a.limbs = {.upperArm = 0x4E7A3A, .foreArm = 0x8A6A4A, .hand = 0xC9A27A, .thigh = 0x5E4A2E, .shin = 0x5E4A2E,
               .boot = 0x3A2A1A, .armR = 0.06f, .legR = 0.075f, .bootLength = 0.15f};
    a.back = [](ql::PuppetBuilder& p) {
        // Quiver over the back with thorn-tipped shafts.
        p.RoundedRect({-0.22f, 0.05f, 0.12f, 0.42f}, 0.04f, Lit(0x6B4A2B), Ink(0x6B4A2B));
        // Shafts lean back by 0.02 over their length: the first runs from x -0.2 at y 0.45 to x
        // -0.22 at y 0.62. They start inside the quiver, whose top is at 0.47, so no gap shows.
        for (float x : {-0.2f, -0.16f, -0.12f}) p.Line({x, 0.45f}, {x - 0.02f, 0.62f}, 0.02f, C(0xC9B48A));
        // These x values are the shaft ends from the line above, each start minus 0.02. The two
        // lists must be changed together, or the thorn tips come away from their shafts.
        for (float x : {-0.22f, -0.18f, -0.14f}) p.Polygon({{x - 0.03f, 0.6f}, {x + 0.03f, 0.6f}, {x, 0.68f}}, Flat(0x4E9A3A));
    };
    a.torso = [](ql::PuppetBuilder& p) {
        p.Polygon({{-0.18f, 0.46f}, {0.16f, 0.46f}, {0.2f, -0.12f}, {0.0f, -0.2f}, {-0.22f, -0.1f}},
                  PuppetFill::Gradient(C(0x5E8A44), C(0x34552A)), Ink(0x4E7A3A));
        p.Polygon({{-0.02f, 0.44f}, {0.1f, 0.44f}, {0.06f, -0.1f}, {-0.04f, -0.14f}}, Flat(0x3A5A2A, 0.6f));
        p.RoundedRect({-0.2f, 0.0f, 0.4f, 0.07f}, 0.03f, Lit(0x6B4A2B), Ink(0x6B4A2B));
        p.Ellipse({0.02f, 0.035f}, {0.035f, 0.03f}, Flat(0xD9C27A));
    };
    a.head = [](ql::PuppetBuilder& p) {
        p.Polygon({{-0.22f, 0.0f}, {-0.2f, 0.3f}, {0.0f, 0.44f}, {0.2f, 0.3f}, {0.24f, 0.04f}, {0.0f, -0.04f}},
                  PuppetFill::Gradient(C(0x5E8A44), C(0x2F4A24)), Ink(0x4E7A3A));
        // A dark oval over the hood stands in for the face, and the glowing eyes have to follow it
        // or they would be covered.
        p.Ellipse({0.07f, 0.14f}, {0.13f, 0.13f}, Flat(0x16100C));
        GlowEye(p, {0.1f, 0.17f}, 0.02f, 0xB8F060);
        GlowEye(p, {0.16f, 0.16f}, 0.018f, 0xB8F060);
        p.Polygon({{-0.2f, 0.3f}, {-0.32f, 0.2f}, {-0.18f, 0.16f}}, Flat(0x4E7A3A));
    };
    a.weapon = [](ql::PuppetBuilder& p) {
        // A bow of twisted bramble, drawn upright, with its string behind the grip.
        const std::vector<ql::Vec2> arc{{0.0f, -0.46f}, {0.08f, -0.3f}, {0.12f, 0.0f}, {0.08f, 0.3f}, {0.0f, 0.46f}};
        // The string joins the first and last points of the arc. If the bow is resized, these two
        // ends must be changed by hand, since they are not read from the list.
        p.Line({0.0f, -0.46f}, {0.0f, 0.46f}, 0.012f, C(0xE8E0C8));
        // Five points give four segments. Writing the test as i + 1 < size() avoids subtracting
        // from an unsigned size, which would wrap round if the list were ever empty.
        for (size_t i = 0; i + 1 < arc.size(); ++i) p.Line(arc[i], arc[i + 1], 0.045f, C(0x6B4A2B));
        for (float y : {-0.28f, 0.1f, 0.32f}) p.Polygon({{0.1f, y}, {0.16f, y + 0.02f}, {0.1f, y + 0.05f}}, Flat(0x4E9A3A));
        p.RoundedRect({0.06f, -0.06f, 0.1f, 0.12f}, 0.03f, Lit(0x3A2A1A));
    };
    MonsterHumanoid::Draw(b, a);
    MonsterPose rest;
    rest.torso = -3, rest.armFUp = 30, rest.armFLo = 10, rest.armBUp = -5, rest.legFUp = 8, rest.legBUp = -6;
    MonsterRig::CommonClips(b, rest, 1.f, 0.8f);
    MonsterRig::Attack(b, 1, MonsterSwing::Shoot, 0.9f, rest);
    // The arrow leaves at the release; the arrow spawner listens for this event.
    b.Event(0.9f * 0.6f, "attack_01");
    return b.Build();
}

// A tall skeleton with a rusted helm, a tattered red sash and a long spear.
std::shared_ptr<const ql::PuppetData> SkeletonSpearman() {
    ql::PuppetBuilder b("MonsterSkeletonSpearman");
    MonsterHumanoidArt a;
    a.build = {.hip = 0.78f, .thigh = 0.38f, .shin = 0.37f, .shoulder = 0.5f, .upperArm = 0.3f, .forearm = 0.28f,
               .neck = 0.56f, .stance = 0.9f, .weaponTurn = 180.f, .reach = 1.05f};
    // Bare bones need very thin limbs, 0.038 and 0.045 against 0.06 or more for the other figures
    // here. This is also the one limb set that overrides backShade; the rest keep the struct's
    // default.
    a.limbs = {.upperArm = 0xE8E2CC, .foreArm = 0xE8E2CC, .hand = 0xE8E2CC, .thigh = 0xE8E2CC, .shin = 0xE8E2CC,
               .boot = 0x5A5048, .armR = 0.038f, .legR = 0.045f, .bootLength = 0.12f, .backShade = -0.28f};
    a.torso = [](ql::PuppetBuilder& p) {
        p.Line({0.f, -0.02f}, {0.f, 0.5f}, 0.05f, C(0xD8D0B8));
        for (int i = 0; i < 4; ++i) {
            // Gives rib heights of 0.18, 0.26, 0.34 and 0.42, all below the top of the spine at
            // 0.5. Each rib rises by 0.02 from back to front.
            const float y = 0.18f + 0.08f * static_cast<float>(i);
            p.Capsule({-0.15f, y - 0.02f}, {0.14f, y}, 0.022f, Lit(0xEDE7D2), Ink(0xEDE7D2, 0.014f));
        }
        p.Ellipse({0.f, 0.0f}, {0.16f, 0.07f}, Lit(0xE0D8C0), Ink(0xE0D8C0));
        p.Polygon({{-0.18f, 0.02f}, {0.16f, 0.06f}, {0.2f, -0.06f}, {0.02f, -0.34f}, {-0.16f, -0.12f}},
                  PuppetFill::Gradient(C(0xB8322C), C(0x6A1A16)), Ink(0xB8322C));
    };
    a.head = [](ql::PuppetBuilder& p) {
        p.Ellipse({0.02f, 0.16f}, {0.16f, 0.17f}, Lit(0xF2ECDA, 0.2f), Ink(0xF2ECDA));
        p.RoundedRect({-0.02f, -0.03f, 0.16f, 0.09f}, 0.03f, Lit(0xE8E2CC), Ink(0xE8E2CC));
        p.Ellipse({0.07f, 0.16f}, {0.045f, 0.05f}, Flat(0x18121A));
        p.Ellipse({0.14f, 0.15f}, {0.03f, 0.045f}, Flat(0x18121A));
        // Only the larger socket gets a light, centred exactly on it at (0.07, 0.16). Shift the
        // two together.
        GlowEye(p, {0.07f, 0.16f}, 0.016f, 0x7FE8FF);
        for (float x : {0.02f, 0.06f, 0.1f}) p.Line({x, 0.0f}, {x, 0.05f}, 0.01f, C(0x6A6050));
        // A dented iron half-helm.
        p.Polygon({{-0.17f, 0.2f}, {-0.12f, 0.34f}, {0.04f, 0.38f}, {0.18f, 0.3f}, {0.19f, 0.22f}}, Lit(0x7A8290), Ink(0x7A8290));
    };
    a.weapon = [](ql::PuppetBuilder& p) {
        // The shaft runs from -0.45 to 0.95, so it extends below the hand as well as above it. The
        // spearhead begins at 0.92 and overlaps the wood by 0.03, and the collar drawn last hides
        // the joint.
        p.Line({0.f, -0.45f}, {0.f, 0.95f}, 0.04f, C(0x6B4A2B));
        p.Polygon({{-0.05f, 0.92f}, {0.05f, 0.92f}, {0.0f, 1.16f}}, PuppetFill::Gradient(C(0xD8DEE6), C(0x7A8696)), Ink(0xA8B4C4, 0.015f));
        p.Polygon({{-0.06f, 0.9f}, {0.06f, 0.9f}, {0.04f, 0.86f}, {-0.04f, 0.86f}}, Flat(0x7A8290));
    };
    MonsterHumanoid::Draw(b, a);
    MonsterPose rest;
    rest.torso = 2, rest.armFUp = 20, rest.armFLo = 90, rest.armBUp = -6, rest.legFUp = 6, rest.legBUp = -6;
    MonsterRig::CommonClips(b, rest, 0.9f, 0.9f);
    MonsterRig::Attack(b, 1, MonsterSwing::Thrust, 0.7f, rest);
    MonsterRig::Attack(b, 2, MonsterSwing::Thrust, 0.9f, rest);
    MonsterRig::Attack(b, 3, MonsterSwing::Slash, 0.8f, rest);
    return b.Build();
}

// A hunched hex-weaver in violet robes; a crooked staff crowned with a sickly orb.
std::shared_ptr<const ql::PuppetData> HexCaster() {
    ql::PuppetBuilder b("MonsterHexCaster");
    MonsterHumanoidArt a;
    a.build = {.hip = 0.66f, .thigh = 0.32f, .shin = 0.32f, .shoulder = 0.46f, .upperArm = 0.26f, .forearm = 0.25f,
               .neck = 0.5f, .stance = 1.f, .weaponTurn = -90.f, .reach = 0.75f};
    a.limbs = {.upperArm = 0x5A2F8A, .foreArm = 0x5A2F8A, .hand = 0x9AA890, .thigh = 0x3A1F5C, .shin = 0x3A1F5C,
               .boot = 0x241438, .armR = 0.075f, .legR = 0.08f, .bootLength = 0.12f};
    a.torso = [](ql::PuppetBuilder& p) {
        // The robe flares down past the knees.
        p.Polygon({{-0.18f, 0.48f}, {0.16f, 0.48f}, {0.26f, -0.2f}, {0.3f, -0.56f}, {-0.32f, -0.56f}, {-0.26f, -0.2f}},
                  PuppetFill::Gradient(C(0x6A3CA0), C(0x2E1650)), Ink(0x5A2F8A));
        p.Polygon({{-0.02f, 0.46f}, {0.06f, 0.46f}, {0.1f, -0.54f}, {-0.06f, -0.54f}}, Flat(0xC9A23A, 0.85f));
        // The three glowing beads are spaced 0.3 apart down the gold panel, so they must be drawn
        // after it.
        for (float y : {0.2f, -0.1f, -0.4f}) p.Ellipse({0.03f, y}, {0.03f, 0.03f}, Glow(0xE0FF80, 0x80FF40));
        p.RoundedRect({-0.22f, 0.04f, 0.44f, 0.06f}, 0.03f, Lit(0x3A2A1A));
    };
    a.head = [](ql::PuppetBuilder& p) {
        p.Polygon({{-0.22f, 0.0f}, {-0.2f, 0.32f}, {-0.34f, 0.54f}, {0.02f, 0.4f}, {0.22f, 0.28f}, {0.24f, 0.02f}, {0.0f, -0.06f}},
                  PuppetFill::Gradient(C(0x6A3CA0), C(0x2E1650)), Ink(0x5A2F8A));
        p.Ellipse({0.08f, 0.13f}, {0.13f, 0.12f}, Flat(0x120A1C));
        GlowEye(p, {0.09f, 0.15f}, 0.02f, 0xC8FF50);
        GlowEye(p, {0.16f, 0.14f}, 0.018f, 0xC8FF50);
        p.Polygon({{0.1f, 0.04f}, {0.2f, 0.0f}, {0.14f, -0.1f}}, Flat(0x9AA890), Ink(0x9AA890, 0.012f));
    };
    a.weapon = [](ql::PuppetBuilder& p) {
        const std::vector<ql::Vec2> staff{{0.0f, -0.7f}, {0.02f, -0.2f}, {-0.02f, 0.3f}, {0.03f, 0.62f}};
        for (size_t i = 0; i + 1 < staff.size(); ++i) p.Line(staff[i], staff[i + 1], 0.045f, C(0x4A3322));
        p.Polygon({{0.03f, 0.6f}, {-0.1f, 0.72f}, {-0.06f, 0.9f}, {0.12f, 0.86f}, {0.14f, 0.68f}}, Flat(0x4A3322));
        // Halo and orb share the centre (0.02, 0.78) with radii 0.22 and 0.08. The halo goes
        // first, so that the solid orb stays crisp on top of its own glow.
        p.Ellipse({0.02f, 0.78f}, {0.22f, 0.22f}, Glow(0xD8FF70, 0x60E020, 0.6f));
        p.Ellipse({0.02f, 0.78f}, {0.08f, 0.08f}, PuppetFill::Radial(C(0xFFFFD0), C(0x7AD020)), Ink(0x7AD020, 0.015f));
    };
    MonsterHumanoid::Draw(b, a);
    MonsterPose rest;
    // The head turns 4 forward against a torso lean of -8, which takes back half of the hunch and
    // keeps the face from tipping with the body.
    rest.torso = -8, rest.head = 4, rest.armFUp = 15, rest.armFLo = 75, rest.armBUp = 20, rest.armBLo = 60, rest.legFUp = 8,
    rest.legBUp = -6;
    MonsterRig::CommonClips(b, rest, 0.8f, 1.f);
    MonsterRig::Attack(b, 1, MonsterSwing::Cast, 0.9f, rest);
    MonsterRig::Attack(b, 2, MonsterSwing::Cast, 1.1f, rest);
    return b.Build();
}

}  // namespace MonsterPuppets
