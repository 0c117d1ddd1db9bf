/*
 * Puts the player's progress back to its starting values in two stages: first the preferences,
 * then the records behind eight data holders. Awake finds the holders, Start loads them once, and
 * PressReset loads them again before it edits each one in memory and saves it. A change to a
 * holder's records reaches storage through that holder's own Save, so each block of edits ends
 * with one.
 */
#include "menus/ResetThongSo.h"

#include "data/PrefKeys.h"
#include "data/holders/chooseCharacter.h"
#include "data/holders/item.h"
#include "data/holders/mc.h"
#include "data/holders/player.h"
#include "data/holders/quest.h"
#include "data/holders/saveMap.h"
#include "data/holders/skill.h"
#include "data/holders/upgradePlayer.h"
#include "menus/HolderLoad.h"
#include "platform/core/GameObject.h"
#include "platform/files/PreferenceStore.h"
#include "platform/ui/Text.h"

namespace {
using ql::PreferenceStore;
}

void ResetThongSo::Awake() {
    // A holder set by the scene is kept; the lookup on this game object only fills the pointers
    // that are still null.
    if (!Player) Player = gameObject().GetComponent<player>();
    if (!chooseHero) chooseHero = gameObject().GetComponent<chooseCharacter>();
    if (!pitem) pitem = gameObject().GetComponent<item>();
    if (!pmc) pmc = gameObject().GetComponent<mc>();
    if (!savemap) savemap = gameObject().GetComponent<saveMap>();
    if (!pSkill) pSkill = gameObject().GetComponent<skill>();
    if (!upgrade) upgrade = gameObject().GetComponent<upgradePlayer>();
    if (!QuestDb) QuestDb = gameObject().GetComponent<quest>();
}

bool ResetThongSo::LoadAll() {
    bool ok = LoadHolder(Player, "reset", "PlayerDb");
    // The load stands to the left of && so that it runs even after an earlier one has failed.
    // Written the other way round, short-circuiting would skip every holder after the first
    // failure.
    ok = LoadHolder(chooseHero, "reset", "ChooseCharacters") && ok;
    ok = LoadHolder(pitem, "reset", "ItemDbs") && ok;
    ok = LoadHolder(pmc, "reset", "MCDbs") && ok;
    ok = LoadHolder(savemap, "reset", "SaveMaps") && ok;
    ok = LoadHolder(pSkill, "reset", "SkillDbs") && ok;
    ok = LoadHolder(upgrade, "reset", "UpgradePlayers") && ok;
    ok = LoadHolder(QuestDb, "reset", "QuestDbs") && ok;
    return ok;
}

void ResetThongSo::Start() {
    LoadAll();
    if (TextSuccess) TextSuccess->text.clear();
}

// Kinds 1 to 5 have their own damage; PressReset uses the result for items of type 0 only.
int ResetThongSo::getDamageATKFromIDMC(int idmc) {
    switch (idmc) {
        case 1: return 22;
        case 2: return 13;
        case 3: return 23;
        case 4: return 14;
        case 5: return 14;
        default: return 20;
    }
}

