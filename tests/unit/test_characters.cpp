// The hero and progression screens: the character slots, the hero choice with its purchases and
// trials, the upgrade hall, the skill tree and the progress reset.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "data/ChooseCharacters.h"
#include "data/CoinUpgrades.h"
#include "data/ItemDbs.h"
#include "data/MCDbs.h"
#include "data/PrefKeys.h"
#include "data/QuestDbs.h"
#include "data/SaveMaps.h"
#include "data/SkillDbs.h"
#include "data/holders/player.h"
#include "data/UpgradePlayers.h"
#include "menus/FloatText.h"
#include "menus/MainMenuNew_CreateCharacter.h"
#include "menus/ResetThongSo.h"
#include "menus/SelectHero.h"
#include "menus/SkillMenu.h"
#include "menus/UpgradeMainMenu.h"
#include "platform/files/PreferenceStore.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCodes.h"

using ql::PreferenceStore;

namespace {
// Builds the signed text that the upgrade hall tests compare with, so Plus(12) gives "+12".
std::string Plus(int value) { return std::string(1, '+').append(std::to_string(value)); }

// One character row as the tests write and read it. Kind 0 means an empty row. The name is a
// pointer that Slot does not own, so its text must outlive the Slot.
struct Slot {
    int kind;
    const char* name;
    int level;
};
}  // namespace

// Fixture for these screens. The helpers write the saved records directly, and tests normally seed
// them before opening a screen, because opening is when a screen takes in the stored slots, choice
// and kind.
class CharacterScreensTest : public MenuTest {
protected:
    // Overwrites every row in the record, not just the given ones: rows past the end of the input
    // become kind 0, "Tavro", level 1. SetSlots({{1, "A", 2}}) therefore leaves one character and
    // empties the rest. Entries beyond the record's own list size are ignored.
    static void SetSlots(const std::vector<Slot>& filled) {
        EditRecord<ChooseCharacters>([&](ChooseCharacters& c) {
            for (size_t i = 0; i < c.CharacterPlayerList.size(); ++i) {
                CharacterDb& s = c.CharacterPlayerList[i];
                s.IdMC = i < filled.size() ? filled[i].kind : 0;
                s.Name = i < filled.size() ? filled[i].name : "Tavro";
                s.Level = i < filled.size() ? filled[i].level : 1;
            }
        });
    }
    // Reads the rows back from the saved record. Each call clears the shared name storage, so the
    // names in a result are valid only until the next call; copy them into std::string to keep
    // them longer.
    static std::vector<Slot> Slots() {
        static std::vector<std::string> names;  // keeps the names alive for the Slot views
        names.clear();
        const auto list = LoadRecord<ChooseCharacters>().CharacterPlayerList;
        for (const CharacterDb& c : list) names.push_back(c.Name.str());
        std::vector<Slot> out;
        // The pointers are taken in a second loop, once all names are stored. Taking them while
        // the vector still grew could leave them pointing at strings that had moved.
        for (size_t i = 0; i < list.size(); ++i) out.push_back({list[i].IdMC, names[i].c_str(), list[i].Level});
        return out;
    }
    // Sets all three balances at once. A call that leaves out the energy also resets it to 30, so
    // tests that watch energy must pass it.
    static void SetWallet(int coin, int gem, int energy = 30) {
        EditRecord<PlayerDb>([=](PlayerDb& p) {
            p.Coin = coin;
            p.Gem = gem;
            p.Energy = energy;
        });
    }
    // Reaches the slots the way a player does, through the main menu button, then runs two frames
    // before looking the screen up. Slots and the stored choice must be set before this call.
    MainMenuNew_CreateCharacter& OpenSlots() {
        Open("MainMenu");
        EXPECT_TRUE(Tap("PressShowCharacters"));
        Frames(2);
        auto* screen = engine->FindObjectOfType<MainMenuNew_CreateCharacter>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    SelectHero& OpenHeroChoice() {
        Open("ChoseCharacter");
        auto* screen = engine->FindObjectOfType<SelectHero>();
        EXPECT_NE(screen, nullptr);
        return *screen;
    }
    // Runs two frames first so that a requested notice has time to load, then checks both its code
    // and its scene. The scene stays loaded afterwards, so a test expecting a second notice
    // unloads it first; otherwise the scene check would pass on the old one.
    void ExpectAlert(int code) {
        Frames(2);
        EXPECT_EQ(PublicClass::indexAlertShop, code);
        EXPECT_TRUE(engine->IsSceneLoaded("NotifyBoxBuySuccess"));
    }
};

// ---- character slots --------------------------------------------------------------------

TEST_F(CharacterScreensTest, NoCharacterShowsOnlyTheEmptyFirstRowWhichOpensHeroChoice) {
    auto& screen = OpenSlots();
    EXPECT_TRUE(Shown("ListBox_1"));
    for (int n = 2; n <= 5; ++n) EXPECT_FALSE(Shown("ListBox_" + std::to_string(n))) << n;
    EXPECT_EQ(TextOf("ListBox_1/Level_Txt_1"), "");
    for (const char* kind : {"dao", "cung", "khien", "sung", "phep"}) EXPECT_FALSE(Shown(kind)) << kind;
    EXPECT_EQ(screen.index_CHOOSE, 0);
    // The fallback equals the expected value here, so this holds both when -1 is stored and when
    // the key was never written.
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IndexChooseHero, -1), -1) << "nothing chosen";
    // A value other than 0 is planted so that the 0 read after the tap must have been written by
    // the tap. The -1 fallback in that read also tells a stored 0 from an absent key.
    PreferenceStore::SetInt(PrefKeys::MCCreateCharater, 4);
    ASSERT_TRUE(Tap("ListBox_1"));
    Frames(2);
    EXPECT_TRUE(engine->IsSceneLoaded("ChoseCharacter"));
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::MCCreateCharater, -1), 0);
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IsTutorialSelectGame, 0), 1);
}

