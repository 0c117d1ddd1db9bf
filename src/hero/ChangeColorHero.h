#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace ql {
class WorldRenderer;
}

/// Flashes the hero's drawing when it is hit: `waitTime` after the hit the colour parameter
/// `colorPropertyName` of the drawing turns white for `waitTime`, then back to black. Flashes
/// asked for in quick succession run side by side. All flashes run through the last
/// ChangeColorHero that started (`instance`); without one, or without a drawing, nothing happens.
class ChangeColorHero : public ql::Behaviour {
public:
    float waitTime = 0.1f;
    std::string colorPropertyName = "_Black";
    inline static ChangeColorHero* instance = nullptr;

    static void AttackChangeColorHero(ql::WorldRenderer* mesh);

    void Start() override;
    void OnDestroy() override;
    bool WantsFrameHooks() const override { return false; }

private:
    ql::Routine Flash(ql::Ref<ql::WorldRenderer> mesh);
};