void ResetThongSo::PressReset() {
    if (TextSuccess) TextSuccess->text = "Process..............";
    struct Pref {
        const char* key;
        int value;
    };
    // One row for each integer preference and its starting value; a new integer preference joins
    // the reset by gaining a row here. Some counters and day indexes start at 1 rather than 0, so
    // the values can't be replaced by a blanket zero.
    static const Pref kPrefs[] = {
        {PrefKeys::MCCreateCharater, 0},     {PrefKeys::CountAdmod, 1},          {PrefKeys::CountAdmodSelectCharacter, 1},
        {PrefKeys::CountAdmodChooseCharacter, 1}, {PrefKeys::CountAdmodMainMenu, 1}, {PrefKeys::NumberQuayThuong, 1},
        {PrefKeys::IndexDayLucky, 1},        {PrefKeys::CheckDaNhanLuckyDay, 0}, {PrefKeys::IsTutorialGame, 0},
        {PrefKeys::IsTutorialChooseGame, 0}, {PrefKeys::IsTutorialSelectGame, 0}, {PrefKeys::CountMonsterDie, 0},
        {PrefKeys::CountBOSSDie, 0},         {PrefKeys::PlayerDie, 0},           {PrefKeys::IndexDayGift, 1},
        {PrefKeys::CheckDaNhanGiftDay, 0},   {PrefKeys::IndexMinuteGift, 1},     {PrefKeys::CheckDaNhanGiftMinute, 0},
        {PrefKeys::ModePlay, 1},             {PrefKeys::IsBuySuccessCung, 1},    {PrefKeys::IsBuySuccessSung, 0},
        {PrefKeys::IsBuySuccessPhep, 0},     {PrefKeys::IsTryCung, 0},           {PrefKeys::IsTrySung, 0},
        {PrefKeys::IsTryPhep, 0},
    };
    for (const Pref& p : kPrefs) PreferenceStore::SetInt(p.key, p.value);
    // DateLucky is a string preference, so it can't be a row of the integer table.
    PreferenceStore::SetString(PrefKeys::DateLucky, "");
    // The chosen slot goes with the characters.
    PreferenceStore::SetInt(PrefKeys::IndexChooseHero, -1);

    // No record is edited or saved unless all eight loads report success.
    if (!LoadAll()) return;
    PlayerDb& profile = Player->Player;
    profile.Coin = 0;
    profile.Gem = 0;
    profile.Power = 150;
    profile.Score = 0;
    profile.LvCamping = 0;
    Player->Save();

    // Slots are emptied in place and the list keeps its length. IdMC 0 is what marks a slot as
    // empty: the character slot screen treats 0 or less as a free place.
    for (CharacterDb& c : chooseHero->choose.CharacterPlayerList) {
        c.IdMC = 0;
        c.Name = "Tavro";
        c.Level = 1;
    }
    chooseHero->Save();

    for (ItemDb& i : pitem->Player.ItemDbList)
        if (i.TypeItem == 0) i.DameAtk = getDamageATKFromIDMC(i.IdMC);
    pitem->Save();

    for (MCDb& h : pmc->Player.MC) {
        static constexpr float kHp[5] = {435, 375, 435, 380, 350};
        // The table is indexed by IdMC - 1, so kind 4 gets 380. The range check keeps other ids
        // from reading outside the array; they keep their HP but still take the shared defaults
        // below.
        if (h.IdMC >= 1 && h.IdMC <= 5) h.HpDefault = kHp[h.IdMC - 1];
        h.AMDefault = 8;
        h.MRDefault = 5;
        h.DodgeDefault = 0.4f;
        h.LevelUp = 1;
    }
    pmc->Save();

    // Only the stars are cleared; the map rows themselves stay in the list.
    for (MapDb& m : savemap->Map.SaveMapList) m.Star = 0;
    savemap->Save();

    for (SkillDb& s : pSkill->Skill.SkillList) {
        s.DameUp = 6.55f;
        s.CristUp = 0.1407f;
        s.UpLevel = 1;
    }
    pSkill->Save();

    for (UpgradePlayerDb& u : upgrade->upgrade.UpgradeList) u.UpLevel = 0;
    upgrade->Save();

    // The leading :: is needed because the member QuestDb hides the record type of the same name
    // inside this class.
    for (::QuestDb& q : QuestDb->Quest.QuestList) {
        switch (q.IdQuest) {
            case 1:
            case 5: q.CurrentRewarded = 0, q.MaxRewarded = 100; break;
            case 2: q.CurrentRewarded = 0, q.MaxRewarded = 50; break;
            case 3:
            case 4: q.CurrentRewarded = 0, q.MaxRewarded = 1; break;
            // A quest with another id keeps its progress and target, but its Rewarded flag is
            // still cleared below.
            default: break;
        }
        q.Rewarded = 0;
    }
    QuestDb->Save();
    // Reached only after the last Save has returned, so the success text never shows for a reset
    // that stopped at loading.
    if (TextSuccess) TextSuccess->text = "SUCCESS!";
}

const ql::OperationTable* ResetThongSo::Operations() const {
    using C = ResetThongSo;
    static const auto table = ql::OperationTable::Of<C>({{"PressReset", &C::PressReset}});
    return &table;
}
