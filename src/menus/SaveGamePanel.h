#pragma once
#include "platform/core/Behaviour.h"

namespace ql {
class Text;
}

/// The hub's save-game panel: the game saves itself on this device after every change, so the
/// panel shows what is kept — levels won, stars gathered, total score — read afresh each time it
/// is shown. `PressBackSaveGame` hides it.
class SaveGamePanel : public ql::Behaviour {
public:
    ql::Text* TextLevels = nullptr;
    ql::Text* TextStars = nullptr;
    ql::Text* TextScore = nullptr;

    void OnEnable() override;
    bool WantsFrameHooks() const override { return false; }
    void PressBackSaveGame();
    const ql::OperationTable* Operations() const override;
};
