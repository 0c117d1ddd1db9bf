/*
 * Sells stat levels for coins and keeps each row's labels in step with the records. Start loads
 * four holders, and loaded_ gates the lookups Track, Weapon and Hero, which return pointers into
 * the holders' lists or null when nothing matches the kind in play. ShowInfoUpgrade reads through
 * those pointers. PressUpgrade changes the records through them, commits them as one purchase and
 * redraws the row.
 */
#include "menus/UpgradeMainMenu.h"

#include <string>

#include "data/PublicClass.h"
#include "data/PurchaseJournal.h"
#include "data/holders/item.h"
#include "data/holders/mc.h"
#include "data/holders/player.h"
#include "data/holders/upgradePlayer.h"
#include "menus/FloatText.h"
#include "menus/HolderLoad.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace {
constexpr int kAlertNoGold = 10;

void Set(ql::Text* t, const std::string& text) {
    if (t) t->text = text;
}
}  // namespace

void UpgradeMainMenu::Awake() {
    if (!MCs) MCs = gameObject().GetComponent<mc>();
    if (!Player) Player = gameObject().GetComponent<player>();
    if (!upPlayer) upPlayer = gameObject().GetComponent<upgradePlayer>();
    if (!items) items = gameObject().GetComponent<item>();
}

void UpgradeMainMenu::Start() {
    const bool heroes = LoadHolder(MCs, "upgrade hall", "MCDbs");
    const bool profile = LoadHolder(Player, "upgrade hall", "PlayerDb");
    const bool tracks = LoadHolder(upPlayer, "upgrade hall", "UpgradePlayers");
    const bool itemList = LoadHolder(items, "upgrade hall", "ItemDbs");
    // Each load runs into its own bool first, because a chain of && would skip the later holders
    // after one failure. A single failed load leaves loaded_ false; the rows then keep their scene
    // text and presses do nothing.
    loaded_ = heroes && profile && tracks && itemList;
    for (int row = 1; row <= 4; ++row) ShowInfoUpgrade(row);
}

// Kind 2, row 3 gives (2 - 1) * 4 + 3 = 7, stored at index 6. Kind 0, row 1 gives -3 and returns
// null, as does a track past the end of the list.
UpgradePlayerDb* UpgradeMainMenu::Track(int row) const {
    if (!loaded_) return nullptr;
    const int id = (Player->Player.MC - 1) * 4 + row;
    auto& list = upPlayer->upgrade.UpgradeList;
    if (id < 1 || id > static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(id - 1)];
}

ItemDb* UpgradeMainMenu::Weapon() const {
    if (!loaded_) return nullptr;
    // Bound by reference, so the returned pointer reaches the stored item and not a copy; the
    // first match wins.
    for (ItemDb& i : items->Player.ItemDbList)
        if (i.TypeItem == 0 && i.IdMC == Player->Player.MC) return &i;
    return nullptr;
}

MCDb* UpgradeMainMenu::Hero() const {
    if (!loaded_) return nullptr;
    const int k = Player->Player.MC;
    auto& list = MCs->Player.MC;
    if (k < 1 || k > static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(k - 1)];
}

// The level passed in is the current one, so level 0 picks GoldUpgradeLevel1 and level 8 picks
// GoldUpgradeLevel9. The range check keeps the index inside the nine entries, and both callers
// pass the track's level on without checking it themselves.
int UpgradeMainMenu::GetGoldUpgradeByLevel(int level, int IdUpgrade) const {
    if (!loaded_ || level < 0 || level > 8) return 0;
    const auto& list = upPlayer->upgrade.UpgradeList;
    if (IdUpgrade < 1 || IdUpgrade > static_cast<int>(list.size())) return 0;
    const UpgradePlayerDb& t = list[static_cast<size_t>(IdUpgrade - 1)];
    const int prices[9] = {t.GoldUpgradeLevel1, t.GoldUpgradeLevel2, t.GoldUpgradeLevel3, t.GoldUpgradeLevel4, t.GoldUpgradeLevel5,
                           t.GoldUpgradeLevel6, t.GoldUpgradeLevel7, t.GoldUpgradeLevel8, t.GoldUpgradeLevel9};
    return prices[level];
}

