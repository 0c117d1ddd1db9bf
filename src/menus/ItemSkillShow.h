#pragma once
#include "platform/core/Behaviour.h"

class player;
class skill;
namespace ql {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace ql

/// The skill list's detail panel (tagged "ItemSkillShow"): the chosen skill's icon, name, level,
/// price ("<CoinUp> Coin to up level <UpLevel + 1>"), what it does at its current values, and the
/// upgrade button: "Upgrade" when the gold covers the price, "Not enough coin" (unusable) when
/// not, "In Max Level Upgrade" at the top level. The holders come from `MainEvent`.
class ItemSkillShow : public ql::Behaviour {
public:
    int IdSkill = 0;
    /// The object named "Event", carrying the screen's `skill` and `player` holders and its list.
    ql::GameObject* MainEvent = nullptr;
    player* Player = nullptr;
    skill* Items = nullptr;
    ql::Image* ImageSkill = nullptr;
    ql::Text* NameSkill = nullptr;
    ql::Text* Process = nullptr;
    ql::Text* CoinUpdate = nullptr;
    ql::Text* Description = nullptr;
    ql::Button* UpdateButton = nullptr;

    bool WantsFrameHooks() const override { return false; }

    void Load();
    /// Pays the price and raises the skill one level; saves the skills, then the profile.
    void Update_Onclick();

    const ql::OperationTable* Operations() const override;
};
