#pragma once

#include "data/RecordFields.h"

/// One line of a cutscene (stored, not read).
class Talk {
#define TALK_FIELDS(X) \
    X(NullableString, Avatar) \
    X(NullableString, Content) \
    X(int, CamMC) \
    X(int, CamBoss) \
    X(int, CamZoom)
    QL_RECORD(Talk, TALK_FIELDS)
#undef TALK_FIELDS
};
