#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

/// The gun hero's shooting. It never decides when to shoot: the gun hero's attack and skill
/// clips call ActionBanVienDan with a pattern number at the frames where a shot leaves the
/// barrel, and ShowSkillMuaDan for the bullet rain. Each shot is a copy of a bullet template
/// placed at a muzzle point, turned to its flight and given its velocity once; the bullet
/// templates carry the hero-bullet hit detector (ColliderHeroSung).
///
/// Facing, horizontal scale and facing rotation are those of HeroShot. Patterns:
///   1, 2   `fireball` at pointVienDanAttack1 / 2, facing rotation, forward × scale × speedFireBall
///   3      `fireballAttack3` at pointVienDanAttack3 moved 1 towards world −x (whatever the
///          facing), facing rotation, forward × scale × speedFireBallAttack3
///   41–48  the ring of the fourth step, `fireball` at pointVienDan1Attack4 … 8, at 10°, 45°, 90°,
///          135°, 180°, 225°, 270°, 315° from forward; 45 flies backward × scale, the others ignore
///          the scale, and the diagonals fly √2 as fast (their directions are not normalised)
///   50     the skill 1 volley: seven shots, the i-th after i × 0.25 s, each aimed the way the
///          hero faces at that moment
///   100    `fireball` at pointVienDanAttack1 with the facing rotation, flying backward × scale
///   other  nothing
/// Every call, whatever its number, first starts the cool-down (canShoot false for timeCanShoot
/// seconds); only the keyboard shortcut Q waits for it.
class WeaponManager : public ql::Behaviour {
public:
    /// What one pattern fires (for the patterns that spawn one bullet at once).
    struct Shot {
        bool heavy = false;  // fireballAttack3 rather than fireball
        float rotation = 0.f;
        ql::Vec2 velocity{};
    };
    /// The bullet of pattern `index` for a hero facing `facingSign` (+1/−1) at horizontal scale
    /// `scale`; none for 50 and for numbers not in the table.
    std::optional<Shot> PatternShot(int index, float facingSign, float scale) const;

    float speedFireBall = 4.f;
    float speedFireBallAttack3 = 1.f;
    float timeCanShoot = 0.1f;
    std::string fireball;
    std::string fireballAttack3;
    bool canShoot = true;
    ql::Ref<ql::GameObject> pointVienDanAttack1, pointVienDanAttack2, pointVienDanAttack3;
    ql::Ref<ql::GameObject> pointVienDan1Attack4, pointVienDan2Attack4, pointVienDan3Attack4, pointVienDan4Attack4;
    ql::Ref<ql::GameObject> pointVienDan5Attack4, pointVienDan6Attack4, pointVienDan7Attack4, pointVienDan8Attack4;
    ql::Ref<ql::GameObject> pointVienDanSkill1;
    std::string FireMuaDanSkill2;
    ql::Ref<ql::GameObject> PointMuaDanSkill2;
    float timeXuatHienMuaDan = 0.1f;
    /// The last bullet of the skill 1 volley.
    ql::Ref<ql::GameObject> bulletSkill1;

    /// Fires pattern `indexPosition` (see above).
    void ActionBanVienDan(int indexPosition);
    /// Starts a bullet rain: after timeXuatHienMuaDan, five bursts (a strong camera shake and
    /// FireMuaDanSkill2 at PointMuaDanSkill2, unturned), timeXuatHienMuaDan + 0.8 s apart. A second
    /// call while one runs starts a second, independent rain.
    void ShowSkillMuaDan();
    /// One shot of the skill 1 volley, `second` seconds from now.
    void BulletSkill1AfterSecond(float second);
    /// Starts the cool-down: canShoot false now, true again after timeCanShoot seconds.
    void CoolDown();
    /// Runs `action` in the bullet-rain rhythm: after `seconds`, five times, `seconds` + 0.8 apart.
    ql::Routine Wait(float seconds, std::function<void()> action);

    void Update() override;
    const ql::OperationTable* Operations() const override;

private:
    ql::GameObject* MuzzleOf(int index) const;
    void FireSkill1Shot();
    void ShakeStrong();
};
