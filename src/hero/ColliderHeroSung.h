#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

/// The hit detector of the gun hero's bullets: when the projectile's trigger area is entered by a collider on
/// the layer "Enemy" whose object carries a monster's HeroHitReceiver, the hero (tag "Player", found when the
/// detector starts) deals that monster a normal hit through mainController::DealDamage, so the
/// hit uses the hero's attack value, blinding and critical roll as they are when it lands.
/// The projectile is never removed here: it hits each monster once per entry.
class ColliderHeroSung : public ql::Behaviour {
public:
    /// The hero object; looked up again by tag when the one found at start is gone.
    ql::Ref<ql::GameObject> player;

    void Start() override;
    void OnTriggerEnter2D(const ql::Contact2D& c) override;
    bool WantsFrameHooks() const override { return false; }
};
