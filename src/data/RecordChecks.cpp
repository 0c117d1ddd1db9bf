/*
 * Checks the game's stored tables against the rules the game relies on and reports each problem as
 * a CheckIssue with the field's path. CheckRecord takes a record of unknown class, finds its type
 * and runs CheckOf, which tests the floats and then the class's own rules. A Checker gathers the
 * results and fetches other records through the caller's lookup for cross checks. SelfCheckFailure
 * runs the same rules on a typed record without a lookup and returns just the first failure as
 * text. Nothing is corrected, and one failure does not end the run.
 */
#include "data/RecordChecks.h"

#include "data/RecordSelfCheck.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <type_traits>

#include "data/BloodCastleDb.h"
#include "data/CampaingDbs.h"
#include "data/ChooseCharacters.h"
#include "data/CoinUpgrades.h"
#include "data/CutsceneDbs.h"
#include "data/DefenseBaseDb.h"
#include "data/ItemDbs.h"
#include "data/LevelPlayers.h"
#include "data/MCDbs.h"
#include "data/MonsterCountDbs.h"
#include "data/MonsterDbs.h"
#include "data/MonsterFxDbs.h"
#include "data/Notifys.h"
#include "data/PlayerDb.h"
#include "data/QuestDbs.h"
#include "data/RealTimeDb.h"
#include "data/RewardDbs.h"
#include "data/SaveMaps.h"
#include "data/SkillDbs.h"
#include "data/StringDBs.h"
#include "data/UpgradePlayers.h"

namespace {
// Several messages below write these limits out as digits (such as "from 1 to 5" and "from 1 to
// 12"), so a changed constant needs its messages changed too.
constexpr int kHeroKinds = 5;
// Equal to kHeroKinds in value but a separate limit: a slot may hold one of the kinds or be empty.
constexpr int kSlots = 5;
constexpr int kHeroLevels = 12;
// Price has one array entry per step, so raising this without adding prices there would read past
// its array.
constexpr int kTrackSteps = 9;
constexpr int kQuests = 5;
constexpr int kRewardDays = 7;
// Notice ids the confirmation box is opened with.
constexpr int kNoticeIds[] = {1, 2, 4, 5, 6, 7, 8, 100, 101, 102};

// Collects the issues of one record. It keeps a view of the class name and a reference to the
// lookup, not copies, so both must outlive it.
class Checker {
public:
    Checker(std::string_view className, const RecordLookup& others) : class_(className), others_(others) {}

