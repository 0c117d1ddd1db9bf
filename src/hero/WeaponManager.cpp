/*
 * Turns pattern numbers into bullets. ActionBanVienDan starts the cool-down, takes rotation and
 * velocity from PatternShot and the spawn point from MuzzleOf, and hands them to HeroShot::Launch;
 * number 50 instead queues the shots of a volley. The volley runs on timers and the bullet rain on
 * a coroutine, and both look up their muzzle point only at the moment a shot is due. canShoot ties
 * the patterns to the keyboard shot: a pattern lowers it without testing it, while Update refuses
 * to fire until the timer of CoolDown has raised it again.
 */
#include "hero/WeaponManager.h"

#include "hero/HeroShot.h"
#include "hero/mainController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

namespace {
/// The skill 1 volley: seven shots a quarter second apart, each squeezed to this scale.
constexpr int kVolleyShots = 7;
// The first shot has no delay, so the seventh leaves after 6 × 0.25 = 1.5 s.
constexpr float kVolleyGap = 0.25f;
const ql::Vec2 kVolleyScale{0.9f, 0.65f};
/// Pattern 3 leaves one unit towards world −x of its muzzle point.
constexpr float kAttack3Shift = -1.f;
/// The bursts of a bullet rain and the pause added between two of them.
constexpr int kRainBursts = 5;
constexpr float kRainGap = 0.8f;
constexpr int kShortcutKey = 'q';
}  // namespace

// Spawns nothing and changes nothing: the result depends on the arguments and the two speed fields
// alone. A facingSign of 0 counts as facing right.
std::optional<WeaponManager::Shot> WeaponManager::PatternShot(int index, float facingSign, float scale) const {
    const bool right = facingSign >= 0.f;
    const float f = right ? 1.f : -1.f;  // forward along x
    const float facing = HeroShot::FacingRotation(f);
    const float s = speedFireBall;
    auto pick = [right](float a, float b) { return right ? a : b; };
    switch (index) {
        case 1:
        case 2: return Shot{false, facing, ql::Vec2{f, 0.f} * (scale * s)};
        case 3: return Shot{true, facing, ql::Vec2{f, 0.f} * (scale * speedFireBallAttack3)};
        case 41: {
            // The direction is worked out for a hero facing right; for the left only x is
            // mirrored, and the angle becomes 180 − 10 = 170 to match.
            const ql::Vec2 d = HeroShot::Direction(10.f);
            return Shot{false, pick(10.f, 170.f), ql::Vec2{d.x * f, d.y} * s};
        }
        // With speedFireBall 4 this flies at (4, 4) to the right or (−4, 4) to the left, about
        // 5.66 units per second.
        case 42: return Shot{false, pick(45.f, 135.f), ql::Vec2{f, 1.f} * s};
        case 43: return Shot{false, 90.f, ql::Vec2{0.f, 1.f} * s};
        case 44: return Shot{false, pick(135.f, 45.f), ql::Vec2{-f, 1.f} * s};
        case 45: return Shot{false, HeroShot::FacingRotation(-f), ql::Vec2{-f, 0.f} * (scale * s)};
        case 46: return Shot{false, pick(225.f, 315.f), ql::Vec2{-f, -1.f} * s};
        case 47: return Shot{false, 270.f, ql::Vec2{0.f, -1.f} * s};
        case 48: return Shot{false, pick(315.f, 225.f), ql::Vec2{f, -1.f} * s};
        case 100: return Shot{false, facing, ql::Vec2{-f, 0.f} * (scale * s)};
        default: return std::nullopt;
    }
}

ql::GameObject* WeaponManager::MuzzleOf(int index) const {
    switch (index) {
        case 1:
        case 100: return pointVienDanAttack1.get();
        case 2: return pointVienDanAttack2.get();
        case 3: return pointVienDanAttack3.get();
        case 41: return pointVienDan1Attack4.get();
        case 42: return pointVienDan2Attack4.get();
        case 43: return pointVienDan3Attack4.get();
        case 44: return pointVienDan4Attack4.get();
        case 45: return pointVienDan5Attack4.get();
        case 46: return pointVienDan6Attack4.get();
        case 47: return pointVienDan7Attack4.get();
        case 48: return pointVienDan8Attack4.get();
        default: return nullptr;
    }
}

