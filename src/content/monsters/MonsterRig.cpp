/*
 * Builds the bones and clips of a two-legged puppet by driving a ql::PuppetBuilder. Skeleton
 * places the bones from a MonsterBuild; CommonClips and Attack describe motion as a few timed
 * MonsterPose values, which Key turns into per-bone keys. The builder holds the shared state:
 * Animation opens a clip and later keys land in it, so FadeAll and TintAll must run straight after
 * the clip they colour. Both walk the slots present at that moment, so the art has to be drawn
 * before CommonClips is called.
 */
#include "content/monsters/MonsterRig.h"

#include "platform/anim/PuppetData.h"

namespace MonsterRig {

// The mirror has a bone of its own because Key writes a uniform scale to "root"; with the -1 on
// "flip", those keys can swell or shrink the body without changing the way it faces.
void FlippedRoot(ql::PuppetBuilder& b) { b.Bone("flip", "", {}, 0.f, {-1.f, 1.f}).Bone("root", "flip"); }

void Skeleton(ql::PuppetBuilder& b, const MonsterBuild& m) {
    const float hipHalf = 0.08f * m.stance;
    FlippedRoot(b);
    // With the default build the ankles end at 0.7 - 0.34 - 0.34 = 0.02 above the origin. Changing
    // the hip height without thigh and shin makes the feet float or sink.
    b.Bone("hip", "root", {0.f, m.hip});
    // Head and shoulders hang from this bone, so its 0.03 adds to their heights: a neck of 0.6
    // puts the head joint 0.63 above the hip.
    b.Bone("torso", "hip", {0.f, 0.03f});
    b.Bone("head", "torso", {0.02f, m.neck});
    b.Bone("legB_up", "hip", {-hipHalf, 0.f});
    b.Bone("legB_lo", "legB_up", {0.f, -m.thigh});
    b.Bone("footB", "legB_lo", {0.f, -m.shin});
    b.Bone("legF_up", "hip", {hipHalf, 0.f});
    b.Bone("legF_lo", "legF_up", {0.f, -m.thigh});
    b.Bone("footF", "legF_lo", {0.f, -m.shin});
    b.Bone("armB_up", "torso", {-0.06f * m.stance, m.shoulder});
    b.Bone("armB_lo", "armB_up", {0.f, -m.upperArm});
    b.Bone("handB", "armB_lo", {0.f, -m.forearm});
    b.Bone("armF_up", "torso", {0.07f * m.stance, m.shoulder});
    b.Bone("armF_lo", "armF_up", {0.f, -m.upperArm});
    b.Bone("handF", "armF_lo", {0.f, -m.forearm});
    b.Bone("weapon", "handF", {}, m.weaponTurn);
    b.Bone("fx", "weapon", {0.f, m.reach});
}

// "flip", the feet and "fx" get no keys and follow their parents. A field the caller left alone is
// still keyed, at its value in `p`.
void Key(ql::PuppetBuilder& b, float t, const MonsterPose& p, ql::PuppetCurve c) {
    b.Translate("root", t, p.root, c).Rotate("root", t, p.rootTurn, c).Scale("root", t, {p.size, p.size}, c);
    b.Translate("hip", t, p.hip, c);
    b.Rotate("torso", t, p.torso, c).Rotate("head", t, p.head, c);
    b.Rotate("armF_up", t, p.armFUp, c).Rotate("armF_lo", t, p.armFLo, c).Rotate("handF", t, p.handF, c);
    b.Rotate("armB_up", t, p.armBUp, c).Rotate("armB_lo", t, p.armBLo, c).Rotate("handB", t, p.handB, c);
    b.Rotate("legF_up", t, p.legFUp, c).Rotate("legF_lo", t, p.legFLo, c);
    b.Rotate("legB_up", t, p.legBUp, c).Rotate("legB_lo", t, p.legBLo, c);
    b.Rotate("weapon", t, p.weapon, c);
}

void Clip(ql::PuppetBuilder& b, const std::string& name, float duration, std::initializer_list<std::pair<float, MonsterPose>> keys,
          ql::PuppetCurve curve) {
    // Has to come before the keys, which carry a bone and a time but no clip name.
    b.Animation(name, duration);
    for (const auto& [t, pose] : keys) Key(b, t, pose, curve);
}

// The key at `from` repeats the slot's own colour, so the fade starts there and not at the
// beginning of the clip.
void FadeAll(ql::PuppetBuilder& b, float from, float to) {
    for (const ql::PuppetSlot& s : b.data().slots) {
        b.SlotColor(s.name, from, s.color);
        b.SlotColor(s.name, to, s.color.WithAlpha(0.f));
    }
}

// The tinted key sits at time 0, so the flash starts at full strength and has gone by `duration`.
void TintAll(ql::PuppetBuilder& b, float duration, ql::Color tint) {
    for (const ql::PuppetSlot& s : b.data().slots) {
        b.SlotColor(s.name, 0.f, s.color * tint);
        b.SlotColor(s.name, duration, s.color);
    }
}

namespace {
// Takes the pose by value, so `change` edits a copy and `rest` stays intact for the next key.
// Assigning a field drops the rest pose's value; adding to it keeps a hunch or a wide stance.
MonsterPose With(MonsterPose p, const std::function<void(MonsterPose&)>& change) {
    change(p);
    return p;
}
}  // namespace

void CommonClips(ql::PuppetBuilder& b, const MonsterPose& rest, float gait, float stepTime) {
    // Rises out of a crouch.
    Clip(b, "Appear", 0.5f,
         {{0.f, With(rest, [](MonsterPose& p) { p.hip = {0.f, -0.25f}, p.legFUp = 50, p.legFLo = -90, p.legBUp = 40, p.legBLo = -80, p.size = 0.85f; })},
          {0.3f, With(rest, [](MonsterPose& p) { p.hip = {0.f, 0.06f}, p.size = 1.04f; })},
          {0.5f, rest}});
    // The first and last keys are the same pose, so the clip loops without a jump.
    Clip(b, "Idle", 1.2f,
         {{0.f, rest},
          {0.6f, With(rest, [](MonsterPose& p) { p.hip += ql::Vec2{0.f, -0.025f}, p.torso += 2, p.head -= 3, p.armFUp += 4, p.armBUp -= 4; })},
          {1.2f, rest}});
    const float s = 26.f * gait;
    const float h = stepTime * 0.5f;
    b.Animation("Walk", stepTime);
    // One key of the stride: at phase 1 the front leg is fully forward and the back leg fully
    // behind, at -1 the reverse, at 0 they pass. Each arm swings against the leg of its own side.
    auto walk = [&](float t, float phase, float lift) {
        MonsterPose p = rest;
        p.hip += ql::Vec2{0.f, lift};
        p.legFUp = rest.legFUp + s * phase, p.legBUp = rest.legBUp - s * phase;
        // The leg that is behind bends its knee by 30 degrees times `gait`, the other by 4. At
        // phase 0 neither test holds, so both get 4.
        p.legFLo = rest.legFLo - (phase < 0.f ? 30.f * gait : 4.f), p.legBLo = rest.legBLo - (phase > 0.f ? 30.f * gait : 4.f);
        p.armFUp = rest.armFUp - 14.f * phase * gait, p.armBUp = rest.armBUp + 14.f * phase * gait;
        p.torso = rest.torso - 3.f;
        Key(b, t, p);
    };
    // Two steps make a cycle, with the body raised as the legs pass. For a stepTime of 0.8 the
    // keys fall at 0, 0.2, 0.4, 0.6 and 0.8 s, the last repeating the first to close the loop.
    walk(0.f, 1.f, 0.f);
    walk(h * 0.5f, 0.f, 0.04f);
    walk(h, -1.f, 0.f);
    walk(h * 1.5f, 0.f, 0.04f);
    walk(stepTime, 1.f, 0.f);

    Clip(b, "Hit", 0.36f,
         {{0.f, rest},
          {0.08f, With(rest, [](MonsterPose& p) { p.torso += 18, p.head += 14, p.hip += ql::Vec2{-0.05f, -0.03f}, p.armFUp -= 20, p.armBUp += 25; })},
          {0.36f, rest}},
         ql::PuppetCurve::EaseOut);
    // Lands in "Hit", still the clip being built; the time equals its length, so colour and pose
    // recover together.
    TintAll(b, 0.36f, ql::Color(1.f, 0.6f, 0.6f, 1.f));

    const MonsterPose lying = With(rest, [](MonsterPose& p) {
        p.root = {-0.15f, 0.08f}, p.rootTurn = 78.f, p.torso = 6, p.head = 10, p.armFUp = 120, p.armBUp = 140, p.legFUp = 15,
        p.legBUp = 25, p.legFLo = -10, p.legBLo = -20;
    });
    Clip(b, "Fall", 0.55f,
         {{0.f, rest},
          {0.15f, With(rest, [](MonsterPose& p) { p.root = {-0.2f, 0.25f}, p.rootTurn = 35, p.armFUp = 90, p.armBUp = 100, p.legFUp = 40; })},
          {0.45f, lying},
          {0.55f, With(lying, [](MonsterPose& p) { p.root += ql::Vec2{0.f, 0.04f}; })}},
         ql::PuppetCurve::EaseOut);
    // Starts on the exact pose Fall ends with, because the state machine goes straight from one
    // clip to the other.
    Clip(b, "GetUp", 0.6f,
         {{0.f, With(lying, [](MonsterPose& p) { p.root += ql::Vec2{0.f, 0.04f}; })},
          {0.25f, With(rest, [](MonsterPose& p) { p.rootTurn = 30, p.hip = {0.f, -0.3f}, p.legFUp = 60, p.legFLo = -100, p.armFUp = 40; })},
          {0.6f, rest}});
    Clip(b, "Die", 1.1f,
         {{0.f, rest},
          {0.12f, With(rest, [](MonsterPose& p) { p.torso += 20, p.head += 20, p.armFUp = 60, p.armBUp = 80; })},
          {0.5f, lying},
          {1.1f, lying}},
         ql::PuppetCurve::EaseOut);
    // The body lies in full colour from 0.5 to 0.7 s, then fades out by the end of the clip.
    FadeAll(b, 0.7f, 1.1f);
}

// Key times are fractions of `d`, and so is the weapon's `open` in MonsterWeaponDef: when a strike
// key moves, the weapon's window has to move with it. A field that a key leaves out comes from
// `rest`, not from the key before.
void Attack(ql::PuppetBuilder& b, int rank, MonsterSwing style, float d, const MonsterPose& rest) {
    const std::string name = "Attack" + std::to_string(rank);
    // A heavier rank winds up further.
    const float k = 1.f + 0.15f * static_cast<float>(rank - 1);
    // The factor is 1, 1.15 and 1.3 for ranks 1 to 3, so the Slash arm goes back to 150, 172.5 or
    // 195 degrees. Shoot and Kick don't use it. A style without a case here would leave the puppet
    // without the "Attack<rank>" clip that the state machine names.
    switch (style) {
        case MonsterSwing::Slash:
            Clip(b, name, d,
                 {{0.f, rest},
                  {d * 0.35f, With(rest, [k](MonsterPose& p) { p.armFUp = 150 * k, p.armFLo = 30, p.weapon = 30, p.torso = 12, p.hip += ql::Vec2{-0.05f, 0.f}; })},
                  {d * 0.5f, With(rest, [](MonsterPose& p) { p.armFUp = 20, p.armFLo = 10, p.weapon = -40, p.torso = -14, p.hip += ql::Vec2{0.12f, -0.03f}, p.legFUp = 30, p.legBUp = -25; })},
                  {d * 0.75f, With(rest, [](MonsterPose& p) { p.armFUp = 5, p.weapon = -50, p.torso = -10, p.hip += ql::Vec2{0.1f, -0.03f}, p.legFUp = 28, p.legBUp = -22; })},
                  {d, rest}});
            break;
        case MonsterSwing::Thrust:
            Clip(b, name, d,
                 {{0.f, rest},
                  {d * 0.35f, With(rest, [k](MonsterPose& p) { p.armFUp = 60, p.armFLo = 70 * k, p.armBUp = 50, p.torso = 10, p.hip += ql::Vec2{-0.12f, 0.f}, p.legBUp = -20; })},
                  {d * 0.5f, With(rest, [k](MonsterPose& p) { p.armFUp = 88, p.armFLo = 0, p.armBUp = 75, p.torso = -12, p.hip += ql::Vec2{0.18f * k, -0.05f}, p.legFUp = 40, p.legFLo = -30, p.legBUp = -30; })},
                  {d * 0.72f, With(rest, [](MonsterPose& p) { p.armFUp = 85, p.armFLo = 5, p.armBUp = 70, p.torso = -10, p.hip += ql::Vec2{0.15f, -0.05f}, p.legFUp = 36, p.legBUp = -28; })},
                  {d, rest}});
            break;
        case MonsterSwing::Smash:
            Clip(b, name, d,
                 {{0.f, rest},
                  {d * 0.4f, With(rest, [k](MonsterPose& p) { p.armFUp = 175 * k, p.armFLo = 10, p.armBUp = 160, p.torso = 16, p.head = 10, p.hip += ql::Vec2{-0.04f, 0.04f}, p.weapon = 20; })},
                  {d * 0.52f, With(rest, [](MonsterPose& p) { p.armFUp = 45, p.armFLo = 0, p.armBUp = 40, p.torso = -26, p.head = -10, p.hip += ql::Vec2{0.1f, -0.12f}, p.legFUp = 35, p.legFLo = -40, p.weapon = -20; })},
                  {d * 0.78f, With(rest, [](MonsterPose& p) { p.armFUp = 40, p.armBUp = 36, p.torso = -22, p.hip += ql::Vec2{0.1f, -0.1f}, p.legFUp = 32, p.legFLo = -36, p.weapon = -20; })},
                  {d, rest}});
            break;
        case MonsterSwing::Shoot:
            // The front arm stays near 90 degrees, level ahead, while the back forearm folds from
            // 90 to 130; the short gap from 0.55 to 0.62 makes the release snap.
            Clip(b, name, d,
                 {{0.f, rest},
                  {d * 0.3f, With(rest, [](MonsterPose& p) { p.armFUp = 92, p.armFLo = 0, p.armBUp = 80, p.armBLo = 90, p.torso = -4, p.head = -4; })},
                  {d * 0.55f, With(rest, [](MonsterPose& p) { p.armFUp = 92, p.armFLo = 0, p.armBUp = 70, p.armBLo = 130, p.torso = 4, p.head = -2; })},
                  {d * 0.62f, With(rest, [](MonsterPose& p) { p.armFUp = 96, p.armFLo = 0, p.armBUp = 40, p.armBLo = 40, p.torso = 8, p.hip += ql::Vec2{-0.04f, 0.f}; })},
                  {d, rest}});
            break;
        case MonsterSwing::Cast:
            Clip(b, name, d,
                 {{0.f, rest},
                  {d * 0.4f, With(rest, [k](MonsterPose& p) { p.armFUp = 165 * k, p.armFLo = 5, p.armBUp = 120, p.armBLo = 40, p.torso = 10, p.head = 8, p.hip += ql::Vec2{0.f, 0.05f}, p.weapon = -80; })},
                  {d * 0.55f, With(rest, [](MonsterPose& p) { p.armFUp = 85, p.armFLo = 0, p.armBUp = 70, p.torso = -12, p.head = -6, p.hip += ql::Vec2{0.08f, -0.02f}, p.legFUp = 20, p.weapon = -10; })},
                  {d * 0.8f, With(rest, [](MonsterPose& p) { p.armFUp = 80, p.armBUp = 60, p.torso = -8, p.hip += ql::Vec2{0.06f, -0.02f}, p.legFUp = 18; })},
                  {d, rest}});
            break;
        case MonsterSwing::Claw:
            // Two blows in one clip: the front arm comes down by 0.42 while the back arm stays up
            // at 110 degrees, then the back arm follows by 0.6.
            Clip(b, name, d,
                 {{0.f, rest},
                  {d * 0.25f, With(rest, [k](MonsterPose& p) { p.armFUp = 140 * k, p.armBUp = 120 * k, p.armFLo = 40, p.armBLo = 40, p.torso = 10, p.hip += ql::Vec2{-0.06f, 0.05f}; })},
                  {d * 0.42f, With(rest, [](MonsterPose& p) { p.armFUp = 10, p.armFLo = 30, p.armBUp = 110, p.torso = -18, p.hip += ql::Vec2{0.14f, -0.06f}, p.legFUp = 32, p.legBUp = -26; })},
                  {d * 0.6f, With(rest, [](MonsterPose& p) { p.armFUp = 20, p.armBUp = 10, p.armBLo = 30, p.torso = -22, p.hip += ql::Vec2{0.2f, -0.08f}, p.legFUp = 36, p.legBUp = -30; })},
                  {d, rest}});
            break;
        case MonsterSwing::Kick:
            Clip(b, name, d,
                 {{0.f, rest},
                  {d * 0.35f, With(rest, [](MonsterPose& p) { p.legFUp = -30, p.legFLo = -70, p.torso = 12, p.armFUp = 50, p.armBUp = -30; })},
                  {d * 0.5f, With(rest, [](MonsterPose& p) { p.legFUp = 85, p.legFLo = 0, p.torso = 16, p.hip += ql::Vec2{0.05f, 0.02f}, p.armFUp = -20, p.armBUp = 40; })},
                  {d * 0.7f, With(rest, [](MonsterPose& p) { p.legFUp = 80, p.legFLo = -5, p.torso = 14, p.armFUp = -15, p.armBUp = 35; })},
                  {d, rest}});
            break;
    }
}

}  // namespace MonsterRig