    // A Fail makes SelfCheckFailure report the record; a Note is a warning, which that function
    // skips.
    void Fail(std::string path, std::string message) {
        issues_.push_back({std::string(class_), std::move(path), std::move(message), false});
    }
    void Note(std::string path, std::string message) {
        issues_.push_back({std::string(class_), std::move(path), std::move(message), true});
    }
    // Returns null, after adding a note, when there is no lookup or it yields no record of class
    // T. Callers must test the result and leave out just the checks that depend on it.
    template <class T>
    const T* Other() {
        const AnyRecord* r = others_ ? others_(T::RecordName) : nullptr;
        const T* t = r ? r->As<T>() : nullptr;
        if (!t) Note({}, "cross checks against " + std::string(T::RecordName) + " skipped: it is not available");
        return t;
    }
    // Moves the issues out, so it is called once, after the last check.
    std::vector<CheckIssue> Take() { return std::move(issues_); }

private:
    std::string_view class_;
    const RecordLookup& others_;
    std::vector<CheckIssue> issues_;
};

// At("SkillList", 3, "Slow") gives "SkillList[3].Slow"; the index is the position from 0, not the
// row's id.
std::string At(std::string_view list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }
std::string At(std::string_view list, size_t i, std::string_view field) { return At(list, i) + "." + std::string(field); }

// Entry i must carry id i + 1, so a gap, a duplicate and a swapped pair all fail. Ids 1, 3, 2 give
// two failures: entry 1 is 3 where 2 is expected, and entry 2 is 2 where 3 is expected. An empty
// list passes; CheckLength covers that where the size matters.
template <class V, class IdOf>
void CheckIdsArePositions(Checker& c, std::string_view list, const V& items, std::string_view field, IdOf id) {
    for (size_t i = 0; i < items.size(); ++i)
        if (id(items[i]) != static_cast<int>(i) + 1)
            c.Fail(At(list, i, field), "is " + std::to_string(id(items[i])) + ", expected " + std::to_string(i + 1) +
                                           " (the list is indexed by position)");
}

// With atLeast a longer list passes; otherwise the size must match exactly. A wrong size does not
// stop the caller, so the callers' loops run to the list's real size and not to the expected one.
void CheckLength(Checker& c, std::string_view list, size_t size, size_t expected, bool atLeast = false) {
    if (atLeast ? size < expected : size != expected)
        c.Fail(std::string(list), "has " + std::to_string(size) + " entries, expected " + (atLeast ? "at least " : "") +
                                      std::to_string(expected));
}

// NaN fails both comparisons and so counts as outside.
bool InUnit(float v) { return v >= 0.0f && v <= 1.0f; }

// Monsters are looked up by id, because MonsterDbList is not required to have its ids in order of
// position.
std::set<int> MonsterIds(const MonsterDbs& m) {
    std::set<int> ids;
    for (const auto& d : m.MonsterDbList) ids.insert(d.IdMonster);
    return ids;
}

// Phases must run left to right without overlap. If one phase has an EndLockMap of 20, the next
// StartPhase may be 21 but not 20. A null `monsters` means the monster table was not available and
// skips the id test, whereas an empty set would fail every turn.
void CheckPhases(Checker& c, const std::string& where, const std::vector<Phase>& phases, const std::set<int>* monsters,
                 bool requireOne) {
    if (requireOne && phases.empty()) c.Fail(where, "is empty: a level needs at least one phase");
    for (size_t p = 0; p < phases.size(); ++p) {
        const Phase& phase = phases[p];
        // Field paths are only spelled out for a failure: a whole table is checked at every load.
        auto at = [&] { return where + "[" + std::to_string(p) + "]"; };
        if (phase.EndLockMap <= phase.StartLockMap)
            c.Fail(at() + ".EndLockMap", "must lie right of StartLockMap (" + std::to_string(phase.StartLockMap) + ")");
        // The first phase has no predecessor, and p - 1 would wrap around for it.
        if (p > 0 && phase.StartPhase <= phases[p - 1].EndLockMap)
            c.Fail(at() + ".StartPhase",
                   "must lie right of the previous phase's EndLockMap, or the phase starts while that one runs");
        for (size_t t = 0; t < phase.TurnList.size(); ++t) {
            const Turn& turn = phase.TurnList[t];
            auto tat = [&] { return at() + ".TurnList[" + std::to_string(t) + "]"; };
            if (turn.Delay < 0) c.Fail(tat() + ".Delay", "is negative");
            if (monsters && !monsters->count(turn.IdMonster))
                c.Fail(tat() + ".IdMonster", std::to_string(turn.IdMonster) + " is not a monster of MonsterDbs");
        }
    }
}

// Every float of a record must be a finite number: the game turns many into integers or feeds
// them to the physics, and neither has a value for NaN or infinity.
// The place of a field, spelled out only when a check fails: one link per level of nesting.
struct FieldAt {
    // Points to a link in a calling CheckFinite's stack frame, so it is valid only while that call
    // is still running.
    const FieldAt* outer = nullptr;
    std::string_view name;       // the field, or empty for an array entry
    size_t index = 0;            // the entry, when `name` is empty
    std::string Text() const {
        // Builds the path from the outermost link inwards. The links MonsterDbList, entry 2,
        // ATKList, entry 0, Rate give "MonsterDbList[2].ATKList[0].Rate": a dot goes before a name
        // that follows something, never before an index.
        std::string text = outer ? outer->Text() : std::string();
        if (name.empty()) return text.append("[").append(std::to_string(index)).append("]");
        if (!text.empty()) text += '.';
        return text.append(name);
    }
};

// Chooses by each field's type at compile time: a float is tested, arrays of records and nested
// records are entered, and other types are passed over. The path is a chain of links on the stack,
// so a record without bad floats builds no path strings.
template <class T>
void CheckFinite(Checker& c, const T& record, const FieldAt* at) {
    rec::ForEachField<T>([&](const auto& field) {
        const auto& member = record.*(field.member);
        using M = std::remove_cvref_t<decltype(member)>;
        const FieldAt here{at, field.name};
        if constexpr (std::is_same_v<M, float>) {
            if (!std::isfinite(member)) c.Fail(here.Text(), "is not a finite number");
        } else if constexpr (rec::IsRecordArray<M>) {
            for (size_t i = 0; i < member.size(); ++i) {
                const FieldAt entry{&here, {}, i};
                CheckFinite(c, member[i], &entry);
            }
        } else if constexpr (rec::Record<M>) {
            CheckFinite(c, member, &here);
        }
    });
}

// MC must name a real kind here, so 0 fails, unlike the IdMC of a character slot, where 0 means
// empty. LvCamping has no upper limit, as no level table is consulted.
void CheckPlayerDb(Checker& c, const PlayerDb& p) {
    if (p.MC < 1 || p.MC > kHeroKinds) c.Fail("MC", "must be a hero kind from 1 to 5");
    if (p.LvCamping < 0) c.Fail("LvCamping", "is negative");
}

// One row per hero kind: exactly five, with ids 1 to 5 in order.
void CheckMCDbs(Checker& c, const MCDbs& m) {
    CheckLength(c, "MC", m.MC.size(), kHeroKinds);
    CheckIdsArePositions(c, "MC", m.MC, "IdMC", [](const MCDb& d) { return d.IdMC; });
    for (size_t i = 0; i < m.MC.size(); ++i) {
        const MCDb& d = m.MC[i];
        // Written as !(x > 0) so that a NaN would fail too; the test x <= 0 is false for NaN and
        // would let it through.
        if (!(d.HpDefault > 0)) c.Fail(At("MC", i, "HpDefault"), "must be above 0");
        if (d.MoveSpeed <= 0) c.Fail(At("MC", i, "MoveSpeed"), "must be above 0");
        if (d.LevelUp < 1 || d.LevelUp > kHeroLevels) c.Fail(At("MC", i, "LevelUp"), "must be from 1 to 12");
        // One message covers both prices, so the path names the row and not a field.
        if (d.CoinUnlock < 0 || d.IAPUnlock < 0) c.Fail(At("MC", i), "unlock prices must not be negative");
    }
}

// The list has five slots, used or not. An empty slot has IdMC 0 but must still keep its IdChoose
// and a Level of at least 1.
void CheckChooseCharacters(Checker& c, const ChooseCharacters& s) {
    CheckLength(c, "CharacterPlayerList", s.CharacterPlayerList.size(), kSlots);
    CheckIdsArePositions(c, "CharacterPlayerList", s.CharacterPlayerList, "IdChoose",
                         [](const CharacterDb& d) { return d.IdChoose; });
    for (size_t i = 0; i < s.CharacterPlayerList.size(); ++i) {
        const CharacterDb& d = s.CharacterPlayerList[i];
        if (d.IdMC < 0 || d.IdMC > kHeroKinds) c.Fail(At("CharacterPlayerList", i, "IdMC"), "must be 0 (empty) to 5");
        if (d.Level < 1) c.Fail(At("CharacterPlayerList", i, "Level"), "must be at least 1");
    }
}

// This table starts at level 0, so entry i has IdLevel i and CheckIdsArePositions, which expects i
// + 1, does not fit. Twelve entries, levels 0 to 11, are the minimum; further levels pass.
void CheckLevelPlayers(Checker& c, const LevelPlayers& l) {
    const auto& list = l.LevelPlayerList;
    CheckLength(c, "LevelPlayerList", list.size(), kHeroLevels, true);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].IdLevel != static_cast<int>(i))
            c.Fail(At("LevelPlayerList", i, "IdLevel"), "is " + std::to_string(list[i].IdLevel) +
                                                            ", expected " + std::to_string(i) + " (indexed by level)");
        // Scores must rise strictly from entry 2 on; entry 1 is not compared with entry 0. With
        // scores 0, 0, 100, 100 only entry 3 fails.
        if (i >= 2 && list[i].Score <= list[i - 1].Score)
            c.Fail(At("LevelPlayerList", i, "Score"), "must be above the previous level's score");
        if (list[i].HpUp < 0) c.Fail(At("LevelPlayerList", i, "HpUp"), "is negative");
    }
}

