/*
 * Declares a level record from a single field list given to QL_RECORD; StartMC is an int here, a
 * float in BloodCastleDb.
 */
#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/Phase.h"

/// One campaign level.
class CampaingDb {
#define CAMPAINGDB_FIELDS(X) \
    X(int, IdCampaing) \
    X(NullableString, NameCampaing) \
    X(int, EnergyPay) \
    X(int, TimeEnd) \
    X(int, StartMC) \
    X(std::vector<Phase>, PhaseList)
    QL_RECORD(CampaingDb, CAMPAINGDB_FIELDS)
#undef CAMPAINGDB_FIELDS
};
