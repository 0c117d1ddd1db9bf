// Pickups and drops: the drop spawners, a pickup's rest, flight and payment, the equipped items
// at level start and the level shop's purchases, driven through the real hero and pickup
// templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "campaign/DropItemControll.h"
#include "campaign/ItemControl.h"
#include "campaign/ListItemControll.h"
#include "campaign/mainItemControll.h"
#include "content/items/ItemContent.h"
#include "data/DataRader.h"
#include "data/ItemDbs.h"
#include "data/MonsterDbs.h"
#include "data/PlayerDb.h"
#include "data/holders/item.h"
#include "data/holders/player.h"
#include "test_hero_fixture.h"

namespace {

// Checks how item records turn into gold and hero stats. MakeItem builds records that tests put in
// the holder "database" or hand straight to a grant or purchase, while pickups come from the
// spawners created in SetUp. Effects arrive over game time, so a test takes its baseline first,
// spawns or grants, lets Seconds pass and then compares. Gold is visible in three places: the
// run's counter resultStatic::Coin, the hero's own player record and the stored profile.
ItemDb MakeItem(int id, int idMC, int status, int dameAtk, float crist = 0.f, float vamp = 0.f) {
    ItemDb i;
    i.IdItem = id;
    i.IdMC = idMC;
    i.Status = status;
    i.DameAtk = dameAtk;
    i.CristUp = crist;
    i.Vamp = vamp;
    return i;
}

// Loads the stored record instead of reading the hero's MyPlayer, so a payment kept only in memory
// would not show here.
int StoredCoin() { return DataRader::Load<PlayerDb>(DataRader::RecordName("PlayerDb")).Coin; }

}  // namespace

/// The battle's pieces the pickups need: a field with the hero's HUD, the object "database" with
/// its item holder and the drop spawners on "ItemControll".
class ItemTest : public HeroTest {
protected:
    // The base SetUp has to come first because the lines after it use the engine. Items() and
    // Spawner() dereference what BuildItemControll creates without a null check, so they work only
    // after this has run.
    void SetUp() override {
        HeroTest::SetUp();
        Field(-40.f, 40.f);
        ItemContent::BuildItemControll(*engine, &engine->CreateObject("database"));
        Frames(1);
    }
    ::item& Items() { return *engine->Find("database")->GetComponent<::item>(); }
    ListItemControll& Spawner() { return *ListItemControll::Find(); }
    // Destroyed objects are filtered out, so an empty result means that every pickup has been
    // collected, even if the search still returns some that are marked for removal.
    std::vector<ql::GameObject*> Pickups() {
        std::vector<ql::GameObject*> out;
        for (auto* c : engine->FindObjectsOfType<ItemControl>())
            if (!c->gameObject().destroyed()) out.push_back(&c->gameObject());
        return out;
    }
};

TEST_F(ItemTest, APickupRestsTwoToThreeSecondsThenFliesToAFarHeroAndPaysOneGold) {
    mainController& hero = Hero(1);
    const int coinBefore = StoredCoin();
    ql::GameObject* pickup = Spawner().BornItem(1, 14.f, 1.f, 0.f);
    ASSERT_NE(pickup, nullptr);
    ItemControl& ctl = *pickup->GetComponent<ItemControl>();
    EXPECT_GE(ctl.restSeconds(), 2.f);
    EXPECT_LE(ctl.restSeconds(), 3.f);
    // The landing spot is scattered by up to 2 units either side of the requested x; the extra
    // 0.001 absorbs float rounding.
    EXPECT_NEAR(pickup->transform().position().x, 14.f, 2.001f);
    EXPECT_FLOAT_EQ(pickup->transform().z(), -3.f);

    // Resting: it falls onto the ground where it landed and stays there.
    Seconds(1.9f);
    // 1.9 s is just under the shortest rest of 2 s, so the pickup must still be there whatever
    // rest time was drawn.
    ASSERT_FALSE(pickup->destroyed());
    const float restX = pickup->transform().position().x;
    EXPECT_NEAR(restX, 14.f, 2.001f);
    EXPECT_NEAR(pickup->transform().position().y, 0.3f, 0.1f) << "it rests on its edge, 0.3 above the ground";
    EXPECT_FALSE(ctl.update);

    // Then it flies the 12 to 16 units at 9 to 12 a second: there within 3 s of homing.
    Seconds(1.2f);
    // 1.9 + 1.2 = 3.1 s have now passed, more than the longest rest of 3 s, so homing must have
    // begun.
    EXPECT_TRUE(ctl.update);
    EXPECT_GE(ctl.speed, 9.f);
    EXPECT_LE(ctl.speed, 12.f);
    // In the worst case homing starts at 3 s and has 2.1 s by the end of this wait: at 9 units a
    // second that covers 18.9 units, more than the farthest 16.
    Seconds(2.f);
    EXPECT_TRUE(Pickups().empty());
    EXPECT_EQ(resultStatic::Coin, 1);
    EXPECT_EQ(hero.MyPlayer->Player.Coin, coinBefore + 1);
    EXPECT_EQ(StoredCoin(), coinBefore + 1) << "the gold is saved to the profile at once";
}

