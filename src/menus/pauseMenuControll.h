#pragma once
#include <string>

#include "data/PlayerDb.h"
#include "platform/core/Behaviour.h"

class player;

/// The pause overlay "PauseMenu" over a running level. When it starts it freezes time (time
/// scale 0: the level's clock, physics and timed waits stop) and loads the profile through its
/// own `player` holder. Continue unfreezes and closes it; restart, another level and the main
/// menu ask first in the confirmation box "NotifyBoxGame" (notices 1, 2 and 4), leaving time
/// frozen until the answer: Yes unfreezes and loads the next scene, No reopens this overlay.
/// Settings closes it and opens the settings overlay, which brings it back when it closes.
///
/// The main menu leads to the hero choice "ChoseCharacter" instead of the hub when the level is
/// played with a hero kind that is not owned (a trial: bow, gun or magic with its
/// "IsBuySuccess…" key not 1, or a kind outside 1 to 5).
class pauseMenuControll : public ql::Behaviour {
public:
    /// The profile, loaded when the overlay starts.
    PlayerDb Player;

    void Start() override;
    void Continue_OnClick();
    void Restart_OnClick();
    void OtherLevel_OnClick();
    void Setting_OnClick();
    void Main_Onclick();

    bool WantsFrameHooks() const override { return false; }
    const ql::OperationTable* Operations() const override;

    /// Where the main menu leads for a hero kind: "MainMenu" when the kind is owned, else
    /// "ChoseCharacter".
    static std::string MainMenuFor(int heroKind);

private:
    /// Hands over to the confirmation box with `indexNotify`, to open `next` on Yes.
    void Ask(int indexNotify, const std::string& next);
};
