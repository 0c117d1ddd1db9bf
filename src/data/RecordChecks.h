#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/RecordRegistry.h"

/// The invariants the game relies on in its records: list lengths and orders (the game indexes
/// hero kinds, skills, upgrade tracks, levels and quests by position), ids equal to position + 1
/// where a list is indexed, monster attack rates that always pick an attack, spawn entries that
/// name known monsters, drops and rewards that name known items, the notice texts the boxes show.
struct CheckIssue {
    std::string className;
    std::string fieldPath;  // e.g. "MonsterDbList[3].ATKList"; empty for the record as a whole
    std::string message;
    bool warning = false;   // a note (e.g. a cross check skipped); not a failure
};

/// Finds another record of the same set by class name; nullptr when it is not available.
using RecordLookup = std::function<const AnyRecord*(std::string_view className)>;

/// Checks one record; cross checks use `others` (and are reported as skipped when the other
/// record is missing).
std::vector<CheckIssue> CheckRecord(const AnyRecord& record, const RecordLookup& others);
