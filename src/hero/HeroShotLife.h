#pragma once
#include <string>

#include "platform/core/Behaviour.h"

/// How long a hero's projectile lives and how it ends; on the projectile next to its hit
/// detector (which never removes it). The projectile is removed `lifetime` seconds after it
/// starts, or as soon as it is more than `viewMargin` world units outside the main camera's view,
/// so none flies forever. With `stopOnMonster` it ends at the first monster it enters (the
/// detector still lands that hit: the removal waits for the frame's updates), with `stopOnGround`
/// at the ground; each ending, and each monster a piercing projectile passes, spawns `impact` (a
/// template name; empty: none) where the projectile is.
class HeroShotLife : public ql::Behaviour {
public:
    float lifetime = 3.f;
    float viewMargin = 3.f;
    bool stopOnMonster = true;
    bool stopOnGround = false;
    std::string impact;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(const ql::Contact2D& c) override;

private:
    void Impact();
    bool spent_ = false;
};
