#pragma once

namespace ql {
class Engine;
}

/// The shop screens: the energy exchange "BuyEnergy".
void RegisterEconomyScenes();

/// "BuyEnergy": a card with the chosen amount ("TextView") between "Minus_Onclick" and
/// "Add_Onclick", the buy button "Buy_OnClick" and the round "Close_OnClick" (BuyEnergy).
void BuildBuyEnergyScene(ql::Engine& engine);
