#pragma once
#include <string>

#include "platform/core/Behaviour.h"

/// Raises landing dust: when a body on the layer "Player" collides with the object that carries
/// it, `ToGroundEffect` is spawned twice at the hero's position with no rotation, each scaled
/// (3, 3) while the hero uses a skill and (1.5, 1.5) otherwise.
class CharacterToGroundEffect : public ql::Behaviour {
public:
    /// The landing dust (template name; empty: none).
    std::string ToGroundEffect;

    void OnCollisionEnter2D(const ql::Contact2D& c) override;
    bool WantsFrameHooks() const override { return false; }
};