TEST_F(CharacterScreensTest, SlotOneIsChosenWhenNoneIsStoredAndAChoiceSetsTheKindInPlay) {
    SetSlots({{4, "Ana", 3}, {2, "Bo", 1}, {5, "Cy", 2}});
    // With -1 stored, opening falls back to slot 1 and writes the result through: slot 1 holds
    // kind 4, so PlayerDb::MC becomes 4, the stored choice becomes 1 and the "sung" figure shows.
    PreferenceStore::SetInt(PrefKeys::IndexChooseHero, -1);
    auto& screen = OpenSlots();
    EXPECT_EQ(screen.index_CHOOSE, 1);
    EXPECT_EQ(LoadRecord<PlayerDb>().MC, 4);
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IndexChooseHero, -1), 1);
    EXPECT_TRUE(Shown("sung"));
    EXPECT_TRUE(Shown("ListBox_1/TickChonNhanVat_1"));
    EXPECT_EQ(TextOf("ListBox_3/Level_Txt_3"), "Lv 2");
    EXPECT_TRUE(Shown("ListBox_4")) << "the first empty row, to create";
    EXPECT_FALSE(Shown("ListBox_5"));

    // Row number and kind are different things: row 3 holds kind 5, so the stored choice becomes 3
    // while MC becomes 5.
    ASSERT_TRUE(Tap("ListBox_3"));
    EXPECT_EQ(LoadRecord<PlayerDb>().MC, 5);
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IndexChooseHero, -1), 3);
    EXPECT_TRUE(Shown("phep"));
    EXPECT_FALSE(Shown("sung"));
    EXPECT_FALSE(Shown("ListBox_1/TickChonNhanVat_1"));
    EXPECT_EQ(TextOf("Name_Player_Txt"), "Cy");
}

TEST_F(CharacterScreensTest, DeletingMovesLaterSlotsUpAndClearsTheLast) {
    // chosen counts from 1 like the rows on screen, while the vectors count from 0. before may be
    // shorter than five since SetSlots fills the rest, but after must list all five rows because
    // the comparison reads each of them.
    struct Case {
        int chosen;
        std::vector<Slot> before;
        std::vector<Slot> after;
    };
    const Case cases[] = {
        // Slot 2 of four: 3 and 4 move up, 4 becomes empty.
        {2, {{1, "A", 2}, {2, "B", 3}, {3, "C", 4}, {4, "D", 5}}, {{1, "A", 2}, {3, "C", 4}, {4, "D", 5}, {0, "Tavro", 1}, {0, "Tavro", 1}}},
        // Slot 5 of five: only it goes, nothing is read past the end.
        {5,
         {{1, "A", 2}, {2, "B", 3}, {3, "C", 4}, {4, "D", 5}, {5, "E", 6}},
         {{1, "A", 2}, {2, "B", 3}, {3, "C", 4}, {4, "D", 5}, {0, "Tavro", 1}}},
        // Slot 1 of five.
        {1,
         {{1, "A", 2}, {2, "B", 3}, {3, "C", 4}, {4, "D", 5}, {5, "E", 6}},
         {{2, "B", 3}, {3, "C", 4}, {4, "D", 5}, {5, "E", 6}, {0, "Tavro", 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        SetSlots(c.before);
        // Must come before OpenSlots, which takes index_CHOOSE from this stored value. Each round
        // rewrites both slots and choice, so nothing carries over from the previous case.
        PreferenceStore::SetInt(PrefKeys::IndexChooseHero, c.chosen);
        auto& screen = OpenSlots();
        ASSERT_EQ(screen.index_CHOOSE, c.chosen);
        ASSERT_TRUE(Tap("PressDelete"));
        Frames(2);
        // The press only raises the confirmation. The rows are compared after BtnYes has been
        // tapped and three more frames have run.
        EXPECT_EQ(PublicClass::indexNotify, 100);
        ASSERT_TRUE(engine->IsSceneLoaded("NotifyBoxGame"));
        ASSERT_TRUE(Tap("BtnYes")) << "the confirmation's yes";
        Frames(3);
        const auto after = Slots();
        ASSERT_EQ(after.size(), 5u);
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(after[i].kind, c.after[i].kind) << i;
            EXPECT_EQ(std::string(after[i].name), c.after[i].name) << i;
            EXPECT_EQ(after[i].level, c.after[i].level) << i;
        }
        // The fallback of 0 differs from the expected -1, so the deletion must really have stored
        // "none chosen".
        EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IndexChooseHero, 0), -1);
        EXPECT_TRUE(engine->IsSceneLoaded("MainMenu"));
    }
}

