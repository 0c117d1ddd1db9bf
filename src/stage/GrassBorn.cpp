/*
 * Start walks along the ground's width in even steps, and Pick turns a uniform draw into a kind
 * for each step, or into none, which leaves a gap.
 */
#include "stage/GrassBorn.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider2D.h"

const Grass* GrassBorn::Pick(float r) const {
    // Weights 0.3 and 0.5 give the first kind up to 0.3, the second up to 0.8 and nothing above.
    float sum = 0.f;
    for (const Grass& g : GrassObjects) {
        sum += g.TyLe;
        if (r <= sum) return &g;
    }
    return nullptr;
}

void GrassBorn::Start() {
    ql::BoxCollider2D* ground = LandGround ? LandGround->GetComponent<ql::BoxCollider2D>() : nullptr;
    if (!ground) {
        ql::Log::Warning("GrassBorn: no ground box collider to grow grass on");
        return;
    }
    const float W = ground->size().x * LandGround->transform().localScale().x;
    const float n = W * Density;
    const ql::Vec2 origin = transform().position();
    // n = 6.6 makes seven steps, i from 0 to 6; n = 0 skips the loop and its division.
    for (int i = 0; static_cast<float>(i) < n; ++i) {
        const Grass* kind = Pick(ql::Random::Range(0.f, 1.f));
        if (!kind) continue;
        ql::GameObject* piece = engine().Spawn(kind->GrassObject, origin, 0.f, &gameObject());
        if (!piece) continue;
        const float k = ql::Random::Range(kind->MinScale, kind->MaxScale);
        ql::Transform& t = piece->transform();
        t.Translate({W * static_cast<float>(i) / n, k / 30.f});
        t.SetZ(t.z() - 20.f);
        t.SetLocalScale({k, k});
    }
}
