/*
 * Declares a plain record: one field list names every member and its type, and QL_RECORD receives
 * that list with the class name.
 */
#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/Phase.h"

/// The blood-castle mode's level (stored, not read).
class BloodCastleDb {
#define BLOODCASTLEDB_FIELDS(X) \
    X(int, EnergyPay) \
    X(int, TimeEnd) \
    X(float, HpDefaultUp) \
    X(float, DameAtk1Up) \
    X(float, DameAtk2Up) \
    X(float, DameAtk3Up) \
    X(float, StartMC) \
    X(std::vector<Phase>, PhaseList)
    QL_RECORD(BloodCastleDb, BLOODCASTLEDB_FIELDS)
#undef BLOODCASTLEDB_FIELDS
};
