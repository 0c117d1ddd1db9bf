#pragma once

#include "data/RecordFields.h"

/// One message of the confirmation box; Type 1 Yes/No, 2 Ok as No, 3 Ok closes, 4 Ok closes with the
/// text of PublicClass::stringNotify.
class NotifyDb {
#define NOTIFYDB_FIELDS(X) \
    X(int, Id) \
    X(int, Type) \
    X(NullableString, Content)
    QL_RECORD(NotifyDb, NOTIFYDB_FIELDS)
#undef NOTIFYDB_FIELDS
};
