// The shop "shopMenu": packs bought with gems (all or nothing, one write of the profile), gem
// packs given, the tab of the next opening and the way back.
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "data/PrefKeys.h"
#include "economy/MenuShopGame.h"
#include "platform/core/SceneRegistry.h"
#include "platform/files/PreferenceStore.h"

using ql::PreferenceStore;

class ShopTest : public MenuTest {
protected:
    // The tab number is stored before the menu opens because the shop chooses its tab from it
    // while opening.
    MenuShopGame& OpenShop(int panel) {
        PreferenceStore::SetInt(PrefKeys::indexPanel, panel);
        Open("shopMenu");
        auto* shop = engine->FindObjectOfType<MenuShopGame>();
        EXPECT_NE(shop, nullptr);
        return *shop;
    }
    static void SetGems(int gems) {
        EditRecord<PlayerDb>([gems](PlayerDb& p) { p.Gem = gems; });
    }
};

TEST_F(ShopTest, PacksChargeGemsOnlyWhenTheyAreThere) {
    struct Case {
        const char* what;
        const char* button;
        int gems;
        int wantGems, wantCoin, wantPower;
        // For alert, 1 means the pack was given and 2 that the gems fell short. The tab stored for
        // the next opening is 2 after a refusal or a gem pack, 1 after gold and 3 after energy.
        int alert, nextPanel;
    };
    // In the first row 25 gems pay for the pack to the last one: 25 - 25 = 0 gems and 0 + 500
    // coins. Energy pack 2 takes all 100 gems and raises power from 150 to 270. A refused row
    // keeps gems, coins and power as they were.
    const Case cases[] = {
        {"gold pack 1 with exactly 25 gems", "PressBuyGoldByIndex1", 25, 0, 500, 150, 1, 1},
        {"gold pack 6 short by one", "PressBuyGoldByIndex6", 1399, 1399, 0, 150, 2, 2},
        {"energy pack 6 with 4999 gems", "PressBuyPowerByIndex6", 4999, 4999, 0, 150, 2, 2},
        {"energy pack 2, no cap on power", "PressBuyPowerByIndex2", 100, 0, 0, 270, 1, 3},
        {"a gem pack costs nothing", "PressBuyGemByIndex6", 0, 2099, 0, 150, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Purchases are saved, so the three balances are set anew for each row; otherwise a row
        // would start from the result of the one before.
        EditRecord<PlayerDb>([&](PlayerDb& p) {
            p.Gem = c.gems;
            p.Coin = 0;
            p.Power = 150;
        });
        const std::string button = c.button;
        OpenShop(button.find("Gold") != std::string::npos ? 1 : button.find("Power") != std::string::npos ? 2 : 3);
        ASSERT_TRUE(Tap(c.button));
        Frames(2);
        const PlayerDb p = LoadRecord<PlayerDb>();
        EXPECT_EQ(p.Gem, c.wantGems);
        EXPECT_EQ(p.Coin, c.wantCoin);
        EXPECT_EQ(p.Power, c.wantPower);
        EXPECT_EQ(PublicClass::indexAlertShop, c.alert);
        // The same box opens after a refusal too, whatever its name says; indexAlertShop tells the
        // two apart.
        EXPECT_TRUE(engine->IsSceneLoaded("NotifyBoxBuySuccess"));
        EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::indexPanel), c.nextPanel);
        // The names cross over: GemPanel holds the energy packs and GemPackPanel the gem packs.
        // After energy pack 2 the stored tab is 3, yet GemPanel is still the one showing.
        EXPECT_TRUE(Shown(button.find("Gold") != std::string::npos ? "GoldPanel" : button.find("Power") != std::string::npos ? "GemPanel" : "GemPackPanel"))
            << "the tab on screen stays";
    }
}

TEST_F(ShopTest, OpensOnTheTabOfIndexPanel) {
    struct Case {
        int panel;
        bool gold, energy;
    };
    for (const Case c : {Case{1, true, false}, Case{2, false, true}, Case{3, false, false}}) {
        SCOPED_TRACE(c.panel);
        OpenShop(c.panel);
        EXPECT_EQ(Shown("GoldPanel"), c.gold);
        EXPECT_EQ(Shown("GemPanel"), c.energy);
        EXPECT_TRUE(Shown("GemPackPanel")) << "the gem packs lie underneath";
    }
    // The last pass left the shop open on tab 3, so this press goes from the gem packs to the
    // energy packs. The panel changes at once, without a frame in between.
    ASSERT_TRUE(Tap("actionPressPanelByIndex2"));
    EXPECT_TRUE(Shown("GemPanel"));
}

TEST_F(ShopTest, BackReturnsToTheHeroChoiceAfterAFailedHeroPurchase) {
    // One object is enough here, since the test only asks whether the scene under this name was
    // loaded.
    ql::SceneRegistry::RegisterScene("ChoseCharacter", [](ql::Engine& e) { e.CreateObject("HeroChoiceStandIn"); });
    for (const auto& [flag, scene] : {std::pair{1, "ChoseCharacter"}, std::pair{0, "MainMenu"}}) {
        SCOPED_TRACE(scene);
        // Written in both passes because a stored preference lasts: with the 1 still in place, the
        // second pass would lead to the hero choice again.
        PreferenceStore::SetInt(PrefKeys::IsBuyNotGem, flag);
        OpenShop(1);
        ASSERT_TRUE(Tap("actionBack_MenuShop"));
        Frames(2);
        EXPECT_TRUE(engine->IsSceneLoaded(scene));
        EXPECT_FALSE(engine->IsSceneLoaded("shopMenu"));
    }
}

TEST_F(ShopTest, GoldExchangeRowsAreUsableOnlyWithTheirPrice) {
    EditRecord<PlayerDb>([](PlayerDb& p) {
        p.IAP = 20;
        // A few coins to begin with show that the exchange adds to the balance rather than setting
        // it: 5 + 2500 = 2505.
        p.Coin = 5;
    });
    Open("BuyCoin");
    EXPECT_EQ(TextOf("ItemCoin2/Coin"), "2500 Coin");
    EXPECT_EQ(TextOf("ItemCoin2/Price"), "20 IAP");
    EXPECT_TRUE(ButtonAt("buy_OnClick2")->interactable) << "exactly its price";
    EXPECT_FALSE(ButtonAt("buy_OnClick3")->interactable);
    // A row that cannot be paid for refuses the press, and the balances checked below show that it
    // charged nothing.
    EXPECT_FALSE(Tap("buy_OnClick4"));
    ASSERT_TRUE(Tap("buy_OnClick2"));
    Frames(2);
    const PlayerDb p = LoadRecord<PlayerDb>();
    EXPECT_EQ(p.IAP, 0);
    EXPECT_EQ(p.Coin, 2505);
    EXPECT_EQ(PublicClass::indexNotify, 5);
    // The notice replaces the exchange screen, so that screen's name is kept here as the way back.
    EXPECT_EQ(PublicClass::ScenePrev, "BuyCoin");
    EXPECT_TRUE(engine->IsSceneLoaded("notifyBox"));
    EXPECT_FALSE(engine->IsSceneLoaded("BuyCoin"));
}
