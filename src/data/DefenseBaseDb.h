/*
 * Declares the base-defence level as a record built from one X field list, with its phases nested
 * by value in PhaseList.
 */
#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/Phase.h"

/// The base-defence mode's level (stored, not read).
class DefenseBaseDb {
#define DEFENSEBASEDB_FIELDS(X) \
    X(int, EnergyPay) \
    X(int, TimeEnd) \
    X(float, HpDefaultUp) \
    X(float, DameAtk1Up) \
    X(float, DameAtk2Up) \
    X(float, DameAtk3Up) \
    X(float, StartMC) \
    X(std::vector<Phase>, PhaseList)
    QL_RECORD(DefenseBaseDb, DEFENSEBASEDB_FIELDS)
#undef DEFENSEBASEDB_FIELDS
};
