#pragma once
#include "platform/core/Behaviour.h"

class ItemTempleLoad;
class MCDb;
class item;
class player;
namespace ql {
class Button;
class Image;
class Text;
}  // namespace ql

/// One hero kind in the temple: its name, portrait ("Player/Default/<IdMC>") and one button.
/// A locked kind shows its price, gold ("<CoinUnlock> Coin") when it has one, else the premium
/// balance ("<IAPUnlock> IAP"); buying takes both prices, so the button is usable only when every
/// balance covers its price. An unlocked kind reads "Equipped" (unusable) when in play, else
/// "Equip". Tapping the row opens the detail overlay.
class ItemTempleControll : public ql::Behaviour {
public:
    /// The list (its hero records) and this row's place in them.
    ItemTempleLoad* List = nullptr;
    int index = 0;
    item* Item = nullptr;
    player* Player = nullptr;
    ql::Text* TextName = nullptr;
    ql::Image* Viewer = nullptr;
    ql::Button* BuyButton = nullptr;
    /// The row's own button.
    ql::Button* RowButton = nullptr;

    void Start() override { Load(); }
    bool WantsFrameHooks() const override { return false; }

    void Load();
    void BuyMC_OnClick();
    void EquipMC_OnClick(int index);
    void Item_OnClick();

    /// Whether a locked kind can be bought with these balances: each price it takes is covered.
    static bool CanBuy(const MCDb& kind, int coin, int iap);

    const ql::OperationTable* Operations() const override;

private:
    MCDb* Record() const;
};
