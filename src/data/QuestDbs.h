#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/QuestDb.h"

/// The quests; quest n is element n - 1.
class QuestDbs {
#define QUESTDBS_FIELDS(X) \
    X(std::vector<QuestDb>, QuestList)
    QL_RECORD(QuestDbs, QUESTDBS_FIELDS)
#undef QUESTDBS_FIELDS
};
