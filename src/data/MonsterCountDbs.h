/*
 * Gathers the MonsterCountDb rows by value in a single-field record, so the table is handled as
 * one object.
 */
#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/MonsterCountDb.h"

/// The kill-count table (stored, not read).
class MonsterCountDbs {
#define MONSTERCOUNTDBS_FIELDS(X) \
    X(std::vector<MonsterCountDb>, MonsterCountDbList)
    QL_RECORD(MonsterCountDbs, MONSTERCOUNTDBS_FIELDS)
#undef MONSTERCOUNTDBS_FIELDS
};
