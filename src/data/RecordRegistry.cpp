/*
 * Gives access to record classes by name at run time, where the rest of the code names them as
 * types. A constant table holds one row per class with functions that create, load or parse it
 * behind the AnyRecord interface. Create, Load and Parse look up a row and call its function,
 * while Get and Set load a record of their own, work on one field path and report failures as
 * text.
 */
#include "data/RecordRegistry.h"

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
// One class's row. Plain function pointers are enough because the lambdas in Make capture nothing:
// the type T is fixed when the row is built.
struct Entry {
    std::string_view name;
    std::unique_ptr<AnyRecord> (*create)();
    std::unique_ptr<AnyRecord> (*load)();
    std::unique_ptr<AnyRecord> (*parse)(std::string_view xml, const std::string& source);
};

// Builds the row for T, taking the name from RecordName so that the lookup key and the stored
// record's name cannot drift apart. A RecordLoadError thrown while loading is not caught here.
template <rec::Record T>
constexpr Entry Make() {
    return Entry{
        T::RecordName,
        [] { return std::unique_ptr<AnyRecord>(std::make_unique<RecordBox<T>>()); },
        [] {
            return std::unique_ptr<AnyRecord>(
                std::make_unique<RecordBox<T>>(DataRader::Load<T>(DataRader::RecordName(T::RecordName))));
        },
        [](std::string_view xml, const std::string& source) {
            return std::unique_ptr<AnyRecord>(std::make_unique<RecordBox<T>>(DataRader::ParseXml<T>(xml, source)));
        },
    };
}

// A class can be reached by name only if it has a row here. The row order is also the order in
// which ClassNames and the unknown-class message list the names.
const Entry kEntries[] = {
    Make<PlayerDb>(),        Make<MCDbs>(),          Make<ChooseCharacters>(), Make<LevelPlayers>(),
    Make<UpgradePlayers>(),  Make<CoinUpgrades>(),   Make<SaveMaps>(),         Make<RealTimeDb>(),
    Make<CampaingDbs>(),     Make<BloodCastleDb>(),  Make<DefenseBaseDb>(),    Make<MonsterDbs>(),
    Make<MonsterFxDbs>(),    Make<MonsterCountDbs>(), Make<CutsceneDbs>(),     Make<ItemDbs>(),
    Make<SkillDbs>(),        Make<QuestDbs>(),       Make<RewardDbs>(),        Make<Notifys>(),
    Make<StringDBs>(),
};

// The match is exact, including case. The pointer refers to the static table, so it stays valid
// and is never freed by callers.
const Entry* Find(std::string_view name) {
    for (const Entry& e : kEntries)
        if (e.name == name) return &e;
    return nullptr;
}

std::string UnknownClass(std::string_view name) {
    std::string known;
    for (const Entry& e : kEntries) known += (known.empty() ? "" : ", ") + std::string(e.name);
    return "no record class \"" + std::string(name) + "\" (known: " + known + ")";
}

// Turns both kinds of failure, an unknown name and a RecordLoadError, into nullptr with `error`
// filled, so Get and Set need no handler of their own. Other exceptions still pass through.
std::unique_ptr<AnyRecord> LoadForScript(const std::string& className, std::string& error) {
    const Entry* entry = Find(className);
    if (!entry) {
        error = UnknownClass(className);
        return nullptr;
    }
    try {
        return entry->load();
    } catch (const RecordLoadError& e) {
        error = e.what();
        return nullptr;
    }
}
}  // namespace

bool RecordRegistry::Get(const std::string& className, const std::string& fieldPath, std::string& value,
                         std::string& error) {
    // When loading fails, && stops before the null record is used, and `error` already holds the
    // reason.
    auto record = LoadForScript(className, error);
    return record && record->Get(fieldPath, value, error);
}

bool RecordRegistry::Set(const std::string& className, const std::string& fieldPath, const std::string& value,
                         std::string& error) {
    // The edit is made on a separately loaded record, so the live record of a holder does not
    // change until that holder loads again. Save comes last: a bad path or value returns before
    // anything is written.
    auto record = LoadForScript(className, error);
    if (!record || !record->Set(fieldPath, value, error)) return false;
    if (!record->Save(DataRader::RecordName(className))) {
        error = "the record " + className + " could not be saved (see the log)";
        return false;
    }
    return true;
}

std::vector<std::string> RecordRegistry::ClassNames() {
    std::vector<std::string> names;
    for (const Entry& e : kEntries) names.emplace_back(e.name);
    return names;
}

bool RecordRegistry::Has(std::string_view className) { return Find(className) != nullptr; }

std::unique_ptr<AnyRecord> RecordRegistry::Create(std::string_view className) {
    const Entry* e = Find(className);
    return e ? e->create() : nullptr;
}

// An unknown name gives nullptr, but a known record that cannot be loaded throws RecordLoadError,
// so callers have two failures to handle.
std::unique_ptr<AnyRecord> RecordRegistry::Load(std::string_view className) {
    const Entry* e = Find(className);
    return e ? e->load() : nullptr;
}

std::unique_ptr<AnyRecord> RecordRegistry::Parse(std::string_view className, std::string_view xml,
                                                 const std::string& source) {
    const Entry* e = Find(className);
    return e ? e->parse(xml, source) : nullptr;
}