TEST_F(CharacterScreensTest, DeleteWithoutAChosenSlotChangesNothing) {
    SetSlots({{1, "A", 2}});
    auto& screen = OpenSlots();
    // Opening has already selected slot 1, so the index is overwritten by hand and actionDelete
    // called directly. This tests the method's own guard, first for no choice and then for a
    // choice that points at an empty row.
    screen.index_CHOOSE = 0;
    screen.actionDelete();
    screen.index_CHOOSE = 3;  // an empty slot
    screen.actionDelete();
    Frames(2);
    EXPECT_EQ(Slots()[0].kind, 1);
    EXPECT_EQ(std::string(Slots()[0].name), "A");
}

TEST_F(CharacterScreensTest, FiveCharactersRefuseCreationAndPlayNeedsAChoice) {
    // All five rows are filled, so no empty row is left for PressCreate to use.
    SetSlots({{1, "A", 1}, {1, "B", 1}, {3, "C", 1}, {3, "D", 1}, {2, "E", 1}});
    auto& screen = OpenSlots();
    ASSERT_TRUE(Tap("PressCreate"));
    ExpectAlert(4);
    EXPECT_FALSE(engine->IsSceneLoaded("ChoseCharacter"));

    // Removes the first notice so that the next ExpectAlert can only be satisfied by one that
    // PressPlay raises.
    engine->UnloadScene("NotifyBoxBuySuccess");
    Frames(1);
    // Opening selected a character, so the choice is cleared by hand to reach the refusal in
    // PressPlay.
    screen.index_CHOOSE = 0;
    ASSERT_TRUE(Tap("PressPlay"));
    ExpectAlert(13);
    EXPECT_FALSE(engine->IsSceneLoaded("MapMenu"));
    // The tutorial step moves to 2 even though the press was refused for want of a choice.
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IsTutorialSelectGame, 0), 2);
}

// ---- hero choice ------------------------------------------------------------------------

TEST_F(CharacterScreensTest, FirstOpeningShowsNoKindLaterOpeningsTheLastOrTheBow) {
    // IsTutorialChooseGame has not been set here, which is what makes this a first opening: no
    // kind is preselected and index -1 stands for that. Storing 1 further down gives the later
    // behaviour.
    SelectHero& first = OpenHeroChoice();
    EXPECT_EQ(first.indexCharacter, -1);
    for (const char* kind : {"Dao", "Cung", "Khien", "Sung", "Phep"}) EXPECT_FALSE(Shown(kind)) << kind;
    EXPECT_TRUE(Shown("Tutorial_01"));
    // Presses before a kind is shown do nothing.
    SetWallet(0, 500);
    ASSERT_TRUE(Tap("DescriptSkillHero2"));
    first.PressBuy();
    first.PressTry();
    Frames(2);
    EXPECT_EQ(LoadRecord<PlayerDb>().Gem, 500);
    EXPECT_FALSE(PublicClass::IsTryGame);
    EXPECT_TRUE(engine->IsSceneLoaded("ChoseCharacter"));

    PreferenceStore::SetInt(PrefKeys::IsTutorialChooseGame, 1);
    // With no usable stored kind, a later opening falls back to kind 2, "Cung"; a stored 5 is used
    // as it is.
    PreferenceStore::SetInt(PrefKeys::MCCreateCharater, 0);
    EXPECT_EQ(OpenHeroChoice().indexCharacter, 2);
    EXPECT_TRUE(Shown("Cung"));
    PreferenceStore::SetInt(PrefKeys::MCCreateCharater, 5);
    EXPECT_EQ(OpenHeroChoice().indexCharacter, 5);
    EXPECT_TRUE(Shown("Phep"));
    EXPECT_FALSE(Shown("Tutorial_01"));
}

