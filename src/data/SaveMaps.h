#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/MapDb.h"

/// Stars per campaign level; entry i is the level with IdCampaing i + 1.
class SaveMaps {
#define SAVEMAPS_FIELDS(X) \
    X(std::vector<MapDb>, SaveMapList)
    QL_RECORD(SaveMaps, SAVEMAPS_FIELDS)
#undef SAVEMAPS_FIELDS
};
