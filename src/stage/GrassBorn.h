#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "stage/Grass.h"

/// Scatters grass along the ground when it starts: over the width W of the ground's box collider
/// (times the ground's horizontal scale) it places W × Density pieces at even steps from its own
/// position, each a kind drawn from GrassObjects by weight, with a random uniform scale k from
/// the kind's range, raised by k / 30 and brought 20 depth units forward. The pieces are its
/// children.
class GrassBorn : public ql::Behaviour {
public:
    /// The ground object with a BoxCollider2D (scene value).
    ql::Ref<ql::GameObject> LandGround;
    /// Pieces per world unit (scene value).
    float Density = 0.f;
    std::vector<Grass> GrassObjects;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    /// The kind a uniform draw `r` picks (see Grass::TyLe); null when none.
    const Grass* Pick(float r) const;
};
