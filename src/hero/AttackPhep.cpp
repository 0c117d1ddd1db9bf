/*
 * Casts the magic hero's patterns, either at once or spread over time. ActionHeroPhep sends the
 * area patterns 2, 5 and 6 to their own sequences and launches the bolts that PatternBolts
 * computes for other numbers. Blasts and strikes are queued one by one with Invoke, while the
 * storm is a single routine that loops. Blasts and strikes roll their random place only when they
 * are due, through SpreadX and HeroX.
 */
#include "hero/AttackPhep.h"

#include "hero/HeroShot.h"
#include "hero/mainController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Random.h"

namespace {
constexpr int kBlasts = 10;
constexpr int kStrikes = 7;
constexpr int kStorms = 5;
constexpr float kStormGap = 0.8f;
/// The blasts run along the ground at this height.
constexpr float kBlastHeight = -2.64f;
constexpr float kBlastScaleMin = 0.2f, kBlastScaleMax = 2.5f;
constexpr float kStrikeHeight = 0.1f;
}  // namespace

std::vector<AttackPhep::Bolt> AttackPhep::PatternBolts(int index, float facingSign, float scale) const {
    const bool right = facingSign >= 0.f;
    // Takes the angle for facing right, then the one for facing left. Most pairs are mirrored (180
    // + 25 = 205), but 3 pairs with 183, so that bolt points slightly up to the right and slightly
    // down to the left.
    auto bolt = [&](float a, float b) {
        const float angle = right ? a : b;
        return Bolt{false, angle, HeroShot::Direction(angle) * speedDanBayKill};
    };
    switch (index) {
        case 1: {
            const float f = right ? 1.f : -1.f;
            return {Bolt{true, HeroShot::FacingRotation(f), ql::Vec2{f, 0.f} * (scale * speedQuaCauSet)}};
        }
        case 40: return {bolt(-25.f, 205.f), bolt(3.f, 183.f)};
        case 41: return {bolt(-10.f, 190.f)};
        case 42: return {bolt(-25.f, 205.f)};
        case 43: return {bolt(-40.f, 220.f)};
        default: return {};
    }
}

float AttackPhep::SpreadX(bool strike, float heroX, float u) {
    float lo = strike ? -9.f : -8.f, hi = strike ? 6.f : 10.f;
    if (heroX > 0.f) lo = strike ? -6.f : -10.f, hi = strike ? 9.f : 8.f;
    return heroX + lo + (hi - lo) * u;
}

void AttackPhep::ActionHeroPhep(int indexPosition) {
    switch (indexPosition) {
        case 2: ShowVongBayAttack3(); return;
        case 5:
            // The storm's first effect also waits, unlike the first blast or strike, which runs
            // inside this call.
            StartRoutine(Wait(timeXuatHienBaoSet, [this] {
                ShakeStrong();
                BulletBaoSetAfterSecond();
            }));
            return;
        case 6: ShowKill4Skill2(); return;
        default: break;
    }
    const float f = HeroShot::FacingSign(transform());
    for (const Bolt& b : PatternBolts(indexPosition, f, HeroShot::HorizontalScale(transform()))) {
        // The muzzle side follows the same sign as the angles, so both bolts of pattern 40 leave
        // from one point.
        const ql::GameObject* point = b.ball ? pointQuaCauSetAttack2.get() : (f > 0.f ? pointRightAttack4 : pointLeftAttack4).get();
        HeroShot::Launch(b.ball ? fireballQuaCauSet : fireballAttack4, HeroShot::PointOr(point, transform().position()), b.rotation, b.velocity);
    }
}

void AttackPhep::ShowVongBayAttack3() {
    // timeDelayVongBay is a divisor, so it must be above zero, and a larger value packs the blasts
    // closer. At 10 they fall 0, 0.1 and so on up to 0.9 s from now.
    for (int i = 0; i < kBlasts; ++i) BulletVongBayAfterSecond(static_cast<float>(i) / timeDelayVongBay);
}

void AttackPhep::ShowKill4Skill2() {
    for (int i = 0; i < kStrikes; ++i) {
        // The shakes all happen within this call, while at timeDelayKill4 = 10 the strikes
        // themselves stretch over 0.6 s.
        ShakeStrong();
        BulletKill4AfterSecond(static_cast<float>(i) / timeDelayKill4);
    }
}

void AttackPhep::BulletVongBayAfterSecond(float second) {
    // A delay of zero runs directly instead of through Invoke, so the first blast appears during
    // the call.
    if (second <= 0.f) Blast();
    else Invoke([this] { Blast(); }, second);
}

void AttackPhep::BulletKill4AfterSecond(float second) {
    if (second <= 0.f) Strike();
    else Invoke([this] { Strike(); }, second);
}

void AttackPhep::Blast() {
    ShakeStrong();
    const float x = SpreadX(false, HeroX(), ql::Random::Range(0.f, 1.f));
    const float s = ql::Random::Range(kBlastScaleMin, kBlastScaleMax);
    HeroShot::Launch(fireballVongBay, {x, kBlastHeight}, 0.f, {}, {s, s});
}

void AttackPhep::Strike() {
    const float x = SpreadX(true, HeroX(), ql::Random::Range(0.f, 1.f));
    // The height is around world zero, not around the hero, so a jumping hero does not lift the
    // strikes.
    const float y = ql::Random::Range(-kStrikeHeight, kStrikeHeight);
    HeroShot::Launch(fireballKill4, {x, y}, 0.f, {});
}

void AttackPhep::BulletBaoSetAfterSecond() {
    HeroShot::Launch(fireballBaoSet, HeroShot::PointOr(pointBaoSet.get(), transform().position()), 0.f, {});
}

ql::Routine AttackPhep::Wait(float seconds, std::function<void()> action) {
    // Each wait is measured from the start, so the frames the waits end in do not add up.
    const double start = ql::Time::time();
    double due = seconds;
    for (int i = 0; i < kStorms; ++i) {
        // Only the later waits include the gap: with seconds 0.1 the storms come at 0.1, 1.0, 1.9,
        // 2.8 and 3.7 s.
        if (i > 0) due += seconds + kStormGap;
        co_await ql::WaitSeconds{static_cast<float>(start + due - ql::Time::time())};
        action();
    }
}

// Without a tagged hero the caster's own x is used, so the sequence still lands somewhere
// sensible.
float AttackPhep::HeroX() const {
    const ql::GameObject* hero = engine().FindWithTag("Player");
    return hero ? hero->transform().position().x : transform().position().x;
}

void AttackPhep::ShakeStrong() {
    // The controller is sought on this object, not by tag as in HeroX; without one the shake is
    // skipped and the effects still spawn.
    if (auto* hero = gameObject().GetComponent<mainController>()) hero->ShakingEnableHero();
}

const ql::OperationTable* AttackPhep::Operations() const {
    static const auto table = ql::OperationTable::Of<AttackPhep>(Behaviour::Operations(), {
                                                                                           {"ActionHeroPhep", &AttackPhep::ActionHeroPhep},
                                                                                           {"ShowVongBayAttack3", &AttackPhep::ShowVongBayAttack3},
                                                                                           {"ShowKill4Skill2", &AttackPhep::ShowKill4Skill2},
                                                                                           {"BulletBaoSetAfterSecond", &AttackPhep::BulletBaoSetAfterSecond},
                                                                                           {"BulletVongBayAfterSecond", &AttackPhep::BulletVongBayAfterSecond},
                                                                                           {"BulletKill4AfterSecond", &AttackPhep::BulletKill4AfterSecond},
                                                                                       });
    return &table;
}