// `step` counts from 0, so step 0 is GoldUpgradeLevel1. The caller must keep it from 0 to 8, as
// the array access is not checked.
int Price(const UpgradePlayerDb& t, int step) {
    const int prices[] = {t.GoldUpgradeLevel1, t.GoldUpgradeLevel2, t.GoldUpgradeLevel3,
                          t.GoldUpgradeLevel4, t.GoldUpgradeLevel5, t.GoldUpgradeLevel6,
                          t.GoldUpgradeLevel7, t.GoldUpgradeLevel8, t.GoldUpgradeLevel9};
    return prices[step];
}

// Twenty rows in blocks of four per hero kind; the position decides both kind and track. Row 6
// gives 6 / 4 + 1 = 2 and 6 % 4 + 1 = 3, the health track of kind 2.
void CheckUpgradePlayers(Checker& c, const UpgradePlayers& u) {
    const auto& list = u.UpgradeList;
    CheckLength(c, "UpgradeList", list.size(), kHeroKinds * 4);
    CheckIdsArePositions(c, "UpgradeList", list, "IdUpgrade", [](const UpgradePlayerDb& d) { return d.IdUpgrade; });
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& t = list[i];
        if (t.IdMC != static_cast<int>(i / 4) + 1)
            c.Fail(At("UpgradeList", i, "IdMC"), "expected " + std::to_string(i / 4 + 1) + " (four tracks per kind)");
        if (t.TypeUpgrade != static_cast<int>(i % 4) + 1)
            c.Fail(At("UpgradeList", i, "TypeUpgrade"), "expected " + std::to_string(i % 4 + 1) +
                                                            " (rows: attack, armour, health, dodge)");
        if (t.UpMax < 0 || t.UpMax > kTrackSteps) c.Fail(At("UpgradeList", i, "UpMax"), "must be from 0 to 9");
        if (t.UpLevel < 0 || t.UpLevel > t.UpMax) c.Fail(At("UpgradeList", i, "UpLevel"), "must be from 0 to UpMax");
        // Only steps the track can reach need a price, so later ones may be 0. The min keeps Price
        // inside its nine entries when UpMax is too large, which was reported above but did not
        // stop the row.
        for (int s = 0; s < std::min(t.UpMax, kTrackSteps); ++s)
            if (Price(t, s) <= 0)
                c.Fail(At("UpgradeList", i, "GoldUpgradeLevel" + std::to_string(s + 1)), "must be above 0");
    }
}

