#pragma once
#include "platform/core/Behaviour.h"

namespace ql {
class GameObject;
}

/// The library, scene "libraryMenu": two pages of descriptions, the monsters' and the bosses'.
/// Exactly one page shows at a time; the monsters' page shows first.
class LibraryMenuControl : public ql::Behaviour {
public:
    ql::GameObject* pMonster_Des = nullptr;
    ql::GameObject* pBoss_Des = nullptr;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    void PressShowMonster_Des();
    void PressShowBoss_Des();
    /// Back to the hub, alone.
    void PressBackToMainMenu();

    const ql::OperationTable* Operations() const override;

private:
    void ShowPage(bool monsters);
};
