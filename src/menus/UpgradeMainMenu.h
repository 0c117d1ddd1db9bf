#pragma once
#include <array>

#include "platform/core/Behaviour.h"

class item;
class mc;
class player;
class upgradePlayer;
class ItemDb;
class MCDb;
class UpgradePlayerDb;
namespace ql {
class Text;
}

/// The upgrade hall, scene "UpgradeMenu": gold buys levels of four stats of the kind in play.
/// Row 1 attack (the kind's weapon item's DameAtk), 2 defence (AMDefault), 3 health (HpDefault),
/// 4 evasion (DodgeDefault). Row r of kind k is track (k - 1) * 4 + r, nine priced levels; levels
/// past the ninth cost nothing and add nothing. Every kind's characters share its upgrades.
class UpgradeMainMenu : public ql::Behaviour {
public:
    // Scene values: the holders and four labels per row (level, current value, next
    // increment, price), index 0 for row 1.
    mc* MCs = nullptr;
    player* Player = nullptr;
    upgradePlayer* upPlayer = nullptr;
    item* items = nullptr;
    std::array<ql::Text*, 4> TextLevel{};
    std::array<ql::Text*, 4> TextCurrent{};
    std::array<ql::Text*, 4> TextNext{};
    std::array<ql::Text*, 4> TextCost{};

    void Awake() override;
    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    void ShowInfoUpgrade(int row);
    void PressUpgrade(int row);
    /// The price of the level after `level` (0 to 8) on track `IdUpgrade`; 0 for other levels.
    int GetGoldUpgradeByLevel(int level, int IdUpgrade) const;
    /// The increment of the level after `level` (0 to 8); 0 for other levels.
    int GetUpgradeMoreByLevel(int level, int IdUpgrade) const;

    const ql::OperationTable* Operations() const override;

private:
    UpgradePlayerDb* Track(int row) const;
    ItemDb* Weapon() const;
    MCDb* Hero() const;
    bool loaded_ = false;
};
