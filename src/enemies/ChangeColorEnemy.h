#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace ql {
class WorldRenderer;
}

/// The hit flash of monsters: `waitTime` after a hit the drawing's colour parameter
/// `colorPropertyName` turns white for `waitTime`, then back to black. Every flash runs through
/// one player, `instance`: the last ChangeColorEnemy that started. Each monster template carries
/// one, so a player is about whenever a monster is; when the serving one goes, the most recently
/// started one still alive takes over, and drawings it left half-way are set back to black so no
/// monster keeps glowing.
class ChangeColorEnemy : public ql::Behaviour {
public:
    float waitTime = 0.1f;
    std::string colorPropertyName = "_Black";
    inline static ChangeColorEnemy* instance = nullptr;

    /// Flashes `mesh`; nothing without a drawing or a player. Flashes in quick succession run
    /// side by side; the drawing ends black after the last.
    static void AttackChangeColorEnemy(ql::WorldRenderer* mesh);

    void Start() override;
    void OnDestroy() override;
    bool WantsFrameHooks() const override { return false; }

private:
    ql::Routine Flash(ql::Ref<ql::WorldRenderer> mesh);
    static std::vector<ChangeColorEnemy*>& Started();
    std::vector<ql::Ref<ql::WorldRenderer>> flashing_;
};