void CheckCoinUpgrades(Checker& c, const CoinUpgrades& u) {
    const auto& list = u.UpgradePlayerList;
    CheckIdsArePositions(c, "UpgradePlayerList", list, "IdUpgrade", [](const UpgradeDb& d) { return d.IdUpgrade; });
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].CoinUp <= 0) c.Fail(At("UpgradePlayerList", i, "CoinUp"), "must be above 0");
    if (const SkillDbs* skills = c.Other<SkillDbs>()) {
        int maxLevel = 0;
        for (const auto& s : skills->SkillList) maxLevel = std::max(maxLevel, s.UpMax);
        // The list needs one entry fewer than the highest UpMax among the skills: a maximum of 9
        // needs at least 8 entries. The max with 0 covers an empty skill list, where -1 would turn
        // into a huge size_t.
        CheckLength(c, "UpgradePlayerList", list.size(), static_cast<size_t>(std::max(maxLevel - 1, 0)), true);
    }
}

// One saved row per campaign level. The length must match exactly, so a level added to CampaingDbs
// without a row here makes this check fail.
void CheckSaveMaps(Checker& c, const SaveMaps& s) {
    const auto& list = s.SaveMapList;
    CheckIdsArePositions(c, "SaveMapList", list, "IdMap", [](const MapDb& d) { return d.IdMap; });
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Star < 0 || list[i].Star > 3) c.Fail(At("SaveMapList", i, "Star"), "must be from 0 to 3");
    if (const CampaingDbs* levels = c.Other<CampaingDbs>())
        CheckLength(c, "SaveMapList", list.size(), levels->CampaingDbList.size());
}

// A timer of 0 passes; LastTimeUpdate has no rule.
void CheckRealTimeDb(Checker& c, const RealTimeDb& r) {
    if (r.TimeEnergy < 0) c.Fail("TimeEnergy", "is negative");
    if (r.TimeDefense < 0) c.Fail("TimeDefense", "is negative");
    if (r.TimeBlood < 0) c.Fail("TimeBlood", "is negative");
}

void CheckCampaingDbs(Checker& c, const CampaingDbs& levels) {
    const auto& list = levels.CampaingDbList;
    if (list.empty()) c.Fail("CampaingDbList", "is empty");
    CheckIdsArePositions(c, "CampaingDbList", list, "IdCampaing", [](const CampaingDb& d) { return d.IdCampaing; });
    const MonsterDbs* monsters = c.Other<MonsterDbs>();
    // Built once for all levels. Without MonsterDbs the set is empty and null is passed on below,
    // so the turns are not all reported as unknown monsters.
    const std::set<int> ids = monsters ? MonsterIds(*monsters) : std::set<int>{};
    for (size_t i = 0; i < list.size(); ++i) {
        const CampaingDb& level = list[i];
        if (level.TimeEnd <= 0) c.Fail(At("CampaingDbList", i, "TimeEnd"), "must be above 0");
        if (level.EnergyPay < 0) c.Fail(At("CampaingDbList", i, "EnergyPay"), "is negative");
        CheckPhases(c, At("CampaingDbList", i, "PhaseList"), level.PhaseList, monsters ? &ids : nullptr, true);
    }
}

// Serves BloodCastleDb and DefenseBaseDb, which hold their PhaseList directly instead of a list of
// levels. An empty PhaseList passes here, unlike in a campaign level.
template <class Mode>
void CheckModeLevel(Checker& c, const Mode& mode) {
    const MonsterDbs* monsters = c.Other<MonsterDbs>();
    const std::set<int> ids = monsters ? MonsterIds(*monsters) : std::set<int>{};
    CheckPhases(c, "PhaseList", mode.PhaseList, monsters ? &ids : nullptr, false);
}

