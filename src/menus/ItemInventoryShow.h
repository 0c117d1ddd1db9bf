#pragma once
#include "menus/ChiSo.h"
#include "platform/core/Behaviour.h"

class item;
class player;
namespace ql {
class Button;
class Image;
class Text;
}  // namespace ql

/// The inventory's detail panel (tagged "ItemInventoryShow"): the chosen item's name, level,
/// icon, three stat lines by its type and the upgrade button, labelled with the price
/// ("<UpCoin> Coin", usable only when the gold covers it) or "In Max Level Upgrade".
class ItemInventoryShow : public ql::Behaviour {
public:
    int IdItem = 0;
    ql::Text* NameItem = nullptr;
    ql::Text* LevelItem = nullptr;
    ql::Image* ImageView = nullptr;
    ql::Button* ButtonUpgrade = nullptr;
    ChiSo chiSo1, chiSo2, chiSo3;
    item* Items = nullptr;
    player* Player = nullptr;

    bool WantsFrameHooks() const override { return false; }

    void Load();
    /// Pays the price and raises the item one level; saves the profile, then the items.
    void ButtonUpgrade_OnClick();

    const ql::OperationTable* Operations() const override;
};
