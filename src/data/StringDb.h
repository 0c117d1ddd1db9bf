#pragma once

#include "data/RecordFields.h"

/// One entry of the localised string table (stored, not read).
class StringDb {
#define STRINGDB_FIELDS(X) \
    X(NullableString, name) \
    X(NullableString, vi) \
    X(NullableString, en) \
    X(NullableString, fr)
    QL_RECORD(StringDb, STRINGDB_FIELDS)
#undef STRINGDB_FIELDS
};