TEST_F(CharacterScreensTest, KindShowsItsStatsSkillsAndComingSoon) {
    SelectHero& screen = OpenHeroChoice();
    ASSERT_TRUE(Tap("SelectCharacter5"));
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::MCCreateCharater, 0), 5);
    EXPECT_FLOAT_EQ(screen.amountATK->fillAmount, 0.9f);
    EXPECT_FLOAT_EQ(screen.amountDEK->fillAmount, 0.4f);
    EXPECT_FLOAT_EQ(screen.amountEVA->fillAmount, 0.5f);
    const auto skills = LoadRecord<SkillDbs>().SkillList;
    // The skill list holds four entries per kind, so kind 5 starts at (5 - 1) * 4 = 16. Button 3
    // is the third entry, 16 + 2 = 18, and is labelled "Skill 2" because the first entry counts as
    // the attack.
    EXPECT_EQ(screen.TenSkill_Text->text, "Attack: " + skills[16].NameSkill);
    ASSERT_TRUE(Tap("DescriptSkillHero3"));
    EXPECT_EQ(screen.TenSkill_Text->text, "Skill 2: " + skills[18].NameSkill);
    EXPECT_EQ(screen.ThongTinSkill_Text->text, skills[18].Descript.str());
    // A kind has only four entries in the list, so the fifth button shows the placeholder and an
    // empty description.
    ASSERT_TRUE(Tap("DescriptSkillHero5"));
    EXPECT_EQ(screen.TenSkill_Text->text, "Comming soon");
    EXPECT_EQ(screen.ThongTinSkill_Text->text, "");
}

TEST_F(CharacterScreensTest, GunCostsFiftyGemsForty9AreRefused) {
    PreferenceStore::SetInt(PrefKeys::IsTutorialChooseGame, 1);
    // One gem below the price of 50. The refused press must leave both the balance and the
    // purchase flag as they were.
    SetWallet(0, 49);
    SelectHero& screen = OpenHeroChoice();
    ASSERT_TRUE(Tap("SelectCharacter4"));
    EXPECT_TRUE(Shown("PressBuy"));
    EXPECT_TRUE(Shown("PressTry"));
    EXPECT_FALSE(Shown("ChooseCharacterPlayGame"));
    EXPECT_EQ(screen.btnBuyText->text, "50");
    EXPECT_EQ(screen.btnTryText->text, "0");
    ASSERT_TRUE(Tap("PressBuy"));
    ExpectAlert(5);
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IsBuyNotGem, 0), 1);
    EXPECT_EQ(LoadRecord<PlayerDb>().Gem, 49);
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IsBuySuccessSung, 0), 0);

    engine->UnloadScene("NotifyBoxBuySuccess");
    Frames(1);
    // The wallet changes while the screen stays open, so this passes only if PressBuy reads the
    // saved balance at the time of the press.
    SetWallet(0, 50);  // as the gem shop on top of the screen would
    ASSERT_TRUE(Tap("PressBuy"));
    EXPECT_EQ(LoadRecord<PlayerDb>().Gem, 0) << "gems equal to the price leave none";
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IsBuySuccessSung, 0), 1);
    EXPECT_FALSE(Shown("PressBuy"));
    EXPECT_TRUE(Shown("ChooseCharacterPlayGame"));
    // Buying an owned kind again takes nothing.
    SetWallet(0, 80);
    // Called directly because the button is hidden once the kind is owned. With 80 gems a second
    // charge of 50 would be affordable and would show as 30.
    screen.PressBuy();
    EXPECT_EQ(LoadRecord<PlayerDb>().Gem, 80);
}

TEST_F(CharacterScreensTest, FirstTrialIsFreeThenFiveGemsAndEveryTrialCostsFiveEnergy) {
    PreferenceStore::SetInt(PrefKeys::IsTutorialChooseGame, 1);
    // Everything is zero, so the trial can start only if it is free of gems and energy is not
    // checked: 0 - 5 leaves -5.
    SetWallet(0, 0, 0);
    OpenHeroChoice();
    ASSERT_TRUE(Tap("SelectCharacter5"));
    ASSERT_TRUE(Tap("PressTry"));
    EXPECT_TRUE(PublicClass::IsTryGame);
    EXPECT_EQ(PublicClass::level, 1);
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IsTryPhep, 0), 1) << "stored before the level loads";
    PlayerDb p = LoadRecord<PlayerDb>();
    EXPECT_EQ(p.Energy, -5) << "charged without a balance check";
    EXPECT_EQ(p.Gem, 0);
    EXPECT_EQ(p.MC, 5);
    Frames(1);
    EXPECT_TRUE(engine->IsSceneLoaded("Loading"));

    // The flag is static and outlives the screen, so it is put back by hand before the next trial.
    PublicClass::IsTryGame = false;
    // One gem short of the price of 5. Energy must stay at 10, which shows that a refusal happens
    // before either balance is charged.
    SetWallet(0, 4, 10);
    // The kind is not picked again: the earlier tap stored 5 in MCCreateCharater, and opening
    // restores it. The price now reads 5 because the free trial is used up.
    SelectHero& screen = OpenHeroChoice();
    EXPECT_EQ(screen.btnTryText->text, "5");
    ASSERT_TRUE(Tap("PressTry"));
    ExpectAlert(5);
    EXPECT_EQ(LoadRecord<PlayerDb>().Gem, 4);
    EXPECT_EQ(LoadRecord<PlayerDb>().Energy, 10);
    EXPECT_FALSE(engine->IsSceneLoaded("Loading"));

    // Exactly the price is enough: 5 - 5 leaves no gems, and energy goes from 10 to 5.
    SetWallet(0, 5, 10);
    OpenHeroChoice();
    ASSERT_TRUE(Tap("PressTry"));
    p = LoadRecord<PlayerDb>();
    EXPECT_EQ(p.Gem, 0);
    EXPECT_EQ(p.Energy, 5);
}

