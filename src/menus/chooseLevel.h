#pragma once
#include "platform/core/Behaviour.h"

class player;
class saveMap;
namespace ql {
class Button;
class GameObject;
}  // namespace ql

/// One level button of the level list (template tagged "buttonChoose", named after its level).
/// When it starts it shows the level's stars from SaveMaps ("StarPanel/Star01" … "Star03"; a
/// count other than 1 to 3 leaves them as the template has them), loads the profile through the
/// `player` holder of a parent and wires its click to ChooseLevel.
///
/// Choosing the level asks for the top banner, tops the power up (whole minutes since
/// "DatePower" plus the minute under way, while below 100; a clock set back gives nothing) and
/// moves the stamp to now. With 10 power or more it then pays the level's energy and 10 power
/// and opens the level through "Loading"; with less it keeps the top-up, shows `PanelBuyPower`
/// and takes nothing: the player pays only for a level that starts.
class chooseLevel : public ql::Behaviour {
public:
    /// The level number (from 1) and its energy price (EnergyPay); set by the list.
    int Level = 0;
    int Energy = 0;
    ql::Button* button = nullptr;
    /// Found on a parent when it starts.
    player* McPlayer = nullptr;
    saveMap* yourMap = nullptr;
    /// The not-enough-power panel (the object named "PanelBuyPower" when not set).
    ql::GameObject* PanelBuyPower = nullptr;

    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    void ChooseLevel();
    /// The buy-power panel's close button.
    void PressHome();
    /// The buy-power panel's shop button: the shop on its power page.
    void PressBuy();

    /// Stars shown after the start (for tests and the map's drawing).
    int stars() const { return stars_; }
    bool profileLoaded() const { return profileLoaded_; }

    const ql::OperationTable* Operations() const override;

private:
    void ShowStars();
    void WirePanel();

    int stars_ = 0;
    bool profileLoaded_ = false;
};