TEST_F(ItemTest, EveryPickupKindPaysExactlyOneGoldWhateverItsBonuses) {
    Hero(3);
    for (int id = 1; id <= 6; ++id) ASSERT_NE(Spawner().BornItem(id, 0.5f, 0.5f, 0.f), nullptr) << id;
    // 4 s cover the longest rest of 3 s and leave at least one second for the short flight from
    // near the hero.
    Seconds(4.f);
    EXPECT_TRUE(Pickups().empty());
    EXPECT_EQ(resultStatic::Coin, 6);
}

TEST_F(ItemTest, ABonusIsTheItemsValueTimesItsFactorWithWholePointsTruncated) {
    struct Case {
        int uplevel;
        float upAbility;
        int dameAtk;
        float am, mr, crist, vamp;
        int wantAtk, wantAm, wantMr;
        float wantCrist, wantVamp;
    };
    // The factor is 1 + Uplevel * UpAbility, so the second row has 1 + 3 * 0.5 = 2.5. Attack 2
    // becomes 5 and AM 1 becomes 2.5, cut to 2, while Crist and Vamp keep their fractions: 0.02
    // becomes 0.05.
    const Case cases[] = {
        {0, 0.f, 2, 1.f, 0.f, 0.f, 0.f, 2, 1, 0, 0.f, 0.f},             // factor 1
        {3, 0.5f, 2, 1.f, 1.f, 0.02f, 0.02f, 5, 2, 2, 0.05f, 0.05f},     // factor 2.5
        {1, 0.1f, 9, 0.9f, 1.95f, 0.1f, 0.f, 9, 0, 2, 0.11f, 0.f},       // 9.9 → 9, 0.99 → 0, 2.145 → 2
    };
    mainController& hero = Hero(1);
    for (const Case& c : cases) {
        ItemDb it = MakeItem(4, 0, 0, c.dameAtk, c.crist, c.vamp);
        it.AMIncrease = c.am;
        it.MRIncrease = c.mr;
        it.Uplevel = c.uplevel;
        it.UpAbility = c.upAbility;
        // The same hero takes all the cases and keeps the earlier bonuses, so each case measures
        // the difference from values read just before its grant.
        const int atk = hero.damgeAttack, am = hero.myMC.AMDefault, mr = hero.myMC.MRDefault;
        const float crist = hero.Crist, vamp = hero.Vamp;
        ItemControl::Grant(hero, &it);
        EXPECT_EQ(hero.damgeAttack - atk, c.wantAtk) << c.uplevel;
        EXPECT_EQ(hero.myMC.AMDefault - am, c.wantAm) << c.uplevel;
        EXPECT_EQ(hero.myMC.MRDefault - mr, c.wantMr) << c.uplevel;
        EXPECT_NEAR(hero.Crist - crist, c.wantCrist, 1e-5f) << c.uplevel;
        EXPECT_NEAR(hero.Vamp - vamp, c.wantVamp, 1e-5f) << c.uplevel;
    }
    // Grant itself pays the gold, with no pickup involved: one for each of the three cases,
    // whatever the factor.
    EXPECT_EQ(resultStatic::Coin, 3);
}

