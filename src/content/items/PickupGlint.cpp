#include "content/items/PickupGlint.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/WorldRenderer.h"

void PickupGlint::Awake() {
    // Pickups dropped together do not bob in step. Taken from the landing place rather than the
    // random source, so a cosmetic never shifts the rolls of the fight.
    const float x = gameObject().transform().position().x;
    phase_ = x * 0.37f - std::floor(x * 0.37f);
}

void PickupGlint::Update() {
    phase_ += ql::Time::deltaTime() / period;
    phase_ -= std::floor(phase_);
    const float wave = std::sin(phase_ * 6.2831853f);
    if (art) art->transform().SetLocalPosition({0.f, bobHeight * wave});
    if (halo) halo->color.a = 0.65f + 0.35f * wave;
}