// Ids must be unique but need not follow position. Each row goes through its basic stats, its
// attacks and its drops, and the attack part also makes sure that every random draw picks an
// attack.
void CheckMonsterDbs(Checker& c, const MonsterDbs& m) {
    const auto& list = m.MonsterDbList;
    std::set<int> seen;
    const ItemDbs* items = c.Other<ItemDbs>();
    std::set<int> itemIds;
    if (items)
        for (const auto& it : items->ItemDbList) itemIds.insert(it.IdItem);
    for (size_t i = 0; i < list.size(); ++i) {
        const MonsterDb& d = list[i];
        const std::string at = At("MonsterDbList", i);
        // insert gives false in .second when the id is already there, so the failure lands on the
        // later row.
        if (!seen.insert(d.IdMonster).second)
            c.Fail(at + ".IdMonster", std::to_string(d.IdMonster) + " appears twice (the first row would win)");
        if (d.HpDefault <= 0) c.Fail(at + ".HpDefault", "must be above 0");
        if (d.MoveSpeed <= 0) c.Fail(at + ".MoveSpeed", "must be above 0 (it also divides the escape cycle)");
        if (d.delayAtk < 0) c.Fail(at + ".delayAtk", "is negative");
        if (!(d.RateDodge >= 0.0f && d.RateDodge < 1.0f)) c.Fail(at + ".RateDodge", "must be from 0 to below 1");

        // The attack draw r in [0, 1] picks rank 1 when r <= R1, rank 2 when R1 < r <= R1 + R2,
        // rank 3 when r > R1 + R2; every draw must pick one (the monster needs a selected attack).
        const auto& atks = d.ATKList;
        if (atks.empty() || atks.size() > 3) c.Fail(at + ".ATKList", "must hold one to three attacks");
        // Indexed by rank, 1 to 3; slot 0 stays unused. A rank without an attack keeps rate 0 and
        // has false, which the coverage test below relies on.
        float rate[4] = {0, 0, 0, 0};
        bool has[4] = {false, false, false, false};
        for (size_t a = 0; a < atks.size(); ++a) {
            const ATK& atk = atks[a];
            const std::string aat = at + ".ATKList[" + std::to_string(a) + "]";
            if (atk.RankATK < 1 || atk.RankATK > 3) {
                c.Fail(aat + ".RankATK", "must be 1, 2 or 3");
                // A rank outside 1 to 3 would index the arrays below out of bounds, so the rest of
                // this attack is not checked.
                continue;
            }
            if (has[atk.RankATK]) c.Fail(aat + ".RankATK", "rank " + std::to_string(atk.RankATK) + " appears twice");
            has[atk.RankATK] = true;
            rate[atk.RankATK] = atk.Rate;
            if (!InUnit(atk.Rate)) c.Fail(aat + ".Rate", "must be from 0 to 1");
            if (!InUnit(atk.RateCrist)) c.Fail(aat + ".RateCrist", "must be from 0 to 1");
            if (atk.RangerATK <= 0) c.Fail(aat + ".RangerATK", "must be above 0");
            if (!(atk.Damage >= 0)) c.Fail(aat + ".Damage", "must not be negative");
            // Applies only when RangerArlet is above 0. With a RangerArlet of 3, a RangerATK of 3
            // fails and 4 passes.
            if (d.ESC.RangerArlet >= atk.RangerATK && d.ESC.RangerArlet > 0)
                c.Fail(aat + ".RangerATK", "must be above ESC.RangerArlet, or the monster can never attack");
        }
        // An empty list was already reported above and would otherwise get a second message for
        // the same cause.
        if (!atks.empty()) {
            // Rates 0.5 and 0.25 for ranks 1 and 2 add up to 0.75, so a draw of 0.9 finds nothing
            // unless rank 3 exists; 0.5 and 0.5 reach 1 and need no rank 3. Rank 3's own rate
            // plays no part, since it takes whatever lies above the sum.
            const float firstTwo = rate[1] + rate[2];  // in float, as the monster adds them
            const bool coversLow = has[1];             // a draw of 0 needs rank 1
            const bool coversMiddle = rate[2] <= 0.0f || has[2];
            const bool coversHigh = has[3] || firstTwo >= 1.0f;
            if (!coversLow || !coversMiddle || !coversHigh)
                c.Fail(at + ".ATKList",
                       "attack rates do not always pick an attack: a rank-1 attack is needed, and rank-1 plus rank-2 "
                       "rates must reach 1 unless there is a rank-3 attack");
        }
        for (size_t s = 0; s < d.Droplist.size(); ++s) {
            const SlotItem& slot = d.Droplist[s];
            // `items` is tested first: without ItemDbs the id set is empty and every drop would
            // look unknown.
            if (items && !itemIds.count(slot.IdItem))
                c.Fail(at + ".Droplist[" + std::to_string(s) + "].IdItem",
                       std::to_string(slot.IdItem) + " is not an item of ItemDbs");
        }
        if (d.TimeLife < 0) c.Fail(at + ".TimeLife", "is negative (use 0 for a monster that never explodes)");
    }
}

