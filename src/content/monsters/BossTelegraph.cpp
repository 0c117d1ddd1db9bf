/*
 * Runs one warn-and-strike cycle from a single clock. Start hides the blast and shuts the hit
 * area; Update then drives the warning until the clock passes it, flips to the blast, closes the
 * hit area after its open time and fades the drawing. Two flags keep the flip and the closing from
 * happening twice.
 */
#include "content/monsters/BossTelegraph.h"

#include <algorithm>
#include <cmath>

#include "enemies/soundEnemyControll.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/WorldRenderer.h"

void BossTelegraph::Start() {
    if (toGround) transform().SetPosition({transform().position().x, groundY});
    Show("Blast", false);
    if (ql::GameObject* hit = gameObject().FindDescendant("HitArea"))
        if (auto* c = hit->GetComponent<ql::Collider2D>()) c->SetEnabled(false);
    if (auto* s = gameObject().GetComponent<soundEnemyControll>()) s->PlayAudioStart();
}

// Missing children are skipped, so an effect may leave out the marker or the drop.
void BossTelegraph::Show(const char* child, bool on) {
    if (ql::GameObject* go = gameObject().FindDescendant(child)) go->SetActive(on);
}

void BossTelegraph::Update() {
    age_ += ql::Time::deltaTime();
    if (!blasted_) {
        // A warning of zero counts as complete, which also avoids dividing by it.
        const float k = warn > 0.f ? std::clamp(age_ / warn, 0.f, 1.f) : 1.f;
        if (ql::GameObject* marker = gameObject().FindDescendant("Marker")) {
            const float pulse = 0.55f + 0.45f * std::sin(age_ * 22.f);
            for (auto* r : marker->GetComponentsInChildren<ql::WorldRenderer>()) r->color.a = (0.35f + 0.65f * k) * pulse;
            marker->transform().SetLocalScale({0.6f + 0.4f * k, 0.6f + 0.4f * k});
        }
        // Squaring makes the fall speed up: from 5 units it is still at 3.75 halfway through the
        // warning.
        if (ql::GameObject* drop = gameObject().FindDescendant("Drop"))
            drop->transform().SetLocalPosition({0.f, dropHeight * (1.f - k * k)});
        if (age_ < warn) return;
        blasted_ = true;
        Show("Marker", false);
        Show("Drop", false);
        Show("Blast", true);
        if (ql::GameObject* hit = gameObject().FindDescendant("HitArea"))
            if (auto* c = hit->GetComponent<ql::Collider2D>()) c->SetEnabled(true);
        if (auto* s = gameObject().GetComponent<soundEnemyControll>()) s->PlayAudioAtk1();
    }
    const float since = age_ - warn;
    if (!closed_ && since >= open) {
        closed_ = true;
        if (ql::GameObject* hit = gameObject().FindDescendant("HitArea"))
            if (auto* c = hit->GetComponent<ql::Collider2D>()) c->SetEnabled(false);
    }
    if (ql::GameObject* blast = gameObject().FindDescendant("Blast")) {
        const float pop = std::clamp(since / 0.12f, 0.f, 1.f);
        // Grows from a quarter to full height in 0.12 seconds, fast at first: after 0.06 it stands
        // at 0.8125.
        blast->transform().SetLocalScale({1.f, 0.25f + 0.75f * (1.f - (1.f - pop) * (1.f - pop))});
        const float a = fade > 0.f ? std::clamp(1.f - (since - open) / fade, 0.f, 1.f) : 0.f;
        for (auto* r : blast->GetComponentsInChildren<ql::WorldRenderer>()) r->color.a = a;
    }
}
