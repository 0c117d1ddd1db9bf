/*
 * Builds the shop's rows once at start from the item database, then counts down until the overlay
 * unloads itself. Start finds the database and the hero among the "Game" scene's root objects,
 * fills the list and writes the gold label; Update rewrites the countdown label. The expired timer
 * and the "CloseOnClick" operation share one exit, and its flag lets the shutdown run only once.
 * Without a database or a hero the matching part stays unfilled, but the countdown still closes
 * the shop.
 */
#include "economy/shopControll.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "data/holders/item.h"
#include "data/holders/player.h"
#include "economy/itemShopControll.h"
#include "hero/mainController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kScene = "CustomShop";
constexpr int kShopItemType = 4;
}  // namespace

void shopControll::Start() {
    if (ql::Scene* game = engine().GetScene("Game")) {
        for (ql::GameObject* root : game->RootObjects()) {
            // References already set are kept; the search fills only the empty ones and stops once
            // both are known.
            if (!Items && root->name() == "database") Items = root->GetComponent<item>();
            if (!main && root->tag().find("Player") != std::string::npos) main = root->GetComponent<mainController>();
            if (Items && main) break;
        }
    }
    // The rows below read the list straight away, so a database that has not started yet is loaded
    // here. A failed load is logged and the shop still opens.
    if (Items && !Items->started()) {
        try {
            Items->Load();
        } catch (const std::exception& e) {
            ql::Log::Error(std::string("in-level shop: cannot load the items: ") + e.what());
        }
    }
    int rows = 0;
    if (Items && Content && !ItemView.empty()) {
        for (const ItemDb& record : Items->Player.ItemDbList) {
            if (record.TypeItem != kShopItemType) continue;
            ql::GameObject* row = engine().Spawn(ItemView, {0, 0}, 0.f, Content);
            auto* control = row ? row->GetComponent<itemShopControll>() : nullptr;
            if (!control) continue;
            // `rows` counts only rows that were built, so skipped records leave no gap: with a
            // RowStep of 100 the first row sits at 0 as "1", the second at 100 as "2".
            if (auto* rect = row->GetComponent<ql::UIRect>()) rect->anchoredPosition.y = RowStep * static_cast<float>(rows);
            row->SetName(std::to_string(++rows));  // rows by their place: "Content/1"
            control->myItem = record;
            control->main = main.get();
        }
    }
    mainController* hero = main.get();
    if (hero && hero->MyPlayer) {
        try {
            hero->MyPlayer->Load();
        } catch (const std::exception& e) {
            ql::Log::Error(std::string("in-level shop: cannot load the profile: ") + e.what());
        }
        ShowTop(0, std::to_string(hero->MyPlayer->Player.Coin) + " Gold");
    }
}

void shopControll::ShowTop(int label, const std::string& text) {
    if (!Top) return;
    const auto labels = Top->GetComponentsInChildren<ql::Text>(true);
    if (label < static_cast<int>(labels.size())) labels[static_cast<size_t>(label)]->text = text;
}

void shopControll::Update() {
    if (closed_) return;
    TimeToClose -= ql::Time::unscaledDeltaTime();
    // Truncation shows whole seconds left: 9.98 reads 9, and 0.4 reads 0 while the shop is still
    // open.
    ShowTop(1, "Close in: " + std::to_string(static_cast<int>(std::trunc(std::max(TimeToClose, 0.f)))));
    if (TimeToClose <= 0.f) CloseOnClick();
}

void shopControll::CloseOnClick() {
    if (closed_) return;
    closed_ = true;
    ql::Time::SetTimeScale(1.f);
    engine().UnloadScene(kScene);
}

const ql::OperationTable* shopControll::Operations() const {
    static const auto table = ql::OperationTable::Of<shopControll>({{"CloseOnClick", &shopControll::CloseOnClick}});
    return &table;
}
