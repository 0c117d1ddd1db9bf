/*
 * Lets the player step an amount up and down and swaps that much IAP for energy. Update redraws
 * the amount and the button state from the cached figures, while a purchase works on a freshly
 * loaded profile. The cache is refreshed after a purchase or when the stored balance proves too
 * small.
 */
#include "economy/BuyEnergy.h"

#include <exception>
#include <string>

#include "data/PublicClass.h"
#include "data/holders/player.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kScene = "BuyEnergy";
}

void BuyEnergy::Awake() {
    if (!playerDb) playerDb = gameObject().GetComponent<player>();
}

void BuyEnergy::Start() {
    // A moment after opening, once the profile holder has read the profile.
    Invoke([this] {
        ReadBalances();
        // Until this runs the amount is 0, below one step, so the button stays disabled.
        inEnergy = minEnergy;
    },
           0.1f);
}

void BuyEnergy::ReadBalances() {
    if (!playerDb) return;
    maxIAP = playerDb->Player.IAP;
    hasEnergy = playerDb->Player.Energy;
}

// The step methods set no bounds of their own; this test rejects zero, negative and unaffordable
// amounts. With a step of 10 and 25 IAP, 10 and 20 pass and 30 does not.
bool BuyEnergy::CanBuy() const { return inEnergy >= minEnergy && maxIAP >= inEnergy; }

void BuyEnergy::Update() {
    if (TextView) TextView->text = std::to_string(inEnergy);
    if (Buy) Buy->interactable = CanBuy();
}

void BuyEnergy::Add_Onclick() { inEnergy += minEnergy; }
void BuyEnergy::Minus_Onclick() { inEnergy -= minEnergy; }

void BuyEnergy::Buy_OnClick() {
    if (!playerDb || !CanBuy()) return;
    try {
        playerDb->Load();  // the stored balances, not the ones read at opening
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("energy exchange: cannot load the profile: ") + e.what());
        return;
    }
    PlayerDb& p = playerDb->Player;
    // CanBuy used the cached balance, so the loaded one is tested again. If 20 was chosen but only
    // 15 IAP remain, the refreshed cache makes Update disable the button.
    if (p.IAP < inEnergy) {
        ReadBalances();
        return;
    }
    p.Energy += inEnergy;
    p.IAP -= inEnergy;
    // Both balances are in the one profile file, written in one piece: bought wholly or not at all.
    if (!playerDb->Save()) {
        // Reading the profile back discards the exchange made in memory.
        playerDb->Load();
        return;
    }
    ReadBalances();
    PublicClass::indexNotify = NoticeBought;
    PublicClass::ScenePrev = kScene;
    engine().LoadScene("notifyBox", ql::LoadSceneMode::Additive);
    engine().UnloadScene(kScene);
}

void BuyEnergy::Close_OnClick() { engine().UnloadScene(kScene); }

const ql::OperationTable* BuyEnergy::Operations() const {
    static const auto table = ql::OperationTable::Of<BuyEnergy>({{"Add_Onclick", &BuyEnergy::Add_Onclick},
                                                                 {"Minus_Onclick", &BuyEnergy::Minus_Onclick},
                                                                 {"Buy_OnClick", &BuyEnergy::Buy_OnClick},
                                                                 {"Close_OnClick", &BuyEnergy::Close_OnClick}});
    return &table;
}