TEST_F(ItemTest, APickupWithoutAnItemRecordPaysGoldButNoBonus) {
    mainController& hero = Hero(1);
    // The record must go before the spawn, so that the pickup is born with an empty item. Its
    // template still exists, which is why BornItem succeeds.
    std::erase_if(Items().Player.ItemDbList, [](const ItemDb& i) { return i.IdItem == 4; });
    ql::GameObject* pickup = Spawner().BornItem(4, 0.5f, 0.5f, 0.f);
    ASSERT_NE(pickup, nullptr);
    EXPECT_FALSE(pickup->GetComponent<ItemControl>()->item.has_value());
    const int atk = hero.damgeAttack;
    Seconds(3.5f);
    EXPECT_TRUE(Pickups().empty());
    EXPECT_EQ(resultStatic::Coin, 1);
    EXPECT_EQ(hero.damgeAttack, atk);
}

TEST_F(ItemTest, APickupFollowsTheHeroThatReplacedTheOneItFirstSaw) {
    ql::GameObject& first = *engine->Spawn("Hero1", {0.f, 0.02f});
    Seconds(0.5f);
    ql::GameObject* pickup = Spawner().BornItem(1, 6.f, 0.5f, 0.f);
    ASSERT_NE(pickup, nullptr);
    // The pickup is only half a second old and rests for at least 2 s, so the first hero goes
    // before the flight starts. Another half second passes with no hero at all, and the pickup
    // must survive that too.
    engine->Destroy(first);
    Seconds(0.5f);
    engine->Spawn("Hero3", {-4.f, 0.02f});
    // The pickup is 5.5 s old at the end, which leaves at least 2.5 s of flight after the longest
    // rest. The farthest start, x = 8, is 12 units from the new hero and takes about 1.4 s at the
    // slowest speed.
    Seconds(4.5f);
    EXPECT_TRUE(Pickups().empty());
    EXPECT_EQ(resultStatic::Coin, 1);
}

TEST_F(ItemTest, SpawnersPickTemplatesByIdAndIgnoreUnknownIds) {
    EXPECT_EQ(Spawner().BornItem(99, 0.f, 0.f, 0.f), nullptr);
    auto& drop = *engine->Find("ItemControll")->GetComponent<DropItemControll>();
    // 99 has no template and adds nothing, and the second 2 adds no further copy, so four ids give
    // two pickups.
    const int ids[] = {2, 99, 5, 2};
    auto spawned = drop.DropItems(ids, 3.f, 1.f, 0.5f);
    ASSERT_EQ(spawned.size(), 2u) << "one copy per template, however often its id is listed";
    EXPECT_EQ(spawned[0]->GetComponent<ItemControl>()->IdItem, 2);
    EXPECT_EQ(spawned[1]->GetComponent<ItemControl>()->IdItem, 5);
    // The last argument shifts the depth from a base of -3: 0.5 gives -2.5, as 0 gave -3 in the
    // first test.
    EXPECT_FLOAT_EQ(spawned[0]->transform().z(), -2.5f);
}

TEST_F(ItemTest, EquippedItemsOfTheHerosKindApplyAfterPointEightSeconds) {
    // Only 11 and 14 have both the hero's IdMC of 1 and Status 1; 12 fails on status and 13 on
    // kind. The attack values differ so much that the sum shows which records were applied.
    Items().Player.ItemDbList = {MakeItem(11, 1, 1, 10, 0.05f, 0.02f), MakeItem(12, 1, 0, 100, 0.5f, 0.5f),
                                 MakeItem(13, 2, 1, 1000, 0.5f, 0.5f), MakeItem(14, 1, 1, 3)};
    Items().Player.ItemDbList[0].Uplevel = 4;  // upgrades already raised the stored values: no factor
    Items().Player.ItemDbList[0].UpAbility = 0.1f;
    ql::GameObject& go = *engine->Spawn("Hero1", {0.f, 0.02f});
    auto& equip = *go.GetComponent<mainItemControll>();  // every hero template carries one
    mainController& hero = *go.GetComponent<mainController>();
    // 0.7 s stops just short of the delay and the next 0.2 s crosses it, so the two checks bracket
    // the moment the items are applied.
    Seconds(0.7f);
    EXPECT_EQ(hero.damgeAttack, 0);
    EXPECT_TRUE(equip.myItem.empty());
    Seconds(0.2f);
    ASSERT_EQ(equip.myItem.size(), 2u);
    EXPECT_EQ(equip.myItem[0].IdItem, 11);
    EXPECT_EQ(equip.myItem[1].IdItem, 14);
    // 10 + 3 from the two matching items. With the upgrade factor of 1 + 4 * 0.1 the first would
    // give 14 and the sum would be 17.
    EXPECT_EQ(hero.damgeAttack, 13);
    EXPECT_NEAR(hero.Crist, 0.05f, 1e-6f);
    EXPECT_NEAR(hero.Vamp, 0.02f, 1e-6f);
}

