#include "content/heroes/HeroRangedWeapons.h"

#include <cmath>

#include "content/heroes/HeroProjectiles.h"
#include "hero/AttackHeroCung.h"
#include "hero/AttackPhep.h"
#include "hero/WeaponManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

/// Where the ranged heroes' area skills land: this far ahead of the hero, on the ground it
/// stands on.
constexpr float kRainAhead = 4.2f;
constexpr float kStormAhead = 3.6f;
/// The ring of the gunner's fourth step leaves from this far around the chest.
constexpr float kRingRadius = 0.7f;
const ql::Vec2 kChest{0.f, 1.25f};

ql::GameObject* Point(ql::GameObject& hero, const char* name, ql::Vec2 at) {
    ql::GameObject& go = hero.engine().CreateObject(name, &hero);
    go.transform().SetLocalPosition(at);
    go.SetLayer(hero.layer());
    return &go;
}

void ArmGun(ql::GameObject& hero) {
    auto& w = hero.AddComponent<WeaponManager>();
    w.fireball = HeroProjectiles::Bullet;
    w.fireballAttack3 = HeroProjectiles::BulletHeavy;
    w.FireMuaDanSkill2 = HeroProjectiles::BulletRain;
    w.pointVienDanAttack1 = Point(hero, "pointVienDanAttack1", {1.4f, 1.5f});
    w.pointVienDanAttack2 = Point(hero, "pointVienDanAttack2", {1.4f, 1.56f});
    // Pattern 3 leaves one unit towards world −x of this point: facing right, just ahead of the
    // muzzle.
    w.pointVienDanAttack3 = Point(hero, "pointVienDanAttack3", {2.3f, 1.42f});
    const char* ring[8] = {"pointVienDan1Attack4", "pointVienDan2Attack4", "pointVienDan3Attack4", "pointVienDan4Attack4",
                           "pointVienDan5Attack4", "pointVienDan6Attack4", "pointVienDan7Attack4", "pointVienDan8Attack4"};
    const float angles[8] = {10.f, 45.f, 90.f, 135.f, 180.f, 225.f, 270.f, 315.f};
    ql::Ref<ql::GameObject>* fields[8] = {&w.pointVienDan1Attack4, &w.pointVienDan2Attack4, &w.pointVienDan3Attack4, &w.pointVienDan4Attack4,
                                          &w.pointVienDan5Attack4, &w.pointVienDan6Attack4, &w.pointVienDan7Attack4, &w.pointVienDan8Attack4};
    for (int i = 0; i < 8; ++i) {
        const float r = angles[i] * 3.14159265f / 180.f;
        *fields[i] = Point(hero, ring[i], kChest + ql::Vec2{std::cos(r), std::sin(r)} * kRingRadius);
    }
    w.pointVienDanSkill1 = Point(hero, "pointVienDanSkill1", {1.4f, 1.5f});
    w.PointMuaDanSkill2 = Point(hero, "PointMuaDanSkill2", {kRainAhead, 0.f});
}

void ArmBow(ql::GameObject& hero) {
    auto& a = hero.AddComponent<AttackHeroCung>();
    a.fireballMuiTen = HeroProjectiles::Arrow;
    a.fireballSkill1MuiTen = HeroProjectiles::ArrowSkill;
    a.fireballMuaTenSkill2 = HeroProjectiles::ArrowRain;
    a.pointAttack1 = Point(hero, "pointAttack1", {0.8f, 1.45f});
    a.pointAttack4 = Point(hero, "pointAttack4", {0.7f, 1.6f});
    a.pointSkill2MuaTen = Point(hero, "pointSkill2MuaTen", {kRainAhead, 0.f});
}

void ArmMagic(ql::GameObject& hero) {
    auto& a = hero.AddComponent<AttackPhep>();
    a.fireballQuaCauSet = HeroProjectiles::MagicBall;
    a.fireballAttack4 = HeroProjectiles::Bolt;
    a.fireballVongBay = HeroProjectiles::Blast;
    a.fireballBaoSet = HeroProjectiles::Storm;
    a.fireballKill4 = HeroProjectiles::Strike;
    a.pointQuaCauSetAttack2 = Point(hero, "pointQuaCauSetAttack2", {0.95f, 1.3f});
    // Both bolt points hang on the mirrored hero at the raised staff's head: each is the head
    // on its own side.
    a.pointRightAttack4 = Point(hero, "pointRightAttack4", {0.45f, 2.05f});
    a.pointLeftAttack4 = Point(hero, "pointLeftAttack4", {0.45f, 2.05f});
    a.pointBaoSet = Point(hero, "pointBaoSet", {kStormAhead, 0.f});
}

}  // namespace

namespace HeroRangedWeapons {

void Arm(ql::GameObject& hero, HeroKind kind) {
    switch (kind) {
        case HeroKind::Gun: ArmGun(hero); break;
        case HeroKind::Bow: ArmBow(hero); break;
        case HeroKind::Magic: ArmMagic(hero); break;
        case HeroKind::Sword:
        case HeroKind::Shield: break;
    }
}

}  // namespace HeroRangedWeapons
