/*
 * Spends a hero's gold on upgrades one level at a time, through the upgrade hall's own press, so
 * the hall's rules decide what a purchase does. ApplyStored builds a temporary hall on an object
 * with its data holders, runs its start-up by hand, lets Apply spend and then destroys the object.
 */
#include "app/UpgradePolicy.h"

#include <array>

#include "data/holders/item.h"
#include "data/holders/mc.h"
#include "data/holders/player.h"
#include "data/holders/upgradePlayer.h"
#include "menus/UpgradeMainMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

bool UpgradePolicy::Known(std::string_view name) { return name == "attack-health"; }

UpgradePolicy::Spent UpgradePolicy::Apply(std::string_view name, UpgradeMainMenu& hall, int heroKind) {
    Spent spent;
    if (!Known(name) || !hall.Player || !hall.upPlayer) return spent;
    PlayerDb& profile = hall.Player->Player;
    profile.MC = heroKind;
    auto& tracks = hall.upPlayer->upgrade.UpgradeList;
    constexpr std::array<int, 2> kRows = {1, 3};
    for (;;) {
        int best = 0, bestPrice = 0;
        for (int row : kRows) {
            // Each hero kind has four tracks in a row with ids from 1: kind 2 uses ids 5 and 7, at
            // indexes 4 and 6.
            const int id = (heroKind - 1) * 4 + row;
            if (id < 1 || id > static_cast<int>(tracks.size())) continue;
            const UpgradePlayerDb& t = tracks[static_cast<size_t>(id - 1)];
            const int price = hall.GetGoldUpgradeByLevel(t.UpLevel, id);
            if (t.UpLevel >= t.UpMax || profile.Coin < price) continue;
            // The strict comparison keeps the earlier row on equal prices, so attack wins a tie;
            // best stays 0 when neither row can be bought.
            if (best == 0 || price < bestPrice) {
                best = row;
                bestPrice = price;
            }
        }
        if (best == 0) return spent;
        const int coinBefore = profile.Coin;
        const int levelBefore = tracks[static_cast<size_t>((heroKind - 1) * 4 + best - 1)].UpLevel;
        hall.PressUpgrade(best);
        // A press that leaves the level unchanged must end the loop, or the same row would be
        // chosen again without end.
        if (tracks[static_cast<size_t>((heroKind - 1) * 4 + best - 1)].UpLevel == levelBefore) return spent;  // refused
        spent.gold += coinBefore - profile.Coin;
        ++spent.levels;
    }
}

UpgradePolicy::Spent UpgradePolicy::ApplyStored(ql::Engine& engine, std::string_view name, int heroKind) {
    ql::GameObject& go = engine.CreateObject("UpgradePolicy");
    go.AddComponent<mc>();
    go.AddComponent<player>();
    go.AddComponent<upgradePlayer>();
    go.AddComponent<item>();
    auto& hall = go.AddComponent<UpgradeMainMenu>();
    hall.Awake();
    hall.Start();  // loads the records; the object goes before the engine would start it
    const Spent spent = Apply(name, hall, heroKind);
    engine.Destroy(go);
    return spent;
}
