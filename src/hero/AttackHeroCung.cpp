/*
 * Turns a pattern number into arrows. ActionHeroCung sends number 2 to a routine that repeats a
 * rain arrow over time and hands other numbers to PatternArrows, which only computes rotation,
 * velocity and scale. The launching loop then picks template and muzzle from the flags in that
 * result.
 */
#include "hero/AttackHeroCung.h"

#include "hero/HeroShot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace {
constexpr int kRainArrows = 5;
/// The waits between two rain arrows grow by this much each time.
constexpr float kRainStep = 0.3f;
const ql::Vec2 kAttack3Scale{1.f, 0.9f};
const ql::Vec2 kFanScale{0.5f, 0.1f};
}  // namespace

// Spawns nothing, so the numbers can be had without side effects. A facing sign of 0 counts as
// right. Facing left at scale 0.5 with speedMuiTen 4, pattern 1 flies at (-1, 0) × 2 = (-2, 0).
std::vector<AttackHeroCung::Arrow> AttackHeroCung::PatternArrows(int index, float facingSign, float scale) const {
    const float f = facingSign < 0.f ? -1.f : 1.f;
    const float facing = HeroShot::FacingRotation(f);
    const ql::Vec2 forward{f, 0.f};
    switch (index) {
        case 1: return {Arrow{false, facing, forward * (scale * speedMuiTen), {}, false}};
        case 3: return {Arrow{true, facing, forward * (scale * speedSkill1MuiTen), {}, false}};
        case 30: return {Arrow{false, facing, forward * (scale * speedMuiTen), kAttack3Scale, false}};
        case 40: {
            std::vector<Arrow> fan;
            const float right[3] = {-25.f, -55.f, 3.f}, left[3] = {205.f, 235.f, 183.f};
            for (int i = 0; i < 3; ++i) {
                // The first two left angles mirror the right ones (180 + 25 = 205), but the third
                // is 180 + 3, not the mirror angle 177.
                const float a = f > 0.f ? right[i] : left[i];
                fan.push_back(Arrow{false, a, HeroShot::Direction(a) * speedMuiTenAttack4, kFanScale, true});
            }
            return fan;
        }
        default: return {};
    }
}

void AttackHeroCung::ActionHeroCung(int indexPosition) {
    if (indexPosition == 2) {
        StartRoutine(Wait(timeXuatHienMuaTen, [this] {
            gameObject().SendMessage("PlayEffectMuaTenCung");
            BulletMuaTenAfterSecond();
        }));
        return;
    }
    const float f = HeroShot::FacingSign(transform());
    for (const Arrow& a : PatternArrows(indexPosition, f, HeroShot::HorizontalScale(transform()))) {
        const ql::Vec2 at = HeroShot::PointOr((a.fan ? pointAttack4 : pointAttack1).get(), transform().position());
        HeroShot::Launch(a.skill ? fireballSkill1MuiTen : fireballMuiTen, at, a.rotation, a.velocity, a.scale);
    }
}

void AttackHeroCung::BulletMuaTenAfterSecond() {
    HeroShot::Launch(fireballMuaTenSkill2, HeroShot::PointOr(pointSkill2MuaTen.get(), transform().position()), 0.f, {});
}

// `action` is taken by value so that the routine owns it across its waits; a reference would
// dangle once the caller returns.
ql::Routine AttackHeroCung::Wait(float seconds, std::function<void()> action) {
    // Each wait is measured from the start, so the frames the waits end in do not add up.
    const double start = ql::Time::time();
    double due = seconds;
    for (int i = 0; i < kRainArrows; ++i) {
        if (i > 0) due += seconds + kRainStep * static_cast<float>(i);
        // A late frame shortens the next wait: with seconds 0.1, waking at 0.12 leaves 0.38 until
        // the second arrow at 0.5, not 0.4.
        co_await ql::WaitSeconds{static_cast<float>(start + due - ql::Time::time())};
        action();
    }
}

const ql::OperationTable* AttackHeroCung::Operations() const {
    static const auto table = ql::OperationTable::Of<AttackHeroCung>(Behaviour::Operations(), {
                                                                                               {"ActionHeroCung", &AttackHeroCung::ActionHeroCung},
                                                                                               {"BulletMuaTenAfterSecond", &AttackHeroCung::BulletMuaTenAfterSecond},
                                                                                           });
    return &table;
}
