#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

/// The bow hero's shooting. The bow hero's puppet events reach it through its event bridge
/// (SkeletonEventHeroCung: patterns 1, 30 and 40) and its skill clips call it by name (2 and
/// 3). Each call spawns arrows at a muzzle point and sets their velocity once; the arrow
/// templates carry the arrow hit detector (ColliderHeroCung).
///
/// Facing, horizontal scale and facing rotation are those of HeroShot. Patterns:
///   1    `fireballMuiTen` at pointAttack1, facing rotation, forward × scale × speedMuiTen
///   2    the arrow rain (below)
///   3    `fireballSkill1MuiTen` at pointAttack1, facing rotation, forward × scale × speedSkill1MuiTen
///   30   as 1, the arrow at scale (1, 0.9)
///   40   the fan: three `fireballMuiTen` at pointAttack4, each at scale (0.5, 0.1), turned −25°,
///        −55° and 3° facing right, 205°, 235° and 183° facing left, each flying along its own
///        angle at speedMuiTenAttack4 (the scale plays no part; the nearly level arrow tilts up
///        facing right and down facing left)
///   other nothing
/// The arrow rain waits timeXuatHienMuaTen = t, then five times plays the rain sound
/// (soundMainController.PlayEffectMuaTenCung) and spawns fireballMuaTenSkill2 at
/// pointSkill2MuaTen, unturned, waiting t + 0.3, t + 0.6, t + 0.9 and t + 1.2 between them (0.1,
/// 0.5, 1.2, 2.2 and 3.5 s with the default). Every rain runs on its own.
class AttackHeroCung : public ql::Behaviour {
public:
    struct Arrow {
        bool skill = false;  // fireballSkill1MuiTen rather than fireballMuiTen
        float rotation = 0.f;
        ql::Vec2 velocity{};
        ql::Vec2 scale{};    // zero: the template's own
        bool fan = false;    // leaves from pointAttack4
    };
    /// The arrows pattern `index` fires at once for a hero facing `facingSign` at horizontal
    /// scale `scale` (empty for 2 and for numbers not in the table).
    std::vector<Arrow> PatternArrows(int index, float facingSign, float scale) const;

    std::string fireballMuiTen;
    ql::Ref<ql::GameObject> pointAttack1;
    float speedMuiTen = 4.f;
    float timeXuatHienMuaTen = 0.1f;
    std::string fireballMuaTenSkill2;
    ql::Ref<ql::GameObject> pointSkill2MuaTen;
    std::string fireballSkill1MuiTen;
    float speedSkill1MuiTen = 4.f;
    ql::Ref<ql::GameObject> pointAttack4;
    float speedMuiTenAttack4 = 40.f;

    void ActionHeroCung(int indexPosition);
    /// Spawns one arrow-rain effect (fireballMuaTenSkill2 at pointSkill2MuaTen, unturned).
    void BulletMuaTenAfterSecond();
    /// Runs `action` in the arrow-rain rhythm.
    ql::Routine Wait(float seconds, std::function<void()> action);

    bool WantsFrameHooks() const override { return false; }
    const ql::OperationTable* Operations() const override;
};