int UpgradeMainMenu::GetUpgradeMoreByLevel(int level, int IdUpgrade) const {
    if (!loaded_ || level < 0 || level > 8) return 0;
    const auto& list = upPlayer->upgrade.UpgradeList;
    if (IdUpgrade < 1 || IdUpgrade > static_cast<int>(list.size())) return 0;
    const UpgradePlayerDb& t = list[static_cast<size_t>(IdUpgrade - 1)];
    const int more[9] = {t.UpgradeMoreLevel1, t.UpgradeMoreLevel2, t.UpgradeMoreLevel3, t.UpgradeMoreLevel4, t.UpgradeMoreLevel5,
                         t.UpgradeMoreLevel6, t.UpgradeMoreLevel7, t.UpgradeMoreLevel8, t.UpgradeMoreLevel9};
    return more[level];
}

void UpgradeMainMenu::ShowInfoUpgrade(int row) {
    if (row < 1 || row > 4) return;
    UpgradePlayerDb* track = Track(row);
    MCDb* hero = Hero();
    if (!track || !hero) return;
    const int id = (Player->Player.MC - 1) * 4 + row;
    const ItemDb* weapon = Weapon();
    const int price = GetGoldUpgradeByLevel(track->UpLevel, id);
    std::string current;
    switch (row) {
        // A kind without a weapon item still gets its row drawn, with +0 as the current value.
        case 1: current = std::to_string(weapon ? weapon->DameAtk : 0); break;
        case 2: current = std::to_string(hero->AMDefault); break;
        case 3: current = FloatText(hero->HpDefault); break;
        default: current = FloatText(hero->DodgeDefault); break;
    }
    const size_t i = static_cast<size_t>(row - 1);
    Set(TextLevel[i], "Lv " + std::to_string(track->UpLevel));
    Set(TextCurrent[i], std::string(1, '+').append(current));
    Set(TextNext[i], std::string(1, '+').append(std::to_string(GetUpgradeMoreByLevel(track->UpLevel, id))));
    Set(TextCost[i], std::to_string(price));
    // Comes after the price is written so that it can replace it. At level 9 the price is 0, so
    // any balance from 0 up passes the coin test.
    if (Player->Player.Coin >= price && track->UpLevel >= track->UpMax) Set(TextCost[i], "Max Level");
}

void UpgradeMainMenu::PressUpgrade(int row) {
    if (row < 1 || row > 4) return;
    UpgradePlayerDb* track = Track(row);
    MCDb* hero = Hero();
    if (!track || !hero) return;
    const int id = (Player->Player.MC - 1) * 4 + row;
    const int price = GetGoldUpgradeByLevel(track->UpLevel, id);
    PlayerDb& profile = Player->Player;
    if (profile.Coin >= price && track->UpLevel < track->UpMax) {
        ItemDb* weapon = Weapon();
        // Must come before the payment, so that a missing weapon leaves coins and level untouched.
        if (row == 1 && !weapon) return;
        // Read before the level goes up, since the old level selects the increment just as it
        // selected the price.
        const int more = GetUpgradeMoreByLevel(track->UpLevel, id);
        profile.Coin -= price;
        switch (row) {
            case 1: weapon->DameAtk += more; break;
            case 2: hero->AMDefault += more; break;
            case 3: hero->HpDefault += static_cast<float>(more); break;
            default: hero->DodgeDefault += static_cast<float>(more); break;
        }
        ++track->UpLevel;
        // One purchase changes the coins, the track level and either the weapon or the hero, so
        // the four records are staged together, after the changes, for a single Commit.
        PurchaseJournal purchase;
        purchase.Stage(profile);
        purchase.Stage(upPlayer->upgrade);
        purchase.Stage(items->Player);
        purchase.Stage(MCs->Player);
        purchase.Commit();
        ShowInfoUpgrade(row);
    } else if (profile.Coin < price) {
        PublicClass::indexAlertShop = kAlertNoGold;
        engine().LoadScene("NotifyBoxBuySuccess", ql::LoadSceneMode::Additive);
    } else {
        Set(TextCost[static_cast<size_t>(row - 1)], "Max Level");
    }
}

const ql::OperationTable* UpgradeMainMenu::Operations() const {
    using C = UpgradeMainMenu;
    static const auto table = ql::OperationTable::Of<C>({
        {"ShowInfoUpgrade", &C::ShowInfoUpgrade},
        {"PressUpgrade", &C::PressUpgrade},
    });
    return &table;
}