// Effect rows belong to monsters by id, with at most one row per monster. The link is tested in
// one direction: a row needs its monster, but a monster without a row passes.
void CheckMonsterFxDbs(Checker& c, const MonsterFxDbs& fx) {
    std::set<int> seen;
    for (size_t i = 0; i < fx.MonsterFxList.size(); ++i) {
        const auto& f = fx.MonsterFxList[i];
        const std::string at = At("MonsterFxList", i);
        if (!seen.insert(f.IdMonsterFX).second) c.Fail(at + ".IdMonsterFX", "appears twice (the first row would win)");
        if (f.Duration < 0 || f.Cooldown < 0) c.Fail(at, "Cooldown and Duration must not be negative");
        if (!(f.MoveSlow >= 0.0f && f.MoveSlow < 1.0f)) c.Fail(at + ".MoveSlow", "must be from 0 to below 1");
        if (f.Blind != 0 && f.Blind != 1) c.Fail(at + ".Blind", "must be 0 or 1");
    }
    // A separate pass, so the rows' own rules above are checked even when MonsterDbs is not
    // available.
    if (const MonsterDbs* monsters = c.Other<MonsterDbs>()) {
        const std::set<int> ids = MonsterIds(*monsters);
        for (size_t i = 0; i < fx.MonsterFxList.size(); ++i)
            if (!ids.count(fx.MonsterFxList[i].IdMonsterFX))
                c.Fail(At("MonsterFxList", i, "IdMonsterFX"), "is not a monster of MonsterDbs");
    }
}

void CheckItemDbs(Checker& c, const ItemDbs& items) {
    const auto& list = items.ItemDbList;
    std::set<int> seen;
    // weapon[k] turns true once a TypeItem 0 item for hero kind k is seen; the extra slot lets
    // kinds 1 to 5 index it directly.
    bool weapon[kHeroKinds + 1] = {};
    for (size_t i = 0; i < list.size(); ++i) {
        const ItemDb& it = list[i];
        const std::string at = At("ItemDbList", i);
        if (!seen.insert(it.IdItem).second) c.Fail(at + ".IdItem", std::to_string(it.IdItem) + " appears twice");
        if (it.TypeItem < 0 || it.TypeItem > 4) c.Fail(at + ".TypeItem", "must be from 0 to 4");
        // The range test on IdMC guards the array index. It is not a rule of its own: an item with
        // another IdMC gets no message.
        if (it.TypeItem == 0 && it.IdMC >= 1 && it.IdMC <= kHeroKinds) weapon[it.IdMC] = true;
        // A negative UpMax fails here too, since no Uplevel is both at least 0 and at most UpMax.
        if (it.Uplevel < 0 || it.Uplevel > it.UpMax) c.Fail(at + ".Uplevel", "must be from 0 to UpMax");
        if (it.UpCoin < 0) c.Fail(at + ".UpCoin", "is negative");
        if (it.NameItem.IsNull()) c.Fail(at + ".NameItem", "is missing");
    }
    // A missing weapon concerns the whole table, so the path names the list and not a row.
    for (int k = 1; k <= kHeroKinds; ++k)
        if (!weapon[k]) c.Fail("ItemDbList", "hero kind " + std::to_string(k) + " has no weapon (TypeItem 0)");
}

// Laid out like the upgrade tracks, four rows per kind, so row 7 belongs to kind 7 / 4 + 1 = 2. A
// skill's UpLevel starts at 1, where a track's starts at 0.
void CheckSkillDbs(Checker& c, const SkillDbs& s) {
    const auto& list = s.SkillList;
    CheckLength(c, "SkillList", list.size(), kHeroKinds * 4);
    CheckIdsArePositions(c, "SkillList", list, "IdSkill", [](const SkillDb& d) { return d.IdSkill; });
    for (size_t i = 0; i < list.size(); ++i) {
        const SkillDb& d = list[i];
        if (d.IdMC != static_cast<int>(i / 4) + 1)
            c.Fail(At("SkillList", i, "IdMC"), "expected " + std::to_string(i / 4 + 1) + " (four skills per kind)");
        if (d.UpMax < 1 || d.UpMax > kTrackSteps) c.Fail(At("SkillList", i, "UpMax"), "must be from 1 to 9");
        if (d.UpLevel < 1 || d.UpLevel > d.UpMax) c.Fail(At("SkillList", i, "UpLevel"), "must be from 1 to UpMax");
        if (!(d.CoolDown > 0)) c.Fail(At("SkillList", i, "CoolDown"), "must be above 0");
        if (!(d.Slow >= 0.0f && d.Slow <= 1.0f)) c.Fail(At("SkillList", i, "Slow"), "must be from 0 to 1");
    }
}

// Exactly five quests, with ids 1 to 5 in order. Rewarded is an int used as a flag, hence the test
// for 0 or 1.
void CheckQuestDbs(Checker& c, const QuestDbs& q) {
    CheckLength(c, "QuestList", q.QuestList.size(), kQuests);
    CheckIdsArePositions(c, "QuestList", q.QuestList, "IdQuest", [](const QuestDb& d) { return d.IdQuest; });
    for (size_t i = 0; i < q.QuestList.size(); ++i) {
        const QuestDb& d = q.QuestList[i];
        if (d.MaxRewarded <= 0) c.Fail(At("QuestList", i, "MaxRewarded"), "must be above 0");
        if (d.TypeGiftReward < 1 || d.TypeGiftReward > 3)
            c.Fail(At("QuestList", i, "TypeGiftReward"), "must be 1 (gold), 2 (energy) or 3 (gems)");
        if (d.Rewarded != 0 && d.Rewarded != 1) c.Fail(At("QuestList", i, "Rewarded"), "must be 0 or 1");
    }
}

