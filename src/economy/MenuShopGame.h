#pragma once
#include "data/PlayerDb.h"
#include "platform/core/Behaviour.h"

class player;
namespace ql {
class GameObject;
}

/// The shop, overlay "shopMenu": gold packs and energy (Power) packs bought with gems, and gem
/// packs given for nothing. The preference "indexPanel" picks the tab shown when it opens: 1 the
/// gold packs (`GoldPanel`), 2 the energy packs (`GemPanel`), 3 neither, which leaves the gem packs
/// underneath. A purchase writes the profile once (the price and the goods together) and then shows
/// its result in "NotifyBoxBuySuccess"; it sets the tab of the next opening, not the one on screen.
class MenuShopGame : public ql::Behaviour {
public:
    struct Pack {
        int amount;
        int price;
    };
    static constexpr int PackCount = 6;
    static constexpr Pack GoldPacks[PackCount] = {{500, 25}, {1200, 45}, {3500, 120}, {6000, 320}, {9000, 520}, {25000, 1400}};
    static constexpr Pack PowerPacks[PackCount] = {{20, 20}, {120, 100}, {700, 500}, {1500, 1000}, {6000, 3000}, {20000, 5000}};
    static constexpr int GemPacks[PackCount] = {25, 119, 324, 667, 1056, 2099};

    /// The open shop; null when none.
    inline static MenuShopGame* InstanceShopMenu = nullptr;

    ql::GameObject* GoldPanel = nullptr;
    ql::GameObject* GemPanel = nullptr;
    player* MyPlayer = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsFrameHooks() const override { return false; }

    void actionPressPanelByIndex(int index);
    void PressBuyGoldByIndex(int index);
    void PressBuyPowerByIndex(int index);
    void PressBuyGemByIndex(int index);
    void GetCoin(int coin, int price);
    void GetPower(int power, int price);
    void GetGem(int gem);
    void actionBack_MenuShop();

    const ql::OperationTable* Operations() const override;

private:
    bool Reload();
    /// One gem purchase: `amount` onto `balance` for `price` gems, the profile saved once, then
    /// the tab `panelAfter` and the alert.
    void BuyWithGems(int PlayerDb::*balance, int amount, int price, int panelAfter);
    void Alert(int code);
};
