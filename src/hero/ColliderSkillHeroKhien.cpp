/*
 * Runs the whirlwind's two independent jobs: trigger contacts deal the hero's damage, and Update
 * starts delayed fires while IsGround is set. Update and the LayFire routines share the laying
 * point and the fire count.
 */
#include "hero/ColliderSkillHeroKhien.h"

#include "hero/HeroHitReceiver.h"
#include "hero/mainController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"

namespace {
/// The fire lies this far below the laying point.
constexpr ql::Vec2 kFireBelow{0.f, 1.5f};
constexpr float kFireDelay = 0.1f;
/// The laying point jumps to the hero every this many fires.
constexpr int kTrailJump = 20;
}  // namespace

void ColliderSkillHeroKhien::Start() {
    player = engine().FindWithTag("Player");
    if (ql::GameObject* hero = player.get()) tranformposLocXoay = hero->transform().position();
}

void ColliderSkillHeroKhien::Update() {
    if (!IsGround) return;
    StartRoutine(LayFire());
    // The count rises only after a fire's delay, so it stays 0 at first and the laying point
    // follows the hero each frame until the first fire is laid.
    if (count % kTrailJump == 0)
        if (ql::GameObject* hero = player.get(); hero && !hero->destroyed()) tranformposLocXoay = hero->transform().position();
}

ql::Routine ColliderSkillHeroKhien::LayFire() {
    co_await ql::WaitSeconds{kFireDelay};
    // The point is read after the wait, so a jump also moves fires already pending.
    if (!EffectLocXoayHeroKhien.empty()) engine().Spawn(EffectLocXoayHeroKhien, tranformposLocXoay - kFireBelow);
    ++count;
}

void ColliderSkillHeroKhien::OnTriggerEnter2D(const ql::Contact2D& c) {
    if (!c.otherObject) return;
    const int enemy = ql::Layers::NameToLayer("Enemy");
    // A negative layer number is refused so that it cannot match a contact's layer.
    if (enemy < 0 || c.otherLayer != enemy || !HeroHitReceiver::MonsterOn(*c.otherObject)) return;
    ql::GameObject* hero = player.get();
    if (!hero) hero = engine().FindWithTag("Player");
    if (auto* mc = hero ? hero->GetComponent<mainController>() : nullptr; mc && !mc->destroyed()) mc->DealDamage(*c.otherObject);
}
