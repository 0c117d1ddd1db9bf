/*
 * Declares a record that ties two ids, a name and two plain numbers to a list of Talk entries.
 */
#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/Talk.h"

/// One cutscene (stored, not read).
class CutsceneDb {
#define CUTSCENEDB_FIELDS(X) \
    X(int, IdCutscene) \
    X(int, IdCampaing) \
    X(NullableString, NameCutscene) \
    X(int, Phase) \
    X(int, Poison) \
    X(std::vector<Talk>, TalkList)
    QL_RECORD(CutsceneDb, CUTSCENEDB_FIELDS)
#undef CUTSCENEDB_FIELDS
};
