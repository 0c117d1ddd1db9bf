/*
 * LateUpdate stores the camera position that the next Update compares with the current one, and
 * the sign of the difference sets the body's direction.
 */
#include "stage/Parallax.h"

#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody2D.h"

void Parallax::Start() {
    body_ = gameObject().GetComponent<ql::Rigidbody2D>();
    main = engine().FindWithTag("MainCamera");
    if (main) oldV = main->transform().position();
    Invoke([this] { update = true; }, 1.f);
}

void Parallax::Update() {
    if (!update || !main.alive() || !body_) return;
    const float d = oldV.x - main->transform().position().x;
    indexspeed = d > 0.f ? -1.f : 1.f;
    move = d != 0.f;
    body_->SetVelocity(d == 0.f ? ql::Vec2{} : ql::Vec2{speed * indexspeed, body_->velocity().y});
}

void Parallax::LateUpdate() {
    // Stored even before update is set, so the first comparison does not see a whole second's
    // movement.
    if (main.alive()) oldV = main->transform().position();
}