// Seven rows with ids 1 to 7 in order. Their own values are tested first; the item tests need
// ItemDbs and are replaced by a note without it.
void CheckRewardDbs(Checker& c, const RewardDbs& r) {
    const auto& list = r.RewardDbList;
    CheckLength(c, "RewardDbList", list.size(), kRewardDays);
    CheckIdsArePositions(c, "RewardDbList", list, "IdReward", [](const RewardDb& d) { return d.IdReward; });
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].Count <= 0) c.Fail(At("RewardDbList", i, "Count"), "must be above 0");
        if (list[i].Status != 0 && list[i].Status != 1) c.Fail(At("RewardDbList", i, "Status"), "must be 0 or 1");
    }
    if (const ItemDbs* items = c.Other<ItemDbs>()) {
        for (size_t i = 0; i < list.size(); ++i) {
            // The item is found by its id, not by position, because ItemDbList need not be in id
            // order.
            auto it = std::find_if(items->ItemDbList.begin(), items->ItemDbList.end(),
                                   [&](const ItemDb& d) { return d.IdItem == list[i].IdItem; });
            // This case must come first: it keeps `it` from being dereferenced when it is end().
            if (it == items->ItemDbList.end())
                c.Fail(At("RewardDbList", i, "IdItem"), std::to_string(list[i].IdItem) + " is not an item of ItemDbs");
            else if (!(it->NameItem == "Gold" || it->NameItem == "Energy" || it->NameItem == "IAP"))
                c.Fail(At("RewardDbList", i, "IdItem"), "names item \"" + it->NameItem.str() +
                                                            "\": a reward pays only \"Gold\", \"Energy\" or \"IAP\"");
        }
    }
}

void CheckNotifys(Checker& c, const Notifys& n) {
    std::map<int, size_t> byId;
    for (size_t i = 0; i < n.NotifyDbList.size(); ++i) {
        const NotifyDb& d = n.NotifyDbList[i];
        // emplace keeps the first row of an id and reports false for a repeat, so the later row
        // gets the message.
        if (!byId.emplace(d.Id, i).second) c.Fail(At("NotifyDbList", i, "Id"), "appears twice (the first one is shown)");
        if (d.Type < 1 || d.Type > 4) c.Fail(At("NotifyDbList", i, "Type"), "must be from 1 to 4");
        // Type 4 is the one type that may have no content.
        if (d.Type != 4 && d.Content.empty()) c.Fail(At("NotifyDbList", i, "Content"), "is empty");
    }
    // Ids beyond kNoticeIds are allowed in the table, but each id of that list must be present.
    for (int id : kNoticeIds)
        if (!byId.count(id)) c.Fail("NotifyDbList", "has no message with Id " + std::to_string(id));
}

// Position is the only rule, so a list of any length passes, an empty one included.
void CheckMonsterCountDbs(Checker& c, const MonsterCountDbs& m) {
    CheckIdsArePositions(c, "MonsterCountDbList", m.MonsterCountDbList, "IdMonsterCount",
                         [](const MonsterCountDb& d) { return d.IdMonsterCount; });
}

// As with the monster counts, no length is required.
void CheckCutsceneDbs(Checker& c, const CutsceneDbs& s) {
    CheckIdsArePositions(c, "CutsceneDbList", s.CutsceneDbList, "IdCutscene",
                         [](const CutsceneDb& d) { return d.IdCutscene; });
}
}  // namespace

