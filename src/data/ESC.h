#pragma once

#include "data/RecordFields.h"

/// How a monster backs away from the hero.
class ESC {
#define ESC_FIELDS(X) \
    X(int, RangerArlet) \
    X(int, RangerESC) \
    X(int, DelayESC)
    QL_RECORD(ESC, ESC_FIELDS)
#undef ESC_FIELDS
};
