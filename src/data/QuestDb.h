/*
 * Lists a quest's fields once as an X-macro, which QL_RECORD receives together with the class name
 * to build the record.
 */
#pragma once

#include "data/RecordFields.h"

/// One quest: its reward and progress.
class QuestDb {
#define QUESTDB_FIELDS(X) \
    X(int, IdQuest) \
    X(NullableString, NameQuest) \
    X(NullableString, Description) \
    X(int, TypeGiftReward) \
    X(int, NumberGift) \
    X(int, CurrentRewarded) \
    X(int, MaxRewarded) \
    X(int, Rewarded)
    QL_RECORD(QuestDb, QUESTDB_FIELDS)
#undef QUESTDB_FIELDS
};
