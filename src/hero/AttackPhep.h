#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

/// The magic hero's casting. Its puppet events reach it through SkeletonEventPhep (41, 42, 43,
/// each repeated three times within a quarter second), its attack and skill clips call it by
/// name. The magic ball and the bolts carry the magic hit detector (ColliderHeroPhep); the
/// blasts, strikes and storms carry damage areas of their own.
///
/// Facing, horizontal scale and facing rotation are those of HeroShot. Patterns:
///   1    `fireballQuaCauSet` at pointQuaCauSetAttack2, facing rotation, forward × scale × speedQuaCauSet
///   2    the ground blasts (ShowVongBayAttack3)
///   5    the storm
///   6    the skill 2 strikes (ShowKill4Skill2)
///   40   two `fireballAttack4` at the facing side's muzzle point, at −25 / 205 and 3 / 183 degrees
///   41, 42, 43   one `fireballAttack4` there at −10 / 190, −25 / 205, −40 / 220 degrees
///   other nothing
/// Bolts fly along their angle at speedDanBayKill, whatever the scale.
///
/// Ground blasts: ten, the i-th after i / timeDelayVongBay s; each shakes the camera strongly and
/// lands at height −2.64 with x = the hero's x + a random number in [−10, 8] when the hero's x > 0,
/// in [−8, 10] otherwise, at a random uniform scale in [0.2, 2.5]. Strikes: seven at once shake the
/// camera and start, the i-th after i / timeDelayKill4 s, each at x = the hero's x + [−6, 9] when
/// the hero's x > 0, [−9, 6] otherwise, y in [−0.1, 0.1]. The storm: after timeXuatHienBaoSet = t,
/// five times a strong shake and fireballBaoSet at pointBaoSet, t + 0.8 s apart. Every sequence
/// runs on its own; the hero is looked up (tag "Player") when each blast or strike is due.
class AttackPhep : public ql::Behaviour {
public:
    struct Bolt {
        bool ball = false;  // fireballQuaCauSet rather than fireballAttack4
        float rotation = 0.f;
        ql::Vec2 velocity{};
    };
    /// The shots pattern `index` fires at once (empty for the area patterns and unknown numbers).
    std::vector<Bolt> PatternBolts(int index, float facingSign, float scale) const;
    /// Where a blast (`strike` false) or a strike lands along x for a hero at `heroX`, given a
    /// random number `u` in [0, 1].
    static float SpreadX(bool strike, float heroX, float u);

    float speedQuaCauSet = 4.f;
    float speedDanBayKill = 70.f;
    std::string fireballQuaCauSet;
    ql::Ref<ql::GameObject> pointQuaCauSetAttack2;
    std::string fireballAttack4;
    ql::Ref<ql::GameObject> pointRightAttack4, pointLeftAttack4;
    std::string fireballVongBay;
    float timeDelayVongBay = 10.f;
    std::string fireballBaoSet;
    ql::Ref<ql::GameObject> pointBaoSet;
    float timeXuatHienBaoSet = 0.1f;
    std::string fireballKill4;
    float timeDelayKill4 = 10.f;

    void ActionHeroPhep(int indexPosition);
    void ShowVongBayAttack3();
    void ShowKill4Skill2();
    /// Spawns one storm effect (fireballBaoSet at pointBaoSet, unturned).
    void BulletBaoSetAfterSecond();
    /// One ground blast / one strike, `second` seconds from now.
    void BulletVongBayAfterSecond(float second);
    void BulletKill4AfterSecond(float second);
    /// Runs `action` in the storm rhythm.
    ql::Routine Wait(float seconds, std::function<void()> action);

    bool WantsFrameHooks() const override { return false; }
    const ql::OperationTable* Operations() const override;

private:
    void Blast();
    void Strike();
    void ShakeStrong();
    float HeroX() const;
};
