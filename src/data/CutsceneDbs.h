/*
 * Wraps a list of CutsceneDb entries as the only field of one record.
 */
#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/CutsceneDb.h"

/// The cutscenes (stored, not read).
class CutsceneDbs {
#define CUTSCENEDBS_FIELDS(X) \
    X(std::vector<CutsceneDb>, CutsceneDbList)
    QL_RECORD(CutsceneDbs, CUTSCENEDBS_FIELDS)
#undef CUTSCENEDBS_FIELDS
};
