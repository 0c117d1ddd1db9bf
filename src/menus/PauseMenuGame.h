#pragma once
#include "platform/core/Behaviour.h"

/// Buttons of the battle screen and the alert box's OK.
///
/// Pause_OnClick opens the pause overlay "PauseMenu" (the battle's pause button, which the Esc
/// key and the gamepad's Start press through the virtual button "Pause"). It opens nothing while
/// the pause overlay, a notice box or the settings overlay it leads to is open, or once the
/// result screen is up, so a second press never stacks a second copy.
///
/// PressOkBuySuccess leads on from the alert box "NotifyBoxBuySuccess" by
/// PublicClass::indexAlertShop:
///   1, 2, 11, 12, 13 and any other code above 0: close the box; 0 or below: nothing;
///   3: load the hero choice "ChoseCharacter";
///   4: no character slot chosen ("IndexChooseHero" -1), load the hub "MainMenu";
///   5: no slot chosen, the shop's third page ("indexPanel" 3), open "shopMenu" over the open
///      scenes, close the box;
///   10: open "UpgradeMenu" over the open scenes and close the box. The alert is raised inside
///      "UpgradeMenu" itself, so when that screen is still open only the box closes: a second
///      copy would hold its own records and the last save would win.
class PauseMenuGame : public ql::Behaviour {
public:
    void Pause_OnClick();
    /// Loads the hub "MainMenu".
    void BackToMainMenu();
    void PressOkBuySuccess();

    bool WantsFrameHooks() const override { return false; }
    const ql::OperationTable* Operations() const override;

    /// The overlays during which the pause button opens nothing.
    static bool PauseBlocked(const ql::Engine& engine);

private:
    void CloseAlert();
};
