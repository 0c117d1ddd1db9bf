/*
 * Builds the animation clips of a hero as poses at points in time, with the attachment changes and
 * named events that go with them. Animate wraps the builder, the kind and its ready pose in a
 * Mover, adds the clips shared by all kinds, one entrance, the ground attacks of the kind's own
 * style, the air attacks, and finally the skills. A pose is written as an edit of the ready pose,
 * and Mover turns it into keys through HeroRig. Attach, Event and SlotColor take no clip name and
 * belong to the clip opened last, so they must directly follow their Clip call.
 */
#include "content/heroes/HeroPuppetMoves.h"

#include <functional>

#include "content/heroes/HeroClips.h"
#include "content/heroes/HeroRig.h"
#include "platform/anim/PuppetBuilder.h"

namespace HeroPuppetMoves {
namespace {
using namespace HeroClips;
using ql::PuppetCurve;
using ql::Vec2;
using Edit = std::function<void(HeroPose&)>;

}  // namespace

// The stance the Mover clips are built on, so a change here shifts each pose that adjusts an angle
// with += or leaves it alone. Angles are in degrees: an arm at 0 hangs down, at 90 points ahead
// and at 180 points up. Only the shield bearer spreads the legs; elsewhere they keep the HeroPose
// defaults.
HeroPose ReadyPose(HeroKind k) {
    HeroPose p;
    switch (k) {
        case HeroKind::Sword: p.armFUp = 25, p.armFLo = 25, p.armBUp = -15, p.armBLo = 20; break;
        case HeroKind::Bow: p.armFUp = 30, p.armFLo = 10, p.armBUp = -12, p.armBLo = 25; break;
        case HeroKind::Shield:
            p.armFUp = 45, p.armFLo = 45, p.armBUp = -20, p.armBLo = 40;
            p.legFUp = 14, p.legFLo = -10, p.legBUp = -14, p.legBLo = -6;
            break;
        case HeroKind::Gun: p.armFUp = 35, p.armFLo = 30, p.armBUp = 55, p.armBLo = 40; break;
        case HeroKind::Magic: p.armFUp = 20, p.armFLo = 10, p.armBUp = -10, p.armBLo = 20; break;
    }
    return p;
}

namespace {

// Carries what the move functions need. The builder is held by reference and has to outlive the
// Mover, while the base pose is a copy made once in Animate.
struct Mover {
    ql::PuppetBuilder& b;
    HeroKind kind;
    HeroPose base;
    // Each key starts afresh from the base, not from the previous key, so a joint that an edit
    // doesn't mention goes back to the ready stance. To hold an angle over several keys, every one
    // of them must set it. A null edit gives the ready pose itself.
    HeroPose P(const Edit& e) const {
        HeroPose p = base;
        if (e) e(p);
        return p;
    }
    void Clip(const char* name, float duration, std::initializer_list<std::pair<float, Edit>> keys,
              PuppetCurve curve = PuppetCurve::Smooth) {
        // Opening the animation first is what directs the keys below, and whatever the caller adds
        // afterwards, to this clip.
        b.Animation(name, duration);
        // The edits run here, before Clip returns, so a lambda passed in may capture its caller's
        // locals by reference.
        for (const auto& [t, e] : keys) HeroRig::Key(b, t, P(e), curve);
    }
};

// ---- moves every kind shares -------------------------------------------------------------------

void Common(Mover& m) {
    // The first and last keys are both the ready pose, so the clip can repeat without a jump. The
    // arms move with += and -= and thus sway around each kind's own stance.
    m.Clip("Idle", kIdle,
           {{0.f, nullptr},
            {kIdle * 0.5f, [](HeroPose& p) { p.hip.y = -0.035f, p.torso = 2, p.head = -2, p.armFUp += 4, p.armBUp -= 4, p.legFLo -= 4, p.legBLo -= 4; }},
            {kIdle, nullptr}});

    // Two strides; the arms swing against the legs.
    auto stride = [&](float s) {
        // The factor s is 1 or -1 and mirrors the legs: at 1 the front leg reaches forward to 38
        // with its shin at -12, while the back leg trails at -38 with its shin folded to -70. Both
        // values are copied, since the returned edit outlives this call.
        return [s, k = m.kind](HeroPose& p) {
            p.torso = -9, p.head = 5;
            p.legFUp = 38 * s, p.legBUp = -38 * s;
            p.legFLo = s > 0 ? -12 : -70, p.legBLo = s > 0 ? -70 : -12;
            p.footF = s > 0 ? 10 : -20, p.footB = s > 0 ? -20 : 10;
            p.armBUp += 30 * s;
            // Only the mage and the archer swing the front arm; the other kinds hold the weapon
            // still. The archer's arm goes from 30 to 5 on one stride and to 55 on the other.
            if (k == HeroKind::Magic || k == HeroKind::Bow) p.armFUp -= 25 * s;
        };
    };
    // The moment between two strides, when the legs pass each other and the hip is at its highest.
    auto pass = [](float lift) {
        return [lift](HeroPose& p) {
            p.torso = -9, p.head = 5, p.hip.y = lift;
            p.legFUp = 0, p.legBUp = 0, p.legFLo = -35, p.legBLo = -35;
        };
    };
    // Ends on the stride it began with, so the loop closes. Linear curves keep the legs from
    // slowing down at each of the evenly spaced keys.
    m.Clip("Run", kRun,
           {{0.f, stride(1)}, {kRun * 0.25f, pass(0.07f)}, {kRun * 0.5f, stride(-1)}, {kRun * 0.75f, pass(0.07f)}, {kRun, stride(1)}},
           PuppetCurve::Linear);

    // Shared by two clips: Jump ends in this pose and JumpI starts and ends in it, so one leads
    // into the other without a jolt. A change here keeps them matched.
    auto tuck = [](HeroPose& p) {
        p.hip.y = 0.05f, p.torso = -6, p.legFUp = 70, p.legFLo = -95, p.legBUp = 20, p.legBLo = -80, p.footF = -15, p.armBUp = 40;
    };
    // Crouches, stretches out at 40 percent of the time and then pulls the legs in.
    m.Clip("Jump", kJump,
           {{0.f, [](HeroPose& p) { p.hip.y = -0.2f, p.legFUp = 30, p.legFLo = -60, p.legBUp = 20, p.legBLo = -50, p.torso = -12; }},
            {kJump * 0.4f, [](HeroPose& p) { p.legFUp = 10, p.legFLo = -5, p.legBUp = -20, p.legBLo = -10, p.armBUp = 60, p.head = 8; }},
            {kJump, tuck}});
    m.Clip("JumpI", kJumpI,
           {{0.f, tuck},
            {kJumpI * 0.5f, [&](HeroPose& p) { tuck(p), p.legFUp = 55, p.legBUp = 5, p.armBUp = 20, p.head = -4; }},
            {kJumpI, tuck}});

    // The blow arrives quickly, with its strongest bend at 0.07, and the rest of the clip
    // recovers. It ends slightly bent back, not fully in the ready pose.
    m.Clip("GetHit", kGetHit,
           {{0.f, nullptr},
            {0.07f, [](HeroPose& p) { p.hip.x = -0.1f, p.torso = 22, p.head = 18, p.armFUp -= 30, p.armBUp -= 40, p.legFUp = 25, p.legBUp = -18; }},
            {kGetHit, [](HeroPose& p) { p.torso = 6, p.head = 4; }}});
    // Tints the torso red at the start and lets it return to white by the end. White as the last
    // colour matters, since it leaves the drawn colours unchanged.
    m.b.SlotColor("torso", 0.f, {1, 0.55f, 0.55f, 1}).SlotColor("torso", kGetHit, {1, 1, 1, 1});

    // Falls on its back and lies still.
    m.Clip("Die", kDie,
           {{0.f, nullptr},
            {0.18f, [](HeroPose& p) { p.torso = 25, p.head = 20, p.armFUp = -20, p.armBUp = -60, p.hip.y = -0.1f; }},
            {0.6f, [](HeroPose& p) {
                 // The whole body turns at the root, 84 degrees by 0.6, and the last key lets it
                 // settle to 88, almost flat. The times 0.18 and 0.6 are fixed, so kDie has to
                 // stay above them.
                 p.rootTurn = 84, p.root = {-0.35f, 0.12f}, p.torso = 6, p.head = 10, p.armFUp = 150, p.armFLo = 10, p.armBUp = 170;
                 p.legFUp = 20, p.legFLo = -30, p.legBUp = 5, p.legBLo = -10;
             }},
            {kDie, [](HeroPose& p) {
                 p.rootTurn = 88, p.root = {-0.35f, 0.1f}, p.torso = 4, p.head = 14, p.armFUp = 160, p.armFLo = 0, p.armBUp = 175;
                 p.legFUp = 15, p.legFLo = -20, p.legBUp = 5, p.legBLo = -5;
             }}});

    // Eases from a slight forward crouch back to the ready pose, which closes the gap between an
    // attack's end and standing.
    m.Clip("McAtkgroundPre2Idle", kPre2Idle, {{0.f, [](HeroPose& p) { p.torso = -6, p.hip.y = -0.06f; }}, {kPre2Idle, nullptr}});

    // The slam down after an air combo, and the landing.
    m.Clip("McJumpATKEnd", kAirEnd,
           {{0.f, [](HeroPose& p) { p.torso = -20, p.armFUp = 120, p.legFUp = 40, p.legFLo = -60, p.legBUp = -10, p.legBLo = -40; }},
            {kAirEnd, [](HeroPose& p) { p.torso = -24, p.armFUp = 110, p.legFUp = 45, p.legFLo = -70, p.legBUp = -5, p.legBLo = -45; }}});
    // Starts deep in the knees, with the hip at -0.32, and rises to the ready pose by the end of
    // the clip.
    m.Clip("McJumpATKToGround", kAirLand,
           {{0.f, [](HeroPose& p) { p.hip.y = -0.32f, p.torso = -18, p.legFUp = 55, p.legFLo = -100, p.legBUp = -20, p.legBLo = -80, p.footF = 30; }},
            {kAirLand, nullptr}});
}

void Entrance(Mover& m) {
    // A hero gets either "Appear" or "Show", never both, so whoever plays the entrance has to ask
    // the same HasEntranceShow question.
    if (!HeroKinds::HasEntranceShow(m.kind)) {
        // Drops into a crouch and rises, weapon first.
        m.Clip("Appear", kAppear,
               {{0.f, [](HeroPose& p) { p.hip.y = -0.3f, p.torso = -20, p.legFUp = 60, p.legFLo = -100, p.legBUp = -20, p.legBLo = -70, p.footF = 30; }},
                {kAppear * 0.5f, [](HeroPose& p) { p.hip.y = -0.1f, p.torso = -8, p.armFUp += 40; }},
                {kAppear, nullptr}});
        return;
    }
    // Runs in from behind the screen edge and strikes a pose where the fresh copy will stand.
    const float travel = kShowTravel;
    // Here f is the share of the way covered and s the leg that leads. The parameters are copied
    // into the edit because they are gone by the time Clip runs it.
    auto run = [travel](float f, float s) {
        return [=](HeroPose& p) {
            p.root.x = travel * f, p.torso = -12, p.legFUp = 40 * s, p.legBUp = -40 * s, p.legFLo = s > 0 ? -15 : -75,
            p.legBLo = s > 0 ? -75 : -15, p.armBUp = 30 * s;
        };
    };
    auto pose = [travel, k = m.kind](HeroPose& p) {
        p.root.x = travel, p.head = 6;
        // Each branch is one statement joined by commas, so no braces are needed. Putting a
        // semicolon in the middle would cut the else off from its if.
        if (k == HeroKind::Bow) p.armFUp = 85, p.armFLo = 5, p.armBUp = -80, p.armBLo = 160;
        else p.armFUp = 160, p.armFLo = 10, p.weapon = 60, p.armBUp = 40;
    };
    // Each step of 0.2 covers 17 percent of the way, so the run reaches 85 percent at 1.0, and the
    // landing crouch at 1.15 covers the rest. From there root.x stays at travel, because a key
    // without it would throw the hero back to the start. The pose is held from 1.35 on, so kShow
    // must be later.
    m.Clip("Show", kShow,
           {{0.f, run(0.f, 1)},
            {0.2f, run(0.17f, -1)},
            {0.4f, run(0.34f, 1)},
            {0.6f, run(0.51f, -1)},
            {0.8f, run(0.68f, 1)},
            {1.0f, run(0.85f, -1)},
            {1.15f, [travel](HeroPose& p) { p.root.x = travel, p.hip.y = -0.25f, p.torso = -16, p.legFUp = 50, p.legFLo = -90; }},
            {1.35f, pose},
            {kShow, pose}},
           PuppetCurve::Linear);
    // The flash lights up exactly when the final pose is reached and goes out at 1.5.
    m.b.Attach("fxGlow", 1.35f, "flash").Attach("fxGlow", 1.5f, "");
}

// ---- attack styles ---------------------------------------------------------------------------

void Arc(ql::PuppetBuilder& b, float on, const char* arc, float off = -1.f) {
    // Shows a wake in the clip opened last and clears it again. Without an end time it stays for
    // kHitOpen after its start; a caller passes one when the swing is longer or a second wake
    // follows.
    b.Attach("trail", on, arc).Attach("trail", off > 0 ? off : on + kHitOpen, "");
}

// Each step follows one pattern: wind up at 0, strike at the hit time, then hold most of the
// strike pose so the next step can take over from it.
void SwordAttacks(Mover& m) {
    auto& b = m.b;
    m.Clip("McAtkGroundStepa", kStep,
           {{0.f, [](HeroPose& p) { p.armFUp = 150, p.armFLo = 20, p.torso = 6, p.hip.x = -0.05f; }},
            {kHitAt, [](HeroPose& p) { p.armFUp = 10, p.armFLo = 10, p.torso = -14, p.hip.x = 0.12f, p.legFUp = 30, p.legBUp = -25; }},
            {kStep, [](HeroPose& p) { p.armFUp = 5, p.torso = -8, p.hip.x = 0.1f, p.legFUp = 25, p.legBUp = -20; }}});
    // The wake opens 0.04 before the hit, so it is already visible when the event fires.
    Arc(b, kHitAt - 0.04f, "arcH");
    b.Event(kHitAt, "hit_attack_01");
    // Runs against the first cut: the arm rises from -20 to 175 while the body comes up out of its
    // crouch.
    m.Clip("McAtkGroundStepB", kStep,
           {{0.f, [](HeroPose& p) { p.armFUp = -20, p.armFLo = 10, p.torso = -12, p.hip.y = -0.08f; }},
            {kHitAt, [](HeroPose& p) { p.armFUp = 175, p.armFLo = 0, p.torso = 8, p.hip.y = 0.04f, p.head = 6; }},
            {kStep, [](HeroPose& p) { p.armFUp = 160, p.torso = 4; }}});
    Arc(b, kHitAt - 0.04f, "arcV");
    b.Event(kHitAt, "hit_attack_02");
    // A spin: the body turns through the swing twice.
    m.Clip("McAtkGroundStepC", kStep,
           {{0.f, [](HeroPose& p) { p.armFUp = 90, p.armFLo = 0, p.torso = -10; }},
            {0.1f, [](HeroPose& p) { p.armFUp = 90, p.armFLo = 0, p.torso = -30, p.hip.x = 0.1f, p.legFUp = 35, p.legBUp = -35; }},
            {0.22f, [](HeroPose& p) { p.armFUp = 100, p.armFLo = 0, p.torso = 10, p.hip.x = 0.2f; }},
            {kStep, [](HeroPose& p) { p.armFUp = 80, p.torso = -6, p.hip.x = 0.22f; }}});
    // One ring lasts from 0.08 to 0.3 and so spans both hits, at 0.1 and 0.24. The same event name
    // is posted twice, once for each turn.
    Arc(b, 0.08f, "arcRing", 0.3f);
    b.Event(0.1f, "hit_attack_02_1").Event(0.24f, "hit_attack_02_1");
    // The heavy blow keeps lifting until 0.2, then the arm falls from 210 to -30 by the hit, 240
    // degrees, as the hip drops from 0.2 to -0.22. kHeavyHitAt has to stay later than 0.2 for the
    // keys to remain in order.
    m.Clip("McAtkGroundStepd", kStepHeavy,
           {{0.f, [](HeroPose& p) { p.armFUp = 200, p.armFLo = 10, p.torso = 14, p.hip.y = 0.12f, p.legFUp = 40, p.legFLo = -60; }},
            {0.2f, [](HeroPose& p) { p.armFUp = 210, p.armFLo = 5, p.torso = 18, p.hip.y = 0.2f, p.legFUp = 50, p.legFLo = -80; }},
            {kHeavyHitAt, [](HeroPose& p) { p.armFUp = -30, p.armFLo = 5, p.torso = -30, p.hip = {0.18f, -0.22f}, p.legFUp = 55, p.legFLo = -90; }},
            {kStepHeavy, [](HeroPose& p) { p.armFUp = -25, p.torso = -24, p.hip = {0.16f, -0.18f}, p.legFUp = 50, p.legFLo = -85; }}});
    Arc(b, kHeavyHitAt - 0.06f, "arcV", kHeavyHitAt + 0.12f);
    b.Event(kHeavyHitAt, "hit_attack_01");
}

// Fills the same clip names and event names as the sword, so the attack steps can be played
// without regard to the kind.
void ShieldAttacks(Mover& m) {
    auto& b = m.b;
    // Shield bash, mace swing, double bash, and the shield slammed into the ground.
    m.Clip("McAtkGroundStepa", kStep,
           {{0.f, [](HeroPose& p) { p.armFUp = 20, p.armFLo = 60, p.hip.x = -0.08f, p.torso = 8; }},
            {kHitAt, [](HeroPose& p) { p.armFUp = 85, p.armFLo = 5, p.hip.x = 0.2f, p.torso = -14, p.legFUp = 35, p.legBUp = -30; }},
            {kStep, [](HeroPose& p) { p.armFUp = 70, p.armFLo = 20, p.hip.x = 0.15f, p.torso = -8; }}});
    Arc(b, kHitAt - 0.03f, "arcH");
    b.Event(kHitAt, "hit_attack_01");
    // This step strikes with the back arm, since the mace is in the off hand, and the offhand
    // angle of -40 tips the mace into the blow.
    m.Clip("McAtkGroundStepB", kStep,
           {{0.f, [](HeroPose& p) { p.armBUp = 170, p.armBLo = 10, p.torso = 10; }},
            {kHitAt, [](HeroPose& p) { p.armBUp = 20, p.armBLo = 10, p.offhand = -40, p.torso = -16, p.hip.x = 0.1f; }},
            {kStep, [](HeroPose& p) { p.armBUp = 10, p.torso = -8, p.hip.x = 0.08f; }}});
    Arc(b, kHitAt - 0.04f, "arcV");
    b.Event(kHitAt, "hit_attack_02");
    m.Clip("McAtkGroundStepC", kStep,
           {{0.f, [](HeroPose& p) { p.armFUp = 30, p.armFLo = 60, p.hip.x = -0.05f; }},
            {0.1f, [](HeroPose& p) { p.armFUp = 90, p.armFLo = 0, p.hip.x = 0.15f, p.torso = -12; }},
            {0.18f, [](HeroPose& p) { p.armFUp = 40, p.armFLo = 50, p.hip.x = 0.1f; }},
            {0.26f, [](HeroPose& p) { p.armFUp = 95, p.armFLo = 0, p.hip.x = 0.28f, p.torso = -16, p.legFUp = 35, p.legBUp = -30; }},
            {kStep, [](HeroPose& p) { p.armFUp = 80, p.hip.x = 0.25f, p.torso = -8; }}});
    // Each bash has its own wake, opened 0.02 before its hit. The explicit ends matter because
    // both use the one trail slot: the first closes at 0.16, well before the second opens at 0.24.
    Arc(b, 0.08f, "arcH", 0.16f);
    Arc(b, 0.24f, "arcH", 0.34f);
    b.Event(0.1f, "hit_attack_02_1").Event(0.26f, "hit_attack_02_1");
    // The shield is heaved up with both feet off the ground line and comes down as the hip sinks
    // to -0.28; a ring marks the impact.
    m.Clip("McAtkGroundStepd", kStepHeavy,
           {{0.f, [](HeroPose& p) { p.armFUp = 150, p.armFLo = 30, p.hip.y = 0.15f, p.torso = 10, p.legFUp = 45, p.legFLo = -70; }},
            {0.2f, [](HeroPose& p) { p.armFUp = 170, p.armFLo = 20, p.hip.y = 0.22f, p.torso = 14, p.legFUp = 55, p.legFLo = -90; }},
            {kHeavyHitAt, [](HeroPose& p) { p.armFUp = 60, p.armFLo = 10, p.weapon = 50, p.hip = {0.15f, -0.28f}, p.torso = -28, p.legFUp = 60, p.legFLo = -100; }},
            {kStepHeavy, [](HeroPose& p) { p.armFUp = 65, p.weapon = 40, p.hip = {0.14f, -0.22f}, p.torso = -22, p.legFUp = 55, p.legFLo = -90; }}});
    Arc(b, kHeavyHitAt - 0.04f, "arcRing", kHeavyHitAt + 0.1f);
    b.Event(kHeavyHitAt, "hit_attack_01");
}

// The archer's draw: bow arm straight ahead, string hand at the cheek, the arrow nocked.
void BowDraw(HeroPose& p, float lift = 0.f) { p.armFUp = 88 + lift, p.armFLo = 2, p.armBUp = -85 + lift, p.armBLo = 168, p.torso = 4, p.head = -4; }
// The string hand springs back from the cheek as the elbow opens from 168 to 120. Adding lift to
// both upper arms tilts the whole aim and keeps the hands in the same relation.
void BowLoose(HeroPose& p, float lift = 0.f) { p.armFUp = 90 + lift, p.armFLo = 0, p.armBUp = -120 + lift, p.armBLo = 120, p.torso = 8; }

void BowAttacks(Mover& m) {
    auto& b = m.b;
    // Starts 20 degrees below the aim, reaches full draw 0.02 before the hit and has let go 0.04
    // after it. The last key halves the lift and lowers the bow arm by 20: a lift of 30 ends at 90
    // + 15 - 20, which is 85.
    auto shot = [&](const char* name, float duration, float lift, std::initializer_list<std::pair<float, const char*>> events) {
        m.Clip(name, duration,
               {{0.f, [lift](HeroPose& p) { BowDraw(p, lift - 20); }},
                {kHitAt - 0.02f, [lift](HeroPose& p) { BowDraw(p, lift); }},
                {kHitAt + 0.04f, [lift](HeroPose& p) { BowLoose(p, lift); }},
                {duration, [lift](HeroPose& p) { BowLoose(p, lift * 0.5f), p.armFUp -= 20; }}});
        // The nocked arrow disappears at the very time the first shot event fires, so it seems to
        // turn into the flying one.
        b.Attach("offhand", 0.f, "arrow").Attach("offhand", kHitAt, "");
        b.Attach("fxGlow", kHitAt, "flash").Attach("fxGlow", kHitAt + 0.06f, "");
        for (auto [t, e] : events) b.Event(t, e);
    };
    shot("McAtkGroundStepa", kStep, 0.f, {{kHitAt, "attack_01"}});
    shot("McAtkGroundStepB", kStep, 8.f, {{kHitAt, "attack_02_01"}, {kHitAt + 0.1f, "attack_02_02"}});
    shot("McAtkGroundStepC", kStep, 12.f, {{kHitAt, "attack_03"}});
    // Three events 0.08 apart come from a single draw. The last one is at kHitAt + 0.16 and has to
    // fall within kStepHeavy.
    shot("McAtkGroundStepd", kStepHeavy, 30.f, {{kHitAt, "attack_04_01"}, {kHitAt + 0.08f, "attack_04_02"}, {kHitAt + 0.16f, "attack_04_03"}});
}

void GunAttacks(Mover& m) {
    auto& b = m.b;
    // Here aim tilts both arms and recoil is the kick added just after the shot.
    auto fire = [&](const char* name, float duration, float aim, float recoil) {
        m.Clip(name, duration,
               {{0.f, [aim](HeroPose& p) { p.armFUp = 75 + aim, p.armFLo = 5, p.armBUp = 80 + aim, p.armBLo = 15, p.weapon = -20; }},
                {kHitAt, [aim](HeroPose& p) { p.armFUp = 80 + aim, p.armFLo = 0, p.armBUp = 82 + aim, p.armBLo = 10, p.weapon = -22; }},
                {kHitAt + 0.05f, [aim, recoil](HeroPose& p) {
                     // The kick goes into both arms equally, so the rear hand stays on the rifle.
                     // With aim -5 and recoil 25 the front arm jumps from 75 to 100 and the torso
                     // bends back by 10.
                     p.armFUp = 80 + aim + recoil, p.armFLo = 0, p.armBUp = 82 + aim + recoil, p.armBLo = 10, p.weapon = -22, p.torso = recoil * 0.4f,
                     p.hip.x = -0.06f;
                 }},
                {duration, [aim](HeroPose& p) { p.armFUp = 60 + aim, p.armFLo = 15, p.armBUp = 70, p.armBLo = 30, p.weapon = -10; }}});
        b.Attach("fxGlow", kHitAt, "flash").Attach("fxGlow", kHitAt + 0.06f, "");
    };
    fire("McAtkGroundStepa", kStep, 0.f, 12.f);
    // The event is added after fire returns, while that clip is still the open one. Moving it
    // above the call would attach it to the previous clip.
    b.Event(kHitAt, "attack_01");
    fire("McAtkGroundStepB", kStep, 5.f, 15.f);
    b.Event(kHitAt, "attack_02_01");
    fire("McAtkGroundStepC", kStep, -5.f, 25.f);
    b.Event(kHitAt, "attack_03");
    // Rising shot: leaps, aiming down ahead, firing twice.
    m.Clip("JumpAttack4", kJumpAttack4,
           {{0.f, [](HeroPose& p) { p.hip.y = -0.15f, p.legFUp = 40, p.legFLo = -70, p.armFUp = 60, p.armBUp = 60; }},
            {0.15f, [](HeroPose& p) { p.legFUp = 70, p.legFLo = -100, p.legBUp = 30, p.legBLo = -90, p.armFUp = 40, p.armFLo = 0, p.armBUp = 45, p.weapon = -30, p.torso = -10; }},
            {0.3f, [](HeroPose& p) { p.legFUp = 65, p.legFLo = -95, p.legBUp = 25, p.legBLo = -85, p.armFUp = 55, p.armFLo = 0, p.armBUp = 60, p.weapon = -30, p.torso = 4; }},
            {kJumpAttack4, [](HeroPose& p) { p.legFUp = 60, p.legFLo = -90, p.legBUp = 20, p.legBLo = -80, p.armFUp = 45, p.armBUp = 50; }}});
    // Two short flashes start at 0.16 and 0.3, the same times as the two events below, so a change
    // to one has to be made to the other.
    b.Attach("fxGlow", 0.16f, "flash").Attach("fxGlow", 0.22f, "").Attach("fxGlow", 0.3f, "flash").Attach("fxGlow", 0.36f, "");
    b.Event(0.16f, "attack_04_01").Event(0.3f, "attack_04_02");
}

void MagicAttacks(Mover& m) {
    auto& b = m.b;
    // The reach is the angle of the staff arm at the hit, and lift turns the staff against that
    // arm. The flash begins 0.04 before the hit, so the light gathers first.
    auto cast = [&](const char* name, float duration, float reach, float lift) {
        m.Clip(name, duration,
               {{0.f, [](HeroPose& p) { p.armFUp = 40, p.armFLo = 40, p.torso = 8, p.weapon = 20; }},
                {kHitAt, [reach, lift](HeroPose& p) { p.armFUp = reach, p.armFLo = 0, p.torso = -10, p.weapon = lift, p.hip.x = 0.06f; }},
                {duration, [reach](HeroPose& p) { p.armFUp = reach - 20, p.armFLo = 10, p.torso = -4; }}});
        b.Attach("fxGlow", kHitAt - 0.04f, "flash").Attach("fxGlow", kHitAt + 0.1f, "");
    };
    cast("McAtkGroundStepa", kStep, 85.f, -60.f);
    cast("McAtkGroundStepB", kStep, 110.f, -40.f);
    // The staff struck on the ground (the blasts run along it).
    m.Clip("McAtkGroundStepC", kStep,
           {{0.f, [](HeroPose& p) { p.armFUp = 160, p.armFLo = 10, p.torso = 10, p.hip.y = 0.05f; }},
            {kHitAt, [](HeroPose& p) { p.armFUp = 40, p.armFLo = 10, p.weapon = 30, p.torso = -24, p.hip.y = -0.2f, p.legFUp = 40, p.legFLo = -70; }},
            {kStep, [](HeroPose& p) { p.armFUp = 45, p.weapon = 25, p.torso = -18, p.hip.y = -0.15f, p.legFUp = 35, p.legFLo = -60; }}});
    // The staff's glow and the low sweep start together on the blow, and the sweep ends slightly
    // earlier.
    b.Attach("fxGlow", kHitAt, "flash").Attach("fxGlow", kHitAt + 0.15f, "");
    b.Attach("trail", kHitAt, "arcH").Attach("trail", kHitAt + 0.12f, "");
    // Staff raised high: the storm of bolts.
    m.Clip("McAtkGroundStepd", kStepHeavy,
           {{0.f, [](HeroPose& p) { p.armFUp = 100, p.armFLo = 20, p.torso = 0; }},
            {0.12f, [](HeroPose& p) { p.armFUp = 170, p.armFLo = 0, p.torso = 12, p.head = 10, p.hip.y = 0.06f; }},
            {kStepHeavy, [](HeroPose& p) { p.armFUp = 160, p.armFLo = 5, p.torso = 8, p.head = 6; }}});
    // One long glow from 0.12 to 0.46 covers all three bolt events, at 0.16, 0.26 and 0.36.
    b.Attach("fxGlow", 0.12f, "flash").Attach("fxGlow", 0.46f, "");
    b.Event(0.16f, "attack_04_01").Event(0.26f, "attack_04_02").Event(0.36f, "attack_04_03");
}

// Air steps: the ground moves compressed, legs tucked.
void AirAttacks(Mover& m) {
    auto& b = m.b;
    const bool melee = m.kind == HeroKind::Sword || m.kind == HeroKind::Shield;
    // Each edit below calls this first, because a key that left the legs out would drop them back
    // to the standing pose in mid-air.
    auto legs = [](HeroPose& p) { p.legFUp = 55, p.legFLo = -85, p.legBUp = 15, p.legBLo = -75; };
    const char* names[4] = {"McJumpATKStepA", "McJumpATKStepB", "McJumpATKStepC", "McJumpATKStepD"};
    for (int i = 0; i < 4; ++i) {
        // Even steps cut down from 170 to -10 and odd ones swing up from -10 to 170, so each step
        // begins where the one before it ended.
        const float from = i % 2 == 0 ? 170.f : -10.f, to = i % 2 == 0 ? -10.f : 170.f;
        if (melee) {
            m.Clip(names[i], kAirStep,
                   {{0.f, [=](HeroPose& p) { legs(p), p.armFUp = from, p.armFLo = 5, p.torso = i % 2 ? -10.f : 8.f; }},
                    {kAirHitAt, [=](HeroPose& p) { legs(p), p.armFUp = to, p.armFLo = 5, p.torso = i % 2 ? 10.f : -16.f; }},
                    {kAirStep, [=](HeroPose& p) { legs(p), p.armFUp = to, p.armFLo = 10; }}});
            // Read from the left, the last step gets the ring; otherwise odd steps get arcV and
            // even steps arcH.
            Arc(b, kAirHitAt - 0.04f, i == 3 ? "arcRing" : i % 2 ? "arcV" : "arcH");
            b.Event(kAirHitAt, i == 2 ? "hit_attack_02_1" : i % 2 ? "hit_attack_02" : "hit_attack_01");
        } else {
            // The aim drops with each step, 70, 55, 40 and 25 degrees, so later shots go more
            // steeply towards the ground.
            const float aim = 70.f - 15.f * i;
            m.Clip(names[i], kAirStep,
                   {{0.f, [=](HeroPose& p) { legs(p), p.armFUp = aim - 15, p.armBUp = m.kind == HeroKind::Bow ? -85.f : aim, p.armBLo = m.kind == HeroKind::Bow ? 168.f : 15.f; }},
                    {kAirHitAt, [=](HeroPose& p) { legs(p), p.armFUp = aim, p.armFLo = 0, p.armBUp = m.kind == HeroKind::Bow ? -110.f : aim + 5, p.armBLo = m.kind == HeroKind::Bow ? 130.f : 10.f; }},
                    {kAirStep, [=](HeroPose& p) { legs(p), p.armFUp = aim - 10; }}});
            b.Attach("fxGlow", kAirHitAt, "flash").Attach("fxGlow", kAirHitAt + 0.06f, "");
            // Only the archer has an arrow to show, and it goes at the air hit, as it does in the
            // ground shots.
            if (m.kind == HeroKind::Bow) b.Attach("offhand", 0.f, "arrow").Attach("offhand", kAirHitAt, "");
            // The first three steps post one event name and the last a different one; the mage
            // uses its own pair.
            if (m.kind == HeroKind::Magic) b.Event(kAirHitAt, i == 3 ? "attack_04_02" : "attack_04_01");
            else b.Event(kAirHitAt, i == 3 ? "attack_04_01" : "attack_01");
        }
    }
}
}  // namespace

// Adds every clip for one kind to the builder. The clips refer to the slots "torso", "trail",
// "offhand" and "fxGlow", the names that Dress gives them.
void Animate(ql::PuppetBuilder& b, HeroKind kind) {
    Mover m{b, kind, ReadyPose(kind)};
    Common(m);
    Entrance(m);
    switch (kind) {
        case HeroKind::Sword: SwordAttacks(m); break;
        case HeroKind::Shield: ShieldAttacks(m); break;
        case HeroKind::Bow: BowAttacks(m); break;
        case HeroKind::Gun: GunAttacks(m); break;
        case HeroKind::Magic: MagicAttacks(m); break;
    }
    AirAttacks(m);
    // The skills receive the builder and the kind instead of the Mover, so they don't share its
    // base pose.
    AnimateSkills(b, kind);
}

}  // namespace HeroPuppetMoves
