#include "hero/CharacterToGroundEffect.h"

#include "hero/mainController.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"

void CharacterToGroundEffect::OnCollisionEnter2D(const ql::Contact2D& c) {
    if (ToGroundEffect.empty() || !c.otherObject || c.otherLayer != ql::Layers::NameToLayer("Player")) return;
    // The body may sit on a child of the hero: the hero is the object with the controller.
    const auto* hero = c.otherObject->GetComponentInParent<mainController>();
    const ql::GameObject& h = hero ? hero->gameObject() : *c.otherObject;
    const float s = hero && hero->useSkill ? 3.f : 1.5f;
    for (int i = 0; i < 2; ++i)
        if (ql::GameObject* dust = engine().Spawn(ToGroundEffect, h.transform().position())) dust->transform().SetLocalScale({s, s});
}
