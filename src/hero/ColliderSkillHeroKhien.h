#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

/// The shield hero's whirlwind (on the whirlwind object, which the skill controller shows and
/// hides): a trigger area that deals the hero's normal hit (mainController::DealDamage) to every
/// monster entering it, and, while it runs (`IsGround`), a trail of fire: every frame it lays one
/// fire effect 0.1 s later at `tranformposLocXoay` − (0, 1.5), and the laying point jumps to where
/// the hero stands whenever the count of fires laid is a multiple of 20, so the trail follows the
/// hero in jumps.
class ColliderSkillHeroKhien : public ql::Behaviour {
public:
    /// The hero (tag "Player"), taken when the whirlwind first shows.
    ql::Ref<ql::GameObject> player;
    /// The fire template (setting).
    std::string EffectLocXoayHeroKhien;
    /// The whirlwind runs.
    bool IsGround = false;
    /// Where the trail is laid, 1.5 above the fire.
    ql::Vec2 tranformposLocXoay{};
    /// Fires laid.
    int count = 0;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(const ql::Contact2D& c) override;

private:
    ql::Routine LayFire();
};
