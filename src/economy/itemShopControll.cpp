/*
 * Drives one item of the in-level shop. Start fills the texts from myItem, looks up the hero and
 * connects the buy button; after that LateUpdate refreshes the gold read-out and the button every
 * frame. A purchase is handed to the mainItemControll on the hero's object, and this class only
 * reacts to whether it succeeded.
 */
#include "economy/itemShopControll.h"

#include "campaign/mainItemControll.h"
#include "data/holders/player.h"
#include "hero/mainController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
// Looks only at the root objects of the scene "Game", and returns the first whose tag contains
// "Player" and that has a mainController. It gives nullptr when the scene is not loaded.
mainController* HeroIn(ql::Engine& engine) {
    ql::Scene* game = engine.GetScene("Game");
    if (!game) return nullptr;
    for (ql::GameObject* root : game->RootObjects())
        if (root->tag().find("Player") != std::string::npos)
            if (auto* hero = root->GetComponent<mainController>()) return hero;
    return nullptr;
}
}  // namespace

void itemShopControll::Start() {
    if (ContentItem) {
        for (ql::Text* t : ContentItem->GetComponentsInChildren<ql::Text>(true)) {
            const std::string& name = t->gameObject().name();
            // The object's name decides which text it gets: "Name" is tested first, then the
            // fragment "tion", as found in "Description". Renaming these objects in the layout
            // would leave their texts unfilled.
            if (name.find("Name") != std::string::npos) t->text = myItem.NameItem.str();
            else if (name.find("tion") != std::string::npos) t->text = myItem.Description.str();
        }
    }
    if (!main) main = HeroIn(engine());
    if (RightItem) {
        if (auto* price = RightItem->GetComponentInChildren<ql::Text>(true)) price->text = std::to_string(myItem.UpCoin);
        if (ql::Button* b = BuyButton()) b->AddListener([this] { BuyItem(); });
    }
    shown_ = true;
    Refresh();
}

ql::Button* itemShopControll::BuyButton() const { return RightItem ? RightItem->GetComponentInChildren<ql::Button>(true) : nullptr; }

void itemShopControll::LateUpdate() {
    if (shown_) Refresh();
}

void itemShopControll::Refresh() {
    mainController* hero = main.get();
    // Without a hero or profile the balance counts as 0, which disables anything with a price
    // above 0.
    const int coin = hero && hero->MyPlayer ? hero->MyPlayer->Player.Coin : 0;
    if (ql::GameObject* gold = engine().Find("textGold"))
        if (auto* t = gold->GetComponentInChildren<ql::Text>(true)) t->text = std::to_string(coin) + " Gold";
    ql::Button* b = BuyButton();
    // The button is only ever switched off here. Switching it on again whenever the gold suffices
    // would reopen an item that BuyItem has just sold.
    if (b && b->interactable && coin < myItem.UpCoin) b->SetInteractable(false);
}

void itemShopControll::BuyItem() {
    ql::Button* b = BuyButton();
    // BuyItem can also be called through the operation table, so the state of the button is
    // checked here and not left to the click.
    if (!b || !b->interactable) return;
    mainController* hero = main.get();
    auto* items = hero ? hero->gameObject().GetComponent<mainItemControll>() : nullptr;
    if (!items) {
        ql::Log::Warning("in-level shop: no hero to give \"" + myItem.NameItem.str() + "\" to");
        return;
    }
    // The hero's item component pays the price and saves the profile in one write.
    if (!items->GetItem(myItem)) return;
    // Reached only after a successful purchase; a refused one leaves the button usable.
    b->SetInteractable(false);
}

const ql::OperationTable* itemShopControll::Operations() const {
    static const auto table = ql::OperationTable::Of<itemShopControll>({{"BuyItem", &itemShopControll::BuyItem}});
    return &table;
}
