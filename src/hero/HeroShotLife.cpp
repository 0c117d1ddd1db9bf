/*
 * Ends a projectile by time, by distance from the view or by impact. The trigger callback only
 * marks it as spent; the next Update removes it.
 */
#include "hero/HeroShotLife.h"

#include "hero/HeroHitReceiver.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/render/Camera.h"

void HeroShotLife::Start() { engine().Destroy(gameObject(), lifetime); }

void HeroShotLife::Update() {
    if (spent_) {
        engine().Destroy(gameObject());
        return;
    }
    // Without a main camera only the lifetime and impacts end the shot.
    const ql::Camera* cam = ql::Camera::main();
    if (!cam) return;
    const ql::Rect view = cam->ViewRect();
    const ql::Vec2 p = transform().position();
    // With a view from x = 0 to 20 and a margin of 3, the shot goes below −3 or above 23.
    if (p.x < view.x - viewMargin || p.x > view.x + view.w + viewMargin || p.y < view.y - viewMargin || p.y > view.y + view.h + viewMargin)
        engine().Destroy(gameObject());
}

void HeroShotLife::OnTriggerEnter2D(const ql::Contact2D& c) {
    // A spent shot ignores further contacts, so it spawns no second impact while awaiting removal.
    if (spent_ || !c.otherObject) return;
    if (c.otherLayer == ql::Layers::NameToLayer("Enemy")) {
        if (!HeroHitReceiver::MonsterOn(*c.otherObject)) return;
        Impact();
        spent_ = stopOnMonster;
    } else if (stopOnGround && c.otherLayer == ql::Layers::NameToLayer("Ground")) {
        Impact();
        spent_ = true;
    }
}

void HeroShotLife::Impact() {
    if (!impact.empty()) engine().Spawn(impact, transform().position(), 0.f);
}
