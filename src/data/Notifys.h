/*
 * Keeps the NotifyDb messages in one record; each entry carries its own Id.
 */
#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/NotifyDb.h"

/// The confirmation-box messages.
class Notifys {
#define NOTIFYS_FIELDS(X) \
    X(std::vector<NotifyDb>, NotifyDbList)
    QL_RECORD(Notifys, NOTIFYS_FIELDS)
#undef NOTIFYS_FIELDS
};