TEST_F(ItemTest, AShopPurchaseAddsTheBonusTimesItsFactorAndPaysItsPriceOnlyWhenAffordable) {
    ql::GameObject& go = *engine->Spawn("Hero1", {0.f, 0.02f});
    auto& equip = *go.GetComponent<mainItemControll>();
    mainController& hero = *go.GetComponent<mainController>();
    // With no records left, the delayed equip step adds nothing, and the second of waiting puts it
    // in the past. The later changes in attack, Crist and Vamp then come from the purchase alone.
    Items().Player.ItemDbList.clear();
    Seconds(1.f);
    hero.MyPlayer->Player.Coin = 50;
    ItemDb tonic = MakeItem(41, 0, 0, 5, 0.05f, 0.04f);
    tonic.UpCoin = 30;
    tonic.Uplevel = 2;
    tonic.UpAbility = 0.25f;  // factor 1.5
    const int atk = hero.damgeAttack;
    ASSERT_TRUE(equip.GetItem(tonic));
    EXPECT_EQ(hero.damgeAttack - atk, 7);  // 7.5 truncated
    EXPECT_NEAR(hero.Crist, 0.075f, 1e-6f);
    EXPECT_NEAR(hero.Vamp, 0.06f, 1e-6f);
    // 50 - 30 = 20, read from the stored profile, so a purchase also saves the gold that was set
    // only in memory above.
    EXPECT_EQ(StoredCoin(), 20);
    EXPECT_FALSE(equip.GetItem(tonic)) << "20 gold left for a price of 30";
    EXPECT_EQ(hero.damgeAttack - atk, 7);
    EXPECT_EQ(StoredCoin(), 20);
}

TEST_F(ItemTest, EveryPickupTemplateAndEveryMonsterDropNamesAShippedItem) {
    const ItemDbs items = DataRader::Load<ItemDbs>(DataRader::RecordName("ItemDbs"));
    std::set<int> known;
    for (const ItemDb& i : items.ItemDbList) known.insert(i.IdItem);
    std::set<int> templates;
    // Templates are spawned by their Content name, so this also ties each table entry to the
    // object built under that name: both must carry the same IdItem.
    for (const ItemTemplate& t : ItemContent::PickupTemplates()) {
        EXPECT_TRUE(known.contains(t.IdItem)) << t.Content;
        ql::GameObject* go = engine->Spawn(t.Content, {0.f, 5.f});
        ASSERT_NE(go, nullptr) << t.Content;
        EXPECT_EQ(go->GetComponent<ItemControl>()->IdItem, t.IdItem) << t.Content;
        templates.insert(t.IdItem);
    }
    const MonsterDbs monsters = DataRader::Load<MonsterDbs>(DataRader::RecordName("MonsterDbs"));
    // The checks form a chain: each drop id must have a template, and each template id must have
    // an item record, so a monster's drop can be both spawned and paid with its bonus.
    for (const MonsterDb& m : monsters.MonsterDbList)
        for (const SlotItem& s : m.Droplist)
            EXPECT_TRUE(templates.contains(s.IdItem)) << "monster " << m.IdMonster << " drops item " << s.IdItem;
}
