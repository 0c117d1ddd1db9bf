#pragma once

namespace ql {
class Engine;
}

/// The shop screens: the shop "shopMenu", the gold exchange "BuyCoin" and the energy exchange
/// "BuyEnergy".
void RegisterEconomyScenes();

/// "BuyEnergy": a card with the chosen amount ("TextView") between "Minus_Onclick" and
/// "Add_Onclick", the buy button "Buy_OnClick" and the round "Close_OnClick" (BuyEnergy).
void BuildBuyEnergyScene(ql::Engine& engine);

/// "shopMenu": tabs "actionPressPanelByIndex1".."3", the gem packs "GemPackPanel" underneath and
/// the gold packs "GoldPanel" and energy packs "GemPanel" over them, each with its six buttons
/// ("PressBuyGoldByIndex3", ...), the balances and the back button "actionBack_MenuShop".
void BuildShopMenuScene(ql::Engine& engine);

/// "BuyCoin": rows "ItemCoin1".."4", each with its gold, price and button "buy_OnClick<index>", and
/// the round "Close_OnClick".
void BuildBuyCoinScene(ql::Engine& engine);

/// "CustomShop": the in-level shop over the battle (shopControll), with "Top" ("textGold",
/// "textClose"), rows of the template "ShopItemRow" (itemShopControll, buy button "BuyItem") and the
/// round "CloseOnClick".
void BuildCustomShopScene(ql::Engine& engine);
/// The battle's "OpenCustomShop" button, shown until the fight starts (CustomShopButton).
void BuildCustomShopButton(ql::Engine& engine);
void RegisterCustomShop();

/// "dailyMenu" and "Daily": the eight day buttons "PressGetGiftByDay<d>" with their locked
/// overlays "Daily_Disable_Image_Day<d>", and the back button "actionBack_MenuGame" (DailyControl).
void BuildDailyScene(ql::Engine& engine);

/// "SpinWheel": the wheel "Wheel" with its pointer, the spin button "spin", "HideSpins", the
/// result panel "EffectPanel" with "Claim", and "PanelAlerts" (Spins).
void BuildSpinWheelScene(ql::Engine& engine);
