// The heavy two-legged foes: Iron Brute, Ghoul Stalker, Ogre Crusher, Dread Knight.
#include "content/monsters/MonsterDress.h"
#include "content/monsters/MonsterHumanoid.h"
#include "content/monsters/MonsterKinds.h"
#include "content/monsters/MonsterRig.h"

using namespace MonsterDress;

namespace MonsterPuppets {

// A broad grey-skinned orc in riveted iron plates, tusks, a horned helm and a great hammer.
std::shared_ptr<const ql::PuppetData> IronBrute() {
    ql::PuppetBuilder b("MonsterIronBrute");
    MonsterHumanoidArt a;
    // The thigh and shin total 0.78 against a hip of 0.82. The rest pose further down lowers the
    // hip by 0.04, which brings it to exactly that leg length.
    a.build = {.hip = 0.82f, .thigh = 0.4f, .shin = 0.38f, .shoulder = 0.62f, .upperArm = 0.34f, .forearm = 0.32f,
               .neck = 0.7f, .stance = 1.5f, .weaponTurn = 180.f, .reach = 0.9f};
    a.limbs = {.upperArm = 0x7A8290, .foreArm = 0x7E9A70, .hand = 0x7E9A70, .thigh = 0x4A4038, .shin = 0x6A7280,
               .boot = 0x3A3A42, .armR = 0.11f, .legR = 0.12f, .bootLength = 0.2f};
    // A wider shadow for a wider body: 0.65 here against 0.38 for the goblin. Figures that leave
    // this field alone get the struct's default.
    a.shadow = 0.65f;
    a.torso = [](ql::PuppetBuilder& p) {
        // The skin block spans x -0.34 to 0.34 and y -0.08 to 0.66, ending a little under the neck
        // at 0.7. The breastplate, seams and belt are laid over it in that order.
        p.RoundedRect({-0.34f, -0.08f, 0.68f, 0.74f}, 0.22f, Lit(0x7E9A70), Ink(0x7E9A70));
        p.Polygon({{-0.32f, 0.6f}, {0.32f, 0.62f}, {0.36f, 0.1f}, {0.0f, -0.02f}, {-0.34f, 0.1f}},
                  PuppetFill::Gradient(C(0xA8B0BC), C(0x5A6270)), Ink(0x8A929E, 0.03f));
        // Three seams with three rivets each make nine rivets. A seam climbs by 0.02 from left to
        // right, so the rivets are set at y + 0.01, its height near the middle; at x 0 the seam
        // itself is about 0.0097 above y.
        for (float y : {0.5f, 0.3f, 0.12f}) {
            p.Line({-0.28f, y}, {0.3f, y + 0.02f}, 0.02f, C(0x4A5260));
            for (float x : {-0.22f, 0.0f, 0.22f}) p.Ellipse({x, y + 0.01f}, {0.022f, 0.022f}, Flat(0xD8DEE6));
        }
        p.RoundedRect({-0.36f, -0.1f, 0.72f, 0.12f}, 0.05f, Lit(0x4A3322), Ink(0x4A3322));
        // The buckle repeats the belt's y and height, -0.1 and 0.12, so it sits flush with the
        // belt. Change both if the belt moves.
        p.RoundedRect({-0.06f, -0.1f, 0.14f, 0.12f}, 0.03f, Lit(0xC9A23A), Ink(0xC9A23A));
    };
    a.head = [](ql::PuppetBuilder& p) {
        p.Ellipse({0.04f, 0.16f}, {0.22f, 0.2f}, Lit(0x7E9A70, 0.25f), Ink(0x7E9A70));
        p.Polygon({{-0.04f, 0.02f}, {0.28f, 0.0f}, {0.26f, -0.1f}, {0.0f, -0.08f}}, Lit(0x6E8A60), Ink(0x6E8A60));
        // Tusks are drawn after the jaw and start at or just below y 0, inside the jaw shape, so
        // they appear to grow out of it. The front one is taller, peaking at 0.14 against 0.1.
        p.Polygon({{0.16f, -0.02f}, {0.21f, 0.14f}, {0.24f, -0.01f}}, Flat(0xF4F0DC), Ink(0xB8B0A0, 0.012f));
        p.Polygon({{0.04f, -0.02f}, {0.08f, 0.1f}, {0.11f, -0.02f}}, Flat(0xF4F0DC), Ink(0xB8B0A0, 0.012f));
        p.Ellipse({0.15f, 0.2f}, {0.04f, 0.03f}, Flat(0xFFD040));
        // Helm with a nose guard and two curled horns.
        p.Polygon({{-0.22f, 0.2f}, {-0.16f, 0.4f}, {0.06f, 0.46f}, {0.26f, 0.36f}, {0.27f, 0.24f}, {-0.2f, 0.18f}},
                  PuppetFill::Gradient(C(0xB8C0CC), C(0x5A6270)), Ink(0x8A929E, 0.03f));
        // The guard hangs from the helm's lower rim and narrows to a point at (0.2, 0.12), just in
        // front of the eye, which ends at x 0.19.
        p.Polygon({{0.17f, 0.28f}, {0.22f, 0.28f}, {0.2f, 0.12f}}, Flat(0x7A8290));
        // The horns are placed after the helm because their roots, around y 0.4 to 0.44, overlap
        // the metal and would otherwise vanish under it.
        p.Polygon({{-0.12f, 0.4f}, {-0.32f, 0.58f}, {-0.22f, 0.72f}, {-0.2f, 0.58f}, {-0.04f, 0.44f}}, Lit(0xE8E0C8), Ink(0xC8C0A8));
        p.Polygon({{0.12f, 0.42f}, {0.24f, 0.64f}, {0.36f, 0.66f}, {0.26f, 0.56f}, {0.2f, 0.4f}}, Lit(0xE8E0C8), Ink(0xC8C0A8));
    };
    a.weapon = [](ql::PuppetBuilder& p) {
        p.Line({0.f, -0.2f}, {0.f, 0.8f}, 0.06f, C(0x5B3A22));
        // The hammer head starts at 0.72 while the shaft goes on to 0.8, so the wood is buried
        // 0.08 deep. The gold band that follows is 0.02 wider on both sides and wraps round the
        // block.
        p.RoundedRect({-0.22f, 0.72f, 0.44f, 0.3f}, 0.05f, PuppetFill::Gradient(C(0xB8C0CC), C(0x4A5260)), Ink(0x7A8290, 0.03f));
        p.RoundedRect({-0.24f, 0.8f, 0.48f, 0.06f}, 0.02f, Flat(0xC9A23A));
    };
    MonsterHumanoid::Draw(b, a);
    MonsterPose rest;
    rest.hip = {0.f, -0.04f}, rest.torso = -6, rest.legFUp = 14, rest.legFLo = -18, rest.legBUp = -4, rest.legBLo = -14;
    rest.armFUp = 18, rest.armFLo = 10, rest.armBUp = 10, rest.armBLo = 20;
    MonsterRig::CommonClips(b, rest, 0.8f, 0.9f);
    MonsterRig::Attack(b, 1, MonsterSwing::Smash, 1.0f, rest);
    // The same swing as the first attack, stretched from 1.0 to 1.25, so the second blow reads as
    // slower and heavier.
    MonsterRig::Attack(b, 2, MonsterSwing::Smash, 1.25f, rest);
    return b.Build();
}

// A gaunt, hunched ghoul: ashen green skin, ribs, rags, long black claws and pale glowing eyes.
std::shared_ptr<const ql::PuppetData> GhoulStalker() {
    ql::PuppetBuilder b("MonsterGhoulStalker");
    MonsterHumanoidArt a;
    // Here the leg, at 0.68, is longer than the hip height of 0.66, and the rest pose lowers the
    // hip to 0.58. The surplus is taken up by strongly bent knees, so straightening the legs in
    // that pose would push the feet too low.
    a.build = {.hip = 0.66f, .thigh = 0.34f, .shin = 0.34f, .shoulder = 0.44f, .upperArm = 0.32f, .forearm = 0.32f,
               .neck = 0.46f, .stance = 1.f, .weaponTurn = -90.f, .reach = 0.2f};
    a.limbs = {.upperArm = 0x8FA08A, .foreArm = 0x8FA08A, .hand = 0x6A7A66, .thigh = 0x4A4458, .shin = 0x8FA08A,
               .boot = 0x6A7A66, .armR = 0.05f, .legR = 0.06f, .bootLength = 0.16f};
    a.torso = [](ql::PuppetBuilder& p) {
        p.Polygon({{-0.16f, 0.46f}, {0.18f, 0.44f}, {0.14f, 0.02f}, {-0.12f, -0.04f}}, Lit(0x8FA08A), Ink(0x8FA08A));
        // Ribs start at 0.32, 0.24 and 0.16 and drop by 0.02 towards the chest, following the
        // stoop.
        for (int i = 0; i < 3; ++i) p.Line({-0.08f, 0.32f - 0.08f * i}, {0.12f, 0.3f - 0.08f * i}, 0.015f, C(0x5A6A56));
        p.Polygon({{-0.16f, 0.04f}, {0.16f, 0.06f}, {0.2f, -0.24f}, {0.08f, -0.16f}, {0.0f, -0.3f}, {-0.1f, -0.14f}, {-0.2f, -0.26f}},
                  PuppetFill::Gradient(C(0x4A4458), C(0x2A2634)), Ink(0x4A4458));
    };
    a.head = [](ql::PuppetBuilder& p) {
        p.Ellipse({0.06f, 0.12f}, {0.17f, 0.14f}, Lit(0x9AAE94, 0.2f), Ink(0x9AAE94));
        p.Polygon({{0.06f, 0.06f}, {0.28f, 0.04f}, {0.24f, -0.06f}, {0.04f, -0.04f}}, Lit(0x8FA08A), Ink(0x8FA08A));
        p.Polygon({{0.08f, 0.03f}, {0.26f, 0.02f}, {0.22f, -0.02f}}, Flat(0x3A1016));
        // The extra last argument gives these teeth their own yellowish colour; the goblin's call
        // leaves it out and takes the default.
        Teeth(p, {0.09f, 0.03f}, {0.25f, 0.02f}, 4, 0.03f, 0xE8E0C0);
        GlowEye(p, {0.14f, 0.14f}, 0.022f, 0xE8FFF0);
        p.Polygon({{-0.1f, 0.2f}, {-0.2f, 0.3f}, {0.02f, 0.26f}}, Flat(0x2A2634));
    };
    a.weapon = [](ql::PuppetBuilder& p) {
        // Claws replace a held weapon. The offsets are -0.035, 0 and 0.035 and a base is 0.03
        // wide, which leaves a slit of 0.005 between neighbours. The tips all lean 0.03 forward
        // and end at 0.2, equal to reach above.
        for (int i = -1; i <= 1; ++i) {
            const float dx = 0.035f * i;
            p.Polygon({{dx - 0.015f, 0.0f}, {dx + 0.015f, 0.0f}, {dx + 0.03f, 0.2f}}, Flat(0x141018), Ink(0x141018, 0.01f));
        }
    };
    // The off hand has no grip to measure from, so its claws hang downwards and begin at -0.3,
    // near the end of the 0.32 forearm. A change to the forearm length needs a matching change to
    // these y values.
    a.offhand = [](ql::PuppetBuilder& p) {
        for (int i = -1; i <= 1; ++i) {
            const float dx = 0.035f * i;
            p.Polygon({{dx - 0.015f, -0.3f}, {dx + 0.015f, -0.3f}, {dx + 0.05f, -0.5f}}, Flat(0x141018));
        }
    };
    MonsterHumanoid::Draw(b, a);
    MonsterPose rest;
    // The torso bends by -30 and the head turns back by 26, so the face ends up only about 4 off
    // level while the body stays hunched.
    rest.hip = {0.f, -0.08f}, rest.torso = -30, rest.head = 26, rest.legFUp = 28, rest.legFLo = -36, rest.legBUp = 10, rest.legBLo = -30;
    rest.armFUp = 40, rest.armFLo = 30, rest.armBUp = 30, rest.armBLo = 30;
    MonsterRig::CommonClips(b, rest, 1.2f, 0.55f);
    MonsterRig::Attack(b, 1, MonsterSwing::Claw, 0.55f, rest);
    MonsterRig::Attack(b, 2, MonsterSwing::Claw, 0.75f, rest);
    return b.Build();
}

// A towering tan ogre: a belly over a loincloth, a small head with an underbite, a spiked club.
std::shared_ptr<const ql::PuppetData> OgreCrusher() {
    ql::PuppetBuilder b("MonsterOgreCrusher");
    MonsterHumanoidArt a;
    // Upper arm and forearm total 0.82, the same as the shoulder height, so a hanging arm reaches
    // about as low as the hips.
    a.build = {.hip = 0.92f, .thigh = 0.46f, .shin = 0.44f, .shoulder = 0.82f, .upperArm = 0.42f, .forearm = 0.4f,
               .neck = 0.9f, .stance = 1.8f, .weaponTurn = 180.f, .reach = 1.f};
    a.limbs = {.upperArm = 0xC9966A, .foreArm = 0xC9966A, .hand = 0xB8855A, .thigh = 0xC9966A, .shin = 0xC9966A,
               .boot = 0x5B3A22, .armR = 0.14f, .legR = 0.15f, .bootLength = 0.22f};
    a.shadow = 0.8f;
    a.torso = [](ql::PuppetBuilder& p) {
        // The belly ellipse does the work of the whole trunk: centre 0.4 and radius 0.5 carry it
        // from -0.1 up to 0.9, exactly the neck height.
        p.Ellipse({0.04f, 0.4f}, {0.44f, 0.5f}, Lit(0xC9966A, 0.25f), Ink(0xC9966A));
        p.Ellipse({0.1f, 0.24f}, {0.3f, 0.28f}, Lit(0xD8AA80, 0.2f));
        p.Ellipse({0.14f, 0.22f}, {0.025f, 0.02f}, Flat(0x8A5A3A));
        p.Polygon({{-0.4f, 0.04f}, {0.44f, 0.06f}, {0.34f, -0.32f}, {0.1f, -0.22f}, {-0.08f, -0.34f}, {-0.36f, -0.2f}},
                  Lit(0x7A5A3A), Ink(0x7A5A3A));
        p.Line({-0.42f, 0.7f}, {0.38f, 0.1f}, 0.06f, C(0x5B3A22));
    };
    a.head = [](ql::PuppetBuilder& p) {
        p.Ellipse({0.06f, 0.14f}, {0.2f, 0.18f}, Lit(0xC9966A, 0.25f), Ink(0xC9966A));
        p.Polygon({{-0.02f, 0.02f}, {0.26f, 0.0f}, {0.24f, -0.08f}, {0.0f, -0.06f}}, Lit(0xB8855A), Ink(0xB8855A));
        // This tooth points upwards from the lower jaw, which gives the underbite. It must follow
        // the jaw polygon or its base would be hidden.
        p.Polygon({{0.18f, -0.01f}, {0.2f, 0.08f}, {0.23f, -0.01f}}, Flat(0xF4F0DC));
        p.Ellipse({0.18f, 0.12f}, {0.06f, 0.04f}, Lit(0xB8855A));
        p.Ellipse({0.12f, 0.2f}, {0.035f, 0.03f}, Flat(0xFFF4C0), Ink(0x3A2010, 0.012f));
        p.Ellipse({0.13f, 0.2f}, {0.015f, 0.02f}, Flat(0x201010));
        p.Line({0.06f, 0.25f}, {0.17f, 0.23f}, 0.025f, C(0x5A3A22));
        p.Polygon({{-0.12f, 0.28f}, {-0.04f, 0.34f}, {0.0f, 0.3f}}, Flat(0x3A2A1A));
    };
    a.weapon = [](ql::PuppetBuilder& p) {
        p.Polygon({{-0.05f, -0.2f}, {0.05f, -0.2f}, {0.14f, 0.9f}, {-0.14f, 0.9f}}, Lit(0x7A5A3A), Ink(0x7A5A3A));
        p.Ellipse({0.f, 0.92f}, {0.17f, 0.14f}, Lit(0x7A5A3A), Ink(0x7A5A3A));
        // Four heights times two sides gives eight spikes. The highest, at 0.95, lies beyond the
        // tapered shaft and is rooted in the rounded end drawn just before.
        for (float y : {0.4f, 0.6f, 0.8f, 0.95f})
            for (float side : {-1.f, 1.f}) {
                // Follows the club's taper, with (y + 0.2) / 1.1 running from 0 at the butt to 1
                // at y 0.9. At y 0.4 that is 0.545, so x is about 0.104, just outside the wood's
                // half width of 0.099. Reshaping the club means redoing this formula.
                const float x = side * (0.06f + 0.08f * (y + 0.2f) / 1.1f);
                // Multiplying the 0.09 length by side mirrors the spike as well as its base, so
                // both rows point away from the club.
                p.Polygon({{x, y - 0.03f}, {x, y + 0.03f}, {x + side * 0.09f, y}}, Flat(0xC8C8C8), Ink(0x8A8A8A, 0.01f));
            }
    };
    MonsterHumanoid::Draw(b, a);
    MonsterPose rest;
    rest.hip = {0.f, -0.05f}, rest.torso = -4, rest.legFUp = 12, rest.legFLo = -16, rest.legBUp = -6, rest.legBLo = -12;
    rest.armFUp = 12, rest.armFLo = 14, rest.armBUp = 14, rest.armBLo = 20;
    MonsterRig::CommonClips(b, rest, 0.7f, 1.f);
    MonsterRig::Attack(b, 1, MonsterSwing::Smash, 1.1f, rest);
    MonsterRig::Attack(b, 2, MonsterSwing::Smash, 1.35f, rest);
    MonsterRig::Attack(b, 3, MonsterSwing::Kick, 0.9f, rest);
    return b.Build();
}

// A knight of black iron with a crimson plume, red-lit visor slits, a torn cloak and a greatsword.
std::shared_ptr<const ql::PuppetData> DreadKnight() {
    ql::PuppetBuilder b("MonsterDreadKnight");
    MonsterHumanoidArt a;
    a.build = {.hip = 0.86f, .thigh = 0.42f, .shin = 0.4f, .shoulder = 0.62f, .upperArm = 0.33f, .forearm = 0.31f,
               .neck = 0.68f, .stance = 1.3f, .weaponTurn = -90.f, .reach = 1.1f};
    a.limbs = {.upperArm = 0x3A3A4A, .foreArm = 0x4A4A5C, .hand = 0x2A2A36, .thigh = 0x3A3A4A, .shin = 0x4A4A5C,
               .boot = 0x24242E, .armR = 0.1f, .legR = 0.11f, .bootLength = 0.2f};
    a.shadow = 0.6f;
    a.back = [](ql::PuppetBuilder& p) {
        // The hem jumps between -0.36 and -0.56 to look ripped. Most of the cloak lies at negative
        // x, behind the knight, and it belongs to the back art so that the body can cover its
        // upper edge.
        p.Polygon({{-0.22f, 0.62f}, {0.1f, 0.62f}, {0.0f, -0.5f}, {-0.16f, -0.42f}, {-0.3f, -0.56f}, {-0.42f, -0.36f}},
                  PuppetFill::Gradient(C(0x8A1A22), C(0x3A0A10)), Ink(0x8A1A22));
    };
    a.torso = [](ql::PuppetBuilder& p) {
        p.RoundedRect({-0.28f, -0.06f, 0.56f, 0.72f}, 0.18f, PuppetFill::Gradient(C(0x5A5A70), C(0x1E1E28)), Ink(0x4A4A5C, 0.03f));
        p.Polygon({{-0.04f, 0.6f}, {0.06f, 0.6f}, {0.04f, 0.04f}, {-0.02f, 0.04f}}, Flat(0x7A7A90, 0.7f));
        p.Polygon({{-0.1f, 0.44f}, {0.14f, 0.44f}, {0.02f, 0.26f}}, Flat(0x8A1A22));
        p.RoundedRect({-0.3f, -0.08f, 0.6f, 0.1f}, 0.04f, Lit(0x24242E), Ink(0x24242E));
        // The collar comes last and spans y 0.5 to 0.7, so it hides the top of the breastplate,
        // which ends at 0.66, and closes the gap to the neck at 0.68.
        p.Ellipse({0.f, 0.6f}, {0.34f, 0.1f}, PuppetFill::Gradient(C(0x6A6A80), C(0x2A2A36)), Ink(0x4A4A5C));
    };
    a.head = [](ql::PuppetBuilder& p) {
        // The plume precedes the helm, which then covers its root; the helm's left edge is at x
        // -0.17 and the root corners lie inside it.
        p.Polygon({{-0.08f, 0.34f}, {-0.3f, 0.5f}, {-0.42f, 0.38f}, {-0.3f, 0.3f}, {-0.14f, 0.26f}},
                  PuppetFill::Gradient(C(0xE0384A), C(0x8A1A22)), Ink(0xB8322C));
        p.RoundedRect({-0.17f, -0.02f, 0.36f, 0.38f}, 0.12f, PuppetFill::Gradient(C(0x6A6A80), C(0x24242E)), Ink(0x4A4A5C, 0.03f));
        p.RoundedRect({0.02f, 0.14f, 0.18f, 0.05f}, 0.02f, Flat(0x0C0810));
        // The slit covers y 0.14 to 0.19, so 0.165 puts the glow exactly in its middle.
        GlowEye(p, {0.12f, 0.165f}, 0.02f, 0xFF3030);
        for (float y : {0.06f, 0.1f}) p.Line({0.08f, y}, {0.18f, y}, 0.012f, C(0x0C0810));
    };
    a.weapon = [](ql::PuppetBuilder& p) {
        p.RoundedRect({-0.03f, -0.14f, 0.06f, 0.16f}, 0.02f, Lit(0x3A2A22));
        p.RoundedRect({-0.14f, 0.01f, 0.28f, 0.05f}, 0.02f, Lit(0x8A1A22), Ink(0x8A1A22));
        p.Polygon({{-0.055f, 0.06f}, {0.055f, 0.06f}, {0.06f, 1.0f}, {0.0f, 1.14f}, {-0.06f, 1.0f}},
                  PuppetFill::Gradient(C(0xC8CCDA), C(0x50546A)), Ink(0x8A8EA0, 0.02f));
        // The red line stops short of both ends of the blade, 0.1 to 0.98 inside 0.06 to 1.14, so
        // it reads as a glowing groove and not as an edge.
        p.Line({0.f, 0.1f}, {0.f, 0.98f}, 0.015f, C(0xFF5050, 0.6f));
    };
    MonsterHumanoid::Draw(b, a);
    MonsterPose rest;
    rest.torso = -4, rest.armFUp = 30, rest.armFLo = 40, rest.armBUp = 20, rest.armBLo = 50, rest.legFUp = 12, rest.legFLo = -12,
    rest.legBUp = -8, rest.legBLo = -8;
    MonsterRig::CommonClips(b, rest, 0.85f, 0.95f);
    MonsterRig::Attack(b, 1, MonsterSwing::Slash, 0.8f, rest);
    MonsterRig::Attack(b, 2, MonsterSwing::Smash, 1.1f, rest);
    // The third attack reuses the first one's slash at 0.95 in place of 0.8, so the two differ in
    // timing alone.
    MonsterRig::Attack(b, 3, MonsterSwing::Slash, 0.95f, rest);
    return b.Build();
}

}  // namespace MonsterPuppets
