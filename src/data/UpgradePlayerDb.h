/*
 * Declares the record of one upgrade track from a single field list handed to QL_RECORD. Prices
 * and increments are separate int fields, not arrays.
 */
#pragma once

#include "data/RecordFields.h"

/// One stat-upgrade track: nine prices, the steps bought and nine increments.
class UpgradePlayerDb {
// The level number is part of the field name, so a step cannot index these at run time; code
// choosing by level must name each field.
#define UPGRADEPLAYERDB_FIELDS(X) \
    X(int, IdUpgrade) \
    X(int, IdMC) \
    X(int, TypeUpgrade) \
    X(int, GoldUpgradeLevel1) \
    X(int, GoldUpgradeLevel2) \
    X(int, GoldUpgradeLevel3) \
    X(int, GoldUpgradeLevel4) \
    X(int, GoldUpgradeLevel5) \
    X(int, GoldUpgradeLevel6) \
    X(int, GoldUpgradeLevel7) \
    X(int, GoldUpgradeLevel8) \
    X(int, GoldUpgradeLevel9) \
    X(int, UpLevel) \
    X(int, UpMax) \
    X(int, UpgradeMoreLevel1) \
    X(int, UpgradeMoreLevel2) \
    X(int, UpgradeMoreLevel3) \
    X(int, UpgradeMoreLevel4) \
    X(int, UpgradeMoreLevel5) \
    X(int, UpgradeMoreLevel6) \
    X(int, UpgradeMoreLevel7) \
    X(int, UpgradeMoreLevel8) \
    X(int, UpgradeMoreLevel9)
    QL_RECORD(UpgradePlayerDb, UPGRADEPLAYERDB_FIELDS)
#undef UPGRADEPLAYERDB_FIELDS
};
