/*
 * Runs the shop's tabs and purchases on the profile held by the player component. A press turns a
 * pack number into an amount and a price, then the purchase reloads the profile, changes it in
 * memory and saves it once. Only after a good save are the next opening's tab and the success
 * notice set. A failed load ends the purchase before anything changes, and a failed save reloads
 * the stored values.
 */
#include "economy/MenuShopGame.h"

#include <climits>
#include <exception>
#include <string>

#include "data/PrefKeys.h"
#include "data/PublicClass.h"
#include "data/holders/player.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneRegistry.h"
#include "platform/files/PreferenceStore.h"

using ql::PreferenceStore;

namespace {
constexpr int kAlertBought = 1;
constexpr int kAlertNoGems = 2;

// Stops at the largest int instead of overflowing: with a gain of 500, a balance above 2147483147
// becomes 2147483647. The comparison subtracts so that the test itself cannot overflow.
int Plus(int balance, int gain) { return gain > 0 && balance > INT_MAX - gain ? INT_MAX : balance + gain; }
}  // namespace

void MenuShopGame::Awake() {
    if (!MyPlayer) MyPlayer = gameObject().GetComponent<player>();
}

void MenuShopGame::Start() {
    InstanceShopMenu = this;
    Reload();
    actionPressPanelByIndex(PreferenceStore::GetInt(PrefKeys::indexPanel, 1));
}

void MenuShopGame::OnDestroy() {
    // Another shop may have registered itself before this one goes; its pointer must then stay.
    if (InstanceShopMenu == this) InstanceShopMenu = nullptr;
}

// False means there is no fresh profile to work on, and the purchases stop on it.
bool MenuShopGame::Reload() {
    if (!MyPlayer) return false;
    try {
        MyPlayer->Load();
        return true;
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("shop: cannot load the profile: ") + e.what());
        return false;
    }
}

void MenuShopGame::actionPressPanelByIndex(int index) {
    auto show = [](ql::GameObject* panel, bool shown) {
        if (panel) panel->SetActive(shown);
    };
    switch (index) {
        case 1: show(GoldPanel, true), show(GemPanel, false); break;
        case 2: show(GoldPanel, false), show(GemPanel, true); break;
        case 3: show(GoldPanel, false), show(GemPanel, false); break;
        // An unknown tab number leaves both panels as they are.
        default: break;
    }
}

void MenuShopGame::PressBuyGoldByIndex(int index) {
    // Packs are numbered from 1: index 1 gives 500 for 25 gems and index 6 gives 25000 for 1400.
    // Other numbers do nothing, which keeps the array access in range.
    if (index >= 1 && index <= PackCount) GetCoin(GoldPacks[index - 1].amount, GoldPacks[index - 1].price);
}
void MenuShopGame::PressBuyPowerByIndex(int index) {
    if (index >= 1 && index <= PackCount) GetPower(PowerPacks[index - 1].amount, PowerPacks[index - 1].price);
}
void MenuShopGame::PressBuyGemByIndex(int index) {
    if (index >= 1 && index <= PackCount) GetGem(GemPacks[index - 1]);
}

void MenuShopGame::Alert(int code) {
    PublicClass::indexAlertShop = code;
    engine().LoadScene("NotifyBoxBuySuccess", ql::LoadSceneMode::Additive);
}

// Each purchase reads the stored profile first (another screen may have changed it) and writes
// it once, price and goods together.
void MenuShopGame::GetCoin(int coin, int price) { BuyWithGems(&PlayerDb::Coin, coin, price, 1); }

void MenuShopGame::GetPower(int power, int price) { BuyWithGems(&PlayerDb::Power, power, price, 3); }

// The pointer to member chooses the field to credit, so coins and power share the same steps and
// differ only in their arguments.
void MenuShopGame::BuyWithGems(int PlayerDb::*balance, int amount, int price, int panelAfter) {
    if (!Reload()) return;
    PlayerDb& p = MyPlayer->Player;
    // A balance equal to the price is enough and leaves 0 gems. With less, the profile is
    // untouched and only the next tab and the notice change.
    if (p.Gem < price) {
        PreferenceStore::SetInt(PrefKeys::indexPanel, 2);
        Alert(kAlertNoGems);
        return;
    }
    p.Gem -= price;
    p.*balance = Plus(p.*balance, amount);
    // Brings the stored balances back, so that a purchase that was not saved does not linger in
    // memory; no notice is shown and the next tab stays as it was.
    if (!MyPlayer->Save()) return void(Reload());
    PreferenceStore::SetInt(PrefKeys::indexPanel, panelAfter);
    Alert(kAlertBought);
}

void MenuShopGame::GetGem(int gem) {
    if (!Reload()) return;
    // No gems or coins are taken for these packs; the gain alone is added, with the same upper
    // limit.
    MyPlayer->Player.Gem = Plus(MyPlayer->Player.Gem, gem);
    if (!MyPlayer->Save()) return void(Reload());
    PreferenceStore::SetInt(PrefKeys::indexPanel, 2);
    Alert(kAlertBought);
}

void MenuShopGame::actionBack_MenuShop() {
    const bool fromHeroChoice = PreferenceStore::GetInt(PrefKeys::IsBuyNotGem, 0) != 0;
    const char* scene = fromHeroChoice ? "ChoseCharacter" : "MainMenu";
    // The hero choice may not be registered as a scene, and the hub then takes its place.
    if (!ql::SceneRegistry::HasScene(scene)) {
        ql::Log::Warning(std::string("shop: no screen \"") + scene + "\" to go back to; back to the hub");
        scene = "MainMenu";
    }
    engine().LoadScene(scene, ql::LoadSceneMode::Single);
}

const ql::OperationTable* MenuShopGame::Operations() const {
    using M = MenuShopGame;
    static const auto table = ql::OperationTable::Of<M>({{"actionPressPanelByIndex", &M::actionPressPanelByIndex},
                                                          {"PressBuyGoldByIndex", &M::PressBuyGoldByIndex},
                                                          {"PressBuyPowerByIndex", &M::PressBuyPowerByIndex},
                                                          {"PressBuyGemByIndex", &M::PressBuyGemByIndex},
                                                          {"actionBack_MenuShop", &M::actionBack_MenuShop}});
    return &table;
}
