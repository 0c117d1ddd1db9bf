#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/StringDb.h"

/// The localised string table (stored, not read).
class StringDBs {
#define STRINGDBS_FIELDS(X) \
    X(std::vector<StringDb>, StringDbList)
    QL_RECORD(StringDBs, STRINGDBS_FIELDS)
#undef STRINGDBS_FIELDS
};