TEST_F(CharacterScreensTest, ConfirmFillsTheFirstEmptySlotAndRefusesWhenAllAreTaken) {
    PreferenceStore::SetInt(PrefKeys::IsTutorialChooseGame, 1);
    SetSlots({{1, "A", 1}, {3, "B", 1}});
    // MC[2] is kind 3, the one picked below. Its level of 7 must turn up in the new slot, where a
    // fresh character would otherwise have level 1.
    EditRecord<MCDbs>([](MCDbs& m) { m.MC[2].LevelUp = 7; });
    SelectHero& screen = OpenHeroChoice();
    // The target slot is worked out on opening and counts from 1: two rows are taken, so it is 3.
    // With every row taken it is 0.
    EXPECT_EQ(screen.indexChoose, 3);
    ASSERT_TRUE(Tap("SelectCharacter3"));
    ASSERT_TRUE(Tap("ChooseCharacterPlayGame"));
    // Code 3 is the refusal for an empty name; a full list gives code 4 instead.
    ExpectAlert(3);
    EXPECT_EQ(Slots()[2].kind, 0) << "no name, nothing saved";
    engine->UnloadScene("NotifyBoxBuySuccess");
    // Letter buttons count from 0 for A, so 10, 8, 17, 0 spell K, i, r, a, with only the first in
    // capitals. Erase then removes the final a and the next tap puts it back.
    for (int letter : {10, 8, 17, 0}) ASSERT_TRUE(Tap("PressLetter" + std::to_string(letter)));
    ASSERT_TRUE(Tap("PressErase"));
    ASSERT_TRUE(Tap("PressLetter0"));
    EXPECT_EQ(screen.TextName->text, "Kira");
    // A keyboard types through the same letters.
    engine->input().SetKey('x', true);
    Frames(1);
    engine->input().SetKey('x', false);
    EXPECT_EQ(screen.TextName->text, "Kirax");
    engine->input().SetKey(ql::KeyCodes::Backspace, true);
    Frames(1);
    engine->input().SetKey(ql::KeyCodes::Backspace, false);
    Frames(1);
    EXPECT_EQ(screen.TextName->text, "Kira");
    ASSERT_TRUE(Tap("ChooseCharacterPlayGame"));
    Frames(2);
    EXPECT_EQ(Slots()[2].kind, 3);
    EXPECT_EQ(std::string(Slots()[2].name), "Kira");
    EXPECT_EQ(Slots()[2].level, 7);
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IndexChooseHero, 0), 3);
    EXPECT_TRUE(engine->IsSceneLoaded("MainMenu"));

    SetSlots({{1, "A", 1}, {1, "B", 1}, {3, "C", 1}, {3, "D", 1}, {2, "E", 1}});
    SelectHero& full = OpenHeroChoice();
    EXPECT_EQ(full.indexChoose, 0);
    ASSERT_TRUE(Tap("SelectCharacter1"));
    // A name is filled in so that the refusal can come only from the full list and not from the
    // empty-name check.
    ASSERT_TRUE(Tap("PressRandom"));
    ASSERT_TRUE(Tap("ChooseCharacterPlayGame"));
    ExpectAlert(4);
    // Checks the first and last rows, to show that index 0 did not lead to a row being
    // overwritten.
    const auto after = Slots();
    EXPECT_EQ(std::string(after[0].name), "A");
    EXPECT_EQ(std::string(after[4].name), "E");
}

TEST_F(CharacterScreensTest, RandomNamesAreTheNinePlanets) {
    const std::set<std::string> nine = {"Sun", "Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"};
    std::set<std::string> seen;
    // Enough draws for every name to appear: if all nine are equally likely, a given name is
    // absent from all 400 with a chance of (8/9)^400, below 1e-20.
    for (int i = 0; i < 400; ++i) {
        const std::string name = SelectHero::GetStringFromRandom();
        EXPECT_TRUE(nine.count(name)) << name;
        seen.insert(name);
    }
    EXPECT_EQ(seen, nine) << "each can come up";
}

TEST_F(CharacterScreensTest, DeletingWhileHeroChoiceIsOpenResetsTheKindsLevel) {
    EditRecord<MCDbs>([](MCDbs& m) { m.MC[3].LevelUp = 6; });
    SelectHero& choice = OpenHeroChoice();
    ASSERT_EQ(SelectHero::InstanceSelectHero, &choice);
    // The method takes the kind, counted from 1, while the record list counts from 0, so kind 4
    // resets MC[3] from 6 to 1.
    choice.ResetLevelUpAfterDeleteHero(4);
    EXPECT_EQ(LoadRecord<MCDbs>().MC[3].LevelUp, 1);
}

// ---- upgrade hall -----------------------------------------------------------------------

