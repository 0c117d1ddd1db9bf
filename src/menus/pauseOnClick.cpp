/*
 * Binds the button on its own object to Pause_OnClick, which opens the pause overlay on top of the
 * level unless PauseBlocked says no; the overlay itself then freezes time.
 */
#include "menus/pauseOnClick.h"

#include "menus/PauseMenuGame.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"

void pauseOnClick::Start() {
    button = gameObject().GetComponent<ql::Button>();
    if (button) button->AddOperation(*this, "Pause_OnClick");
}

void pauseOnClick::Pause_OnClick() {
    if (PauseMenuGame::PauseBlocked(engine())) return;
    engine().LoadScene("PauseMenu", ql::LoadSceneMode::Additive);
}

const ql::OperationTable* pauseOnClick::Operations() const {
    static const auto table = ql::OperationTable::Of<pauseOnClick>({{"Pause_OnClick", &pauseOnClick::Pause_OnClick}});
    return &table;
}
