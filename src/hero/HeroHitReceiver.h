#pragma once

namespace ql {
class GameObject;
}

/// What the hero's normal hits land on. The hero looks for it with GetComponent on the object of
/// the collider it touched (or the object handed to mainController::DealDamage); objects without
/// one take no damage from the hero's normal attacks. The monster behaviour implements it.
class HeroHitReceiver {
public:
    virtual ~HeroHitReceiver() = default;
    /// One hit of the hero: `damage` is final on the hero's side (0 while the hero is blinded,
    /// already doubled for a critical roll); `source` is the hero object; `critical` the hero's
    /// critical roll; `hitCount` the hero's running count of melee hits in the current contact
    /// (0 for projectiles and skills). The receiver applies its own dodge and critical rules.
    virtual void TakeDamage(int damage, ql::GameObject& source, bool critical, int hitCount) = 0;
    /// Whether this is a monster (or boss) controller: the hero's arrows, bullets and bolts land
    /// only on monsters, while the hero's own blows reach every receiver.
    virtual bool IsMonster() const { return false; }

    /// The monster receiver on `object`, or null when it carries none.
    static HeroHitReceiver* MonsterOn(const ql::GameObject& object);
};