class UpgradeTest : public CharacterScreensTest {
protected:
    // Stores the kind before opening, as the menu shows the tracks of the kind in play. Only MC is
    // edited, so a wallet set earlier is kept.
    UpgradeMainMenu& OpenUpgrade(int kind) {
        EditRecord<PlayerDb>([kind](PlayerDb& p) { p.MC = kind; });
        Open("UpgradeMenu");
        auto* menu = engine->FindObjectOfType<UpgradeMainMenu>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    // Finds the first item of type 0 for the kind, which is where attack upgrades are stored, or
    // returns -1 if there is none.
    static int WeaponDamage(int kind) {
        for (const ItemDb& i : LoadRecord<ItemDbs>().ItemDbList)
            if (i.TypeItem == 0 && i.IdMC == kind) return i.DameAtk;
        return -1;
    }
};

TEST_F(UpgradeTest, ExactGoldBuysAFreshTrackAndShowsTheNextLevel) {
    // Tracks are stored four per kind in the order attack, defence, health, evasion, so kind 2
    // starts at index 4. This copy is taken before the purchase and serves as the source of
    // expected prices and steps.
    const UpgradePlayerDb track = LoadRecord<UpgradePlayers>().UpgradeList[4];  // kind 2, attack
    ASSERT_EQ(track.UpLevel, 0);
    const int damage = WeaponDamage(2);
    SetWallet(track.GoldUpgradeLevel1, 0);
    UpgradeMainMenu& menu = OpenUpgrade(2);
    EXPECT_EQ(TextOf("TextLevelatk"), "Lv 0");
    EXPECT_EQ(TextOf("TextCostatk"), std::to_string(track.GoldUpgradeLevel1));
    EXPECT_EQ(TextOf("TextNextatk"), Plus(track.UpgradeMoreLevel1));
    EXPECT_EQ(TextOf("TextCurrentatk"), Plus(damage));
    ASSERT_TRUE(Tap("PressUpgrade1"));
    EXPECT_EQ(LoadRecord<PlayerDb>().Coin, 0);
    EXPECT_EQ(WeaponDamage(2), damage + track.UpgradeMoreLevel1);
    EXPECT_EQ(LoadRecord<UpgradePlayers>().UpgradeList[4].UpLevel, 1);
    EXPECT_EQ(TextOf("TextLevelatk"), "Lv 1");
    EXPECT_EQ(TextOf("TextCostatk"), std::to_string(track.GoldUpgradeLevel2));
    EXPECT_EQ(TextOf("TextNextatk"), Plus(track.UpgradeMoreLevel2));
    // Levels outside the nine steps, here 9 and -1, have a price of 0.
    EXPECT_EQ(menu.GetGoldUpgradeByLevel(9, 5), 0);
    EXPECT_EQ(menu.GetGoldUpgradeByLevel(-1, 5), 0);
    // Short by one: the gold notice, nothing taken.
    ASSERT_TRUE(Tap("PressUpgrade1"));
    ExpectAlert(10);
    EXPECT_EQ(LoadRecord<UpgradePlayers>().UpgradeList[4].UpLevel, 1);
}

TEST_F(UpgradeTest, TopLevelShowsMaxLevelWithGoldAndTheGoldNoticeWithout) {
    EditRecord<UpgradePlayers>([](UpgradePlayers& u) {
        u.UpgradeList[1].UpLevel = 3;  // kind 1, defence
        u.UpgradeList[1].UpMax = 3;
    });
    const UpgradePlayerDb track = LoadRecord<UpgradePlayers>().UpgradeList[1];
    // The top is lowered to level 3, so the price compared is still that of level 4. Gold is
    // looked at first: with exactly that price the row says "Max Level", with one coin less it
    // shows the price and the press gives the gold notice.
    SetWallet(track.GoldUpgradeLevel4, 0);
    OpenUpgrade(1);
    EXPECT_EQ(TextOf("TextCostdef"), "Max Level");
    ASSERT_TRUE(Tap("PressUpgrade2"));
    EXPECT_EQ(LoadRecord<PlayerDb>().Coin, track.GoldUpgradeLevel4) << "nothing bought";
    EXPECT_EQ(TextOf("TextCostdef"), "Max Level");

    SetWallet(track.GoldUpgradeLevel4 - 1, 0);
    OpenUpgrade(1);
    EXPECT_EQ(TextOf("TextCostdef"), std::to_string(track.GoldUpgradeLevel4));
    ASSERT_TRUE(Tap("PressUpgrade2"));
    ExpectAlert(10);
}

TEST_F(UpgradeTest, TheNinthLevelIsTheTopAndFloatRowsTakeWholeSteps) {
    // Tracks have nine steps: the game refuses a saved track that claims more (see the record
    // checks), so the ninth level is the top whatever the gold.
    EditRecord<UpgradePlayers>([](UpgradePlayers& u) {
        u.UpgradeList[2].UpLevel = 9;  // kind 1, health
        u.UpgradeList[2].UpMax = 9;
        auto& dodge = u.UpgradeList[3];  // kind 1, evasion, opened for the test
        dodge.UpMax = 9;
        // Every step costs one coin, so the single coin in the wallet pays for exactly one evasion
        // upgrade.
        for (int* price : {&dodge.GoldUpgradeLevel1, &dodge.GoldUpgradeLevel2, &dodge.GoldUpgradeLevel3, &dodge.GoldUpgradeLevel4,
                           &dodge.GoldUpgradeLevel5, &dodge.GoldUpgradeLevel6, &dodge.GoldUpgradeLevel7, &dodge.GoldUpgradeLevel8,
                           &dodge.GoldUpgradeLevel9})
            *price = 1;
        dodge.UpgradeMoreLevel1 = 1;
    });
    EditRecord<MCDbs>([](MCDbs& m) { m.MC[0].DodgeDefault = 0.4f; });
    const float hp = LoadRecord<MCDbs>().MC[0].HpDefault;
    SetWallet(1, 0);
    OpenUpgrade(1);
    EXPECT_EQ(TextOf("TextCosthp"), "Max Level");
    // Tapped before evasion on purpose: had the health row taken the only coin, the evasion
    // purchase below would fail.
    ASSERT_TRUE(Tap("PressUpgrade3"));
    EXPECT_EQ(LoadRecord<UpgradePlayers>().UpgradeList[2].UpLevel, 9);
    EXPECT_FLOAT_EQ(LoadRecord<MCDbs>().MC[0].HpDefault, hp);
    EXPECT_EQ(TextOf("TextCurrenteva"), "+0.4");
    ASSERT_TRUE(Tap("PressUpgrade4"));
    // The step is added as a whole number to the stored fraction: 0.4 + 1 = 1.4.
    EXPECT_FLOAT_EQ(LoadRecord<MCDbs>().MC[0].DodgeDefault, 1.4f);
    EXPECT_EQ(LoadRecord<PlayerDb>().Coin, 0);
}

// ---- skill tree -------------------------------------------------------------------------

class SkillTreeTest : public CharacterScreensTest {
protected:
    SkillMenu& OpenSkills(int kind) {
        EditRecord<PlayerDb>([kind](PlayerDb& p) { p.MC = kind; });
        Open("skillMenu");
        auto* menu = engine->FindObjectOfType<SkillMenu>();
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    // Skill ids count from 1, so id 5 edits index 4. An id of 0 must not be passed, as the
    // subtraction would give an index far outside the list.
    static void SetSkill(int id, float dame, float up, float ability, int level, int max) {
        EditRecord<SkillDbs>([=](SkillDbs& s) {
            SkillDb& k = s.SkillList[static_cast<size_t>(id - 1)];
            k.DameSkill = dame;
            k.DameUp = up;
            k.AblityUp = ability;
            k.UpLevel = level;
            k.UpMax = max;
        });
    }
};

TEST_F(SkillTreeTest, PreviewAndPurchaseFollowTheGrowingStep) {
    // The gain is DameUp times AblityUp: 6.55 * 0.1 = 0.655, so 20 previews as 20.655. Buying adds
    // that same 0.655 to DameUp, giving 7.205, and the following gain is therefore 0.7205.
    SetSkill(5, 20.f, 6.55f, 0.1f, 1, 9);  // kind 2, attack
    const int price = LoadRecord<CoinUpgrades>().UpgradePlayerList[0].CoinUp;
    SetWallet(price, 0);
    SkillMenu& menu = OpenSkills(2);
    EXPECT_EQ(menu.IndexSkill, 1);
    EXPECT_EQ(menu.ThongTinSkill->text, "20 -> 20.655");
    EXPECT_EQ(menu.VangCanUpSkill->text, std::to_string(price));
    EXPECT_EQ(menu.LevelSkill->text, "1/9");
    ASSERT_TRUE(Tap("UpgradeSkill"));
    const SkillDb s = LoadRecord<SkillDbs>().SkillList[4];
    EXPECT_EQ(FloatText(s.DameSkill), "20.655");
    EXPECT_EQ(FloatText(s.DameUp), "7.205");
    EXPECT_NEAR(s.DameUp * s.AblityUp, 0.7205f, 1e-6f) << "the next step";
    EXPECT_EQ(s.UpLevel, 2);
    EXPECT_EQ(LoadRecord<PlayerDb>().Coin, 0) << "gold equal to the price";
    // The purchase emptied the wallet, so the redrawn panel gives this message in place of the
    // preview for the next level.
    EXPECT_EQ(menu.ThongTinSkill->text, "Not enough coin");
    EXPECT_EQ(menu.LevelSkill->text, "2/9");
}

TEST_F(SkillTreeTest, TopLevelIsNeverPricedAndTheFifthSlotBuysNothing) {
    SetSkill(6, 30.f, 6.55f, 0.1f, 9, 9);  // the top level: the price table holds no step past it
    // Plenty of gold, so the refusals below cannot be due to the price.
    SetWallet(100000, 0);
    SkillMenu& menu = OpenSkills(2);
    ASSERT_TRUE(Tap("PressButtonSkill2"));
    EXPECT_EQ(menu.VangCanUpSkill->text, "Max Level");
    EXPECT_EQ(menu.ThongTinSkill->text, "In Max Level Upgrade");
    ASSERT_TRUE(Tap("UpgradeSkill"));
    EXPECT_EQ(LoadRecord<SkillDbs>().SkillList[5].UpLevel, 9);

    ASSERT_TRUE(Tap("PressButtonSkill5"));
    EXPECT_EQ(menu.TenSkill->text, "Comming soon");
    // Taken after the top-level press, so the comparison covers the fifth slot alone. The coin
    // check covers both presses, since the wallet was set once at the start.
    const auto before = LoadRecord<SkillDbs>().SkillList;
    ASSERT_TRUE(Tap("UpgradeSkill"));
    EXPECT_EQ(LoadRecord<PlayerDb>().Coin, 100000);
    const auto after = LoadRecord<SkillDbs>().SkillList;
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i].UpLevel, after[i].UpLevel) << i;
}

