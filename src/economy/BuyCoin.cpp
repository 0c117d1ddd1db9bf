/*
 * Fills the pack rows from the profile's balance and carries out purchases. Start loads the
 * profile, hooks up the row buttons and draws them; a press reloads the profile, checks the price
 * again, changes both balances in memory and saves them. Success hands over to the notice box,
 * while a failed save goes back to the stored profile.
 */
#include "economy/BuyCoin.h"

#include <climits>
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
constexpr const char* kScene = "BuyCoin";
}

void BuyCoin::Awake() {
    if (!Player) Player = gameObject().GetComponent<player>();
}

// Returns false without a holder or when loading throws, so a purchase stops before touching any
// balance.
bool BuyCoin::Reload() {
    if (!Player) return false;
    try {
        Player->Load();
        return true;
    } catch (const std::exception& e) {
        ql::Log::Error(std::string("gold exchange: cannot load the profile: ") + e.what());
        return false;
    }
}

void BuyCoin::Start() {
    Reload();
    for (ItemCoin& row : itemsCoin) {
        ql::GameObject* item = row.Item.get();
        if (!item) continue;
        if (auto* button = item->GetComponentInChildren<ql::Button>(true)) {
            // The listener captures a copy of the index, so it does not depend on the loop's row
            // reference.
            const int index = row.index;
            button->AddListener([this, index] { buy_OnClick(index); });
        }
    }
    Refresh();
}

void BuyCoin::Refresh() {
    const int iap = Player ? Player->Player.IAP : 0;
    for (ItemCoin& row : itemsCoin) {
        ql::GameObject* item = row.Item.get();
        if (!item) continue;
        const auto labels = item->GetComponentsInChildren<ql::Text>(true);
        if (labels.size() > 0) labels[0]->text = std::to_string(row.Coin) + " Coin";
        if (labels.size() > 1) labels[1]->text = std::to_string(row.IAP) + " IAP";
        if (auto* button = item->GetComponentInChildren<ql::Button>(true)) button->SetInteractable(iap >= row.IAP);
    }
}

void BuyCoin::buy_OnClick(int index) {
    const ItemCoin* row = nullptr;
    // If two rows share an index, the last one is used.
    for (const ItemCoin& r : itemsCoin)
        if (r.index == index) row = &r;
    if (!row || !Reload()) return;
    PlayerDb& p = Player->Player;
    if (p.IAP < row->IAP) {  // spent elsewhere since the rows were drawn
        Refresh();
        return;
    }
    p.IAP -= row->IAP;
    // The sum stops at INT_MAX, and the test subtracts so that it cannot overflow itself. With a
    // 32-bit int, 2147483600 plus a pack of 100 gives 2147483647.
    p.Coin = row->Coin > 0 && p.Coin > INT_MAX - row->Coin ? INT_MAX : p.Coin + row->Coin;
    if (!Player->Save()) {
        // Loading again drops the exchange that exists only in memory.
        Reload();
        Refresh();
        return;
    }
    Refresh();
    PublicClass::indexNotify = NoticeBought;
    PublicClass::ScenePrev = kScene;
    engine().LoadScene("notifyBox", ql::LoadSceneMode::Additive);
    engine().UnloadScene(kScene);
}

void BuyCoin::Close_OnClick() { engine().UnloadScene(kScene); }

const ql::OperationTable* BuyCoin::Operations() const {
    static const auto table = ql::OperationTable::Of<BuyCoin>({{"buy_OnClick", &BuyCoin::buy_OnClick}, {"Close_OnClick", &BuyCoin::Close_OnClick}});
    return &table;
}