namespace {
// Every check of a record of class T: its floats, then its own invariants.
template <class T>
void CheckOf(Checker& c, const T& r) {
    // Runs first, so SelfCheckFailure, which returns the first failure, names a non-finite float
    // before a rule it also breaks.
    CheckFinite(c, r, nullptr);
    // `if constexpr` drops the branches of other classes, whose calls would not compile for this
    // T. A class without a branch, such as StringDBs, gets just the float check. A new record
    // class needs a branch here, an entry in CheckRecord's tuple and an explicit instantiation at
    // the end.
    if constexpr (std::is_same_v<T, PlayerDb>) CheckPlayerDb(c, r);
    if constexpr (std::is_same_v<T, MCDbs>) CheckMCDbs(c, r);
    if constexpr (std::is_same_v<T, ChooseCharacters>) CheckChooseCharacters(c, r);
    if constexpr (std::is_same_v<T, LevelPlayers>) CheckLevelPlayers(c, r);
    if constexpr (std::is_same_v<T, UpgradePlayers>) CheckUpgradePlayers(c, r);
    if constexpr (std::is_same_v<T, CoinUpgrades>) CheckCoinUpgrades(c, r);
    if constexpr (std::is_same_v<T, SaveMaps>) CheckSaveMaps(c, r);
    if constexpr (std::is_same_v<T, RealTimeDb>) CheckRealTimeDb(c, r);
    if constexpr (std::is_same_v<T, CampaingDbs>) CheckCampaingDbs(c, r);
    if constexpr (std::is_same_v<T, BloodCastleDb> || std::is_same_v<T, DefenseBaseDb>) CheckModeLevel(c, r);
    if constexpr (std::is_same_v<T, MonsterDbs>) CheckMonsterDbs(c, r);
    if constexpr (std::is_same_v<T, MonsterFxDbs>) CheckMonsterFxDbs(c, r);
    if constexpr (std::is_same_v<T, MonsterCountDbs>) CheckMonsterCountDbs(c, r);
    if constexpr (std::is_same_v<T, CutsceneDbs>) CheckCutsceneDbs(c, r);
    if constexpr (std::is_same_v<T, ItemDbs>) CheckItemDbs(c, r);
    if constexpr (std::is_same_v<T, SkillDbs>) CheckSkillDbs(c, r);
    if constexpr (std::is_same_v<T, QuestDbs>) CheckQuestDbs(c, r);
    if constexpr (std::is_same_v<T, RewardDbs>) CheckRewardDbs(c, r);
    if constexpr (std::is_same_v<T, Notifys>) CheckNotifys(c, r);
}
}  // namespace

// The record's class is known only at run time, so each class in the tuple is tried in turn and As
// picks out the one that fits. A class left out of the tuple yields an empty list, the same result
// as a record without problems.
std::vector<CheckIssue> CheckRecord(const AnyRecord& record, const RecordLookup& others) {
    Checker c(record.ClassName(), others);
    std::apply(
        [&](const auto&... sample) {
            // `s` only supplies the type T; the default-built sample itself is not read.
            auto check = [&](const auto& s) {
                using T = std::remove_cvref_t<decltype(s)>;
                if (auto* r = record.As<T>()) CheckOf(c, *r);
            };
            (check(sample), ...);
        },
        std::tuple<PlayerDb, MCDbs, ChooseCharacters, LevelPlayers, UpgradePlayers, CoinUpgrades, SaveMaps, RealTimeDb,
                   CampaingDbs, BloodCastleDb, DefenseBaseDb, MonsterDbs, MonsterFxDbs, MonsterCountDbs, CutsceneDbs,
                   ItemDbs, SkillDbs, QuestDbs, RewardDbs, Notifys, StringDBs>{});
    return c.Take();
}

// Returns an empty string when the record passes. With a TimeEnergy of -1 and no earlier failure
// it returns "field TimeEnergy: is negative".
template <rec::Record T>
std::string SelfCheckFailure(const T& record) {
    // A named variable, because Checker keeps a reference to it. Being empty, it makes Other
    // return null, so the cross checks become notes.
    const RecordLookup none;
    Checker c(T::RecordName, none);
    CheckOf(c, record);
    for (const CheckIssue& issue : c.Take()) {
        // The notes about skipped cross checks are expected here and do not count as failures.
        if (issue.warning) continue;
        return issue.fieldPath.empty() ? issue.message : "field " + issue.fieldPath + ": " + issue.message;
    }
    return {};
}

// The template's body is in this source file, so other files can only link to the versions
// instantiated here; a class missing from the list gives a link error where it is used.
template std::string SelfCheckFailure(const PlayerDb&);
template std::string SelfCheckFailure(const MCDbs&);
template std::string SelfCheckFailure(const ChooseCharacters&);
template std::string SelfCheckFailure(const LevelPlayers&);
template std::string SelfCheckFailure(const UpgradePlayers&);
template std::string SelfCheckFailure(const CoinUpgrades&);
template std::string SelfCheckFailure(const SaveMaps&);
template std::string SelfCheckFailure(const RealTimeDb&);
template std::string SelfCheckFailure(const CampaingDbs&);
template std::string SelfCheckFailure(const BloodCastleDb&);
template std::string SelfCheckFailure(const DefenseBaseDb&);
template std::string SelfCheckFailure(const MonsterDbs&);
template std::string SelfCheckFailure(const MonsterFxDbs&);
template std::string SelfCheckFailure(const MonsterCountDbs&);
template std::string SelfCheckFailure(const CutsceneDbs&);
template std::string SelfCheckFailure(const ItemDbs&);
template std::string SelfCheckFailure(const SkillDbs&);
template std::string SelfCheckFailure(const QuestDbs&);
template std::string SelfCheckFailure(const RewardDbs&);
template std::string SelfCheckFailure(const Notifys&);
template std::string SelfCheckFailure(const StringDBs&);