void WeaponManager::ActionBanVienDan(int indexPosition) {
    CoolDown();
    if (indexPosition == 50) {
        for (int i = 0; i < kVolleyShots; ++i) BulletSkill1AfterSecond(static_cast<float>(i) * kVolleyGap);
        return;
    }
    const std::optional<Shot> shot = PatternShot(indexPosition, HeroShot::FacingSign(transform()), HeroShot::HorizontalScale(transform()));
    if (!shot) return;
    // The hero's own position is passed along for a pattern whose muzzle point is not set.
    ql::Vec2 at = HeroShot::PointOr(MuzzleOf(indexPosition), transform().position());
    if (indexPosition == 3) at.x += kAttack3Shift;
    HeroShot::Launch(shot->heavy ? fireballAttack3 : fireball, at, shot->rotation, shot->velocity);
}

void WeaponManager::CoolDown() {
    // Each call queues its own timer, so after overlapping calls the earliest timer to end raises
    // canShoot.
    canShoot = false;
    Invoke([this] { canShoot = true; }, timeCanShoot);
}

void WeaponManager::BulletSkill1AfterSecond(float second) {
    // Without a delay the shot leaves inside this call, not through a timer.
    if (second <= 0.f) {
        FireSkill1Shot();
        return;
    }
    Invoke([this] { FireSkill1Shot(); }, second);
}

void WeaponManager::FireSkill1Shot() {
    ShakeStrong();
    const float f = HeroShot::FacingSign(transform());
    const ql::Vec2 at = HeroShot::PointOr(pointVienDanSkill1.get(), transform().position());
    ql::GameObject* shot = HeroShot::Launch(fireball, at, HeroShot::FacingRotation(f),
                                            ql::Vec2{f, 0.f} * (HeroShot::HorizontalScale(transform()) * speedFireBall), kVolleyScale);
    // A launch that yields no bullet leaves the previous one in the handle.
    if (shot) bulletSkill1 = shot;
}

void WeaponManager::ShowSkillMuaDan() {
    StartRoutine(Wait(timeXuatHienMuaDan, [this] {
        ShakeStrong();
        HeroShot::Launch(FireMuaDanSkill2, HeroShot::PointOr(PointMuaDanSkill2.get(), transform().position()), 0.f, {});
    }));
}

// Both parameters are taken by value, so they live in the coroutine and outlast the call in
// ShowSkillMuaDan.
ql::Routine WeaponManager::Wait(float seconds, std::function<void()> action) {
    // Each wait is measured from the start, so the frames the waits end in do not add up.
    const double start = ql::Time::time();
    // Offset of the next burst from `start`. With seconds = 0.1 the bursts fall at 0.1, 1.0, 1.9,
    // 2.8 and 3.7 s.
    double due = seconds;
    for (int i = 0; i < kRainBursts; ++i) {
        if (i > 0) due += seconds + kRainGap;
        // Waits only for what is left: if the first burst came at 0.11 s, the wait for the one due
        // at 1.0 s is 0.89 s.
        co_await ql::WaitSeconds{static_cast<float>(start + due - ql::Time::time())};
        action();
    }
}

void WeaponManager::ShakeStrong() {
    if (auto* hero = gameObject().GetComponent<mainController>()) hero->ShakingEnableHero();
}

void WeaponManager::Update() {
    // A press during the cool-down is dropped, not kept for later.
    if (!canShoot || !engine().input().GetKeyDown(kShortcutKey)) return;
    canShoot = false;
    CoolDown();
    // The keyboard shot reads the signed scale of the object that mirrors the hero.
    const ql::Transform* parent = transform().parent();
    const float sx = (parent ? *parent : transform()).lossyScale().x;
    HeroShot::Launch(fireball, transform().position(), sx != 1.f ? 180.f : 0.f, ql::Vec2{1.f, 0.f} * (sx * speedFireBall));
}

const ql::OperationTable* WeaponManager::Operations() const {
    // Built on the first call and shared by all instances. The keys are plain strings, so renaming
    // a method does not rename its operation.
    static const auto table = ql::OperationTable::Of<WeaponManager>(Behaviour::Operations(), {
                                                                                              {"ActionBanVienDan", &WeaponManager::ActionBanVienDan},
                                                                                              {"ShowSkillMuaDan", &WeaponManager::ShowSkillMuaDan},
                                                                                              {"BulletSkill1AfterSecond", &WeaponManager::BulletSkill1AfterSecond},
                                                                                              {"CoolDown", &WeaponManager::CoolDown},
                                                                                          });
    return &table;
}
