#pragma once
#include <optional>

#include "data/SkillDb.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class EnemyControll;
namespace ql {
class Animator;
class Rigidbody2D;
}  // namespace ql

/// A monster's receiver of the hero's skills, next to its EnemyControll. When the hero touches
/// the monster's own hit box — with its body or one of its hit areas, objects on the layer
/// "Player" at or below the hero's skill controller — while a skill of the hero runs, the skill
/// lands once: its damage
/// as a critical hit (so the monster doubles it), then for the skill's Duration a slow or a stun
/// carried by the monster's animation speed (which slows its walk too and, at 0.5 or less, shows
/// the freeze effect), and at once a take-down (it falls) or a flinch, a knock-back and a fear
/// (it turns to face the other way). A boss is never stunned: a stun slows it by half instead.
/// The stored skill is released when the hero's contact ends, so the next touch can land a skill
/// again; a running slow or stun carries on until its time.
///
/// The monster's turn about the vertical axis is the mirroring of the monster object (its x scale
/// negative: turned 180°); its drawing and weapons turn with it.
class EnemyGetSkillControll : public ql::Behaviour {
public:
    /// The skill now acting on this monster; none when none.
    std::optional<SkillDb> MCSkill;
    ql::Animator* myAnim = nullptr;
    ql::Rigidbody2D* myRg = nullptr;
    /// The monster's controller (it goes when the monster dies, before the monster object does).
    ql::Ref<EnemyControll> myPro;
    /// Game time at which the slow or stun ends.
    double timeToStopEffect = 0.0;
    /// The acting skill's slow fraction, and 1 when it stuns.
    float indexSlow = 1.f;
    int indexStun = 0;

    /// Lands the stored skill once (nothing without one, without a controller or on a dead monster).
    void GetAtOne();
    /// The monster is turned 180° about the vertical axis (mirrored).
    bool Turned() const;
    /// A boss (EnemyControll::FightsAsBoss) is slowed by this much where a skill would stun it.
    static constexpr float kBossStunSlow = 0.5f;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(const ql::Contact2D& c) override;
    void OnTriggerExit2D(const ql::Contact2D& c) override;

private:
    bool HeroContact(const ql::Contact2D& c) const;
};