// ---- progress reset ---------------------------------------------------------------------

TEST_F(CharacterScreensTest, ResetReturnsEveryRecordAndFlagToAFreshGame) {
    // Each value seeded here differs from its fresh state, so the checks after the reset cannot
    // pass on untouched data.
    SetSlots({{4, "A", 5}, {5, "B", 3}});
    SetWallet(900, 70);
    PreferenceStore::SetInt(PrefKeys::IsBuySuccessSung, 1);
    PreferenceStore::SetInt(PrefKeys::IsTryPhep, 1);
    // This flag runs the other way from the gun's: a fresh game has the bow already owned, so it
    // is set to 0 here and must return to 1.
    PreferenceStore::SetInt(PrefKeys::IsBuySuccessCung, 0);
    EditRecord<UpgradePlayers>([](UpgradePlayers& u) { u.UpgradeList[0].UpLevel = 4; });
    EditRecord<SaveMaps>([](SaveMaps& m) { m.SaveMapList[0].Star = 3; });
    Open("settingMenu");
    ASSERT_TRUE(Tap("PressShowReset"));
    ASSERT_TRUE(Tap("PressReset"));
    EXPECT_EQ(TextOf("TextSuccess"), "SUCCESS!");
    const PlayerDb p = LoadRecord<PlayerDb>();
    EXPECT_EQ(p.Coin, 0);
    EXPECT_EQ(p.Gem, 0);
    EXPECT_EQ(p.Power, 150);
    for (const Slot& s : Slots()) {
        EXPECT_EQ(s.kind, 0);
        EXPECT_EQ(std::string(s.name), "Tavro");
        EXPECT_EQ(s.level, 1);
    }
    // For these three flags the fallback is the opposite of the expected value, so the reset must
    // write them; simply removing the keys would fail.
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IsBuySuccessCung, 0), 1);
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IsBuySuccessSung, 1), 0);
    EXPECT_EQ(PreferenceStore::GetInt(PrefKeys::IsTryPhep, 1), 0);
    EXPECT_EQ(LoadRecord<UpgradePlayers>().UpgradeList[0].UpLevel, 0);
    EXPECT_EQ(LoadRecord<SaveMaps>().SaveMapList[0].Star, 0);
    for (const ItemDb& i : LoadRecord<ItemDbs>().ItemDbList)
        if (i.TypeItem == 0) {
            EXPECT_EQ(i.DameAtk, ResetThongSo::getDamageATKFromIDMC(i.IdMC));
        }
    for (const MCDb& h : LoadRecord<MCDbs>().MC) {
        EXPECT_EQ(h.AMDefault, 8);
        EXPECT_FLOAT_EQ(h.DodgeDefault, 0.4f);
        EXPECT_EQ(h.LevelUp, 1);
    }
    EXPECT_FLOAT_EQ(LoadRecord<MCDbs>().MC[3].HpDefault, 380.f);
    // Skills go back to level 1, whereas the upgrade tracks above go back to 0.
    for (const SkillDb& s : LoadRecord<SkillDbs>().SkillList) EXPECT_EQ(s.UpLevel, 1);
    for (const QuestDb& q : LoadRecord<QuestDbs>().QuestList) EXPECT_EQ(q.Rewarded, 0);
}

// A level started from the map is never a trial, whatever a trial left behind.
TEST_F(CharacterScreensTest, MapLevelClearsTheTrialFlag) {
    // Stands in for what a trial leaves behind, since the flag is static and is not tied to any
    // screen.
    PublicClass::IsTryGame = true;
    Open("MainMenu");
    ASSERT_TRUE(Tap("actionPlayMenu"));
    Frames(3);
    ASSERT_TRUE(Tap("MapCanvas/MapView/ViewContent/1"));
    // Read straight after the tap with no frame in between, so the press itself must clear the
    // flag and not the level that loads later.
    EXPECT_FALSE(PublicClass::IsTryGame);
}
