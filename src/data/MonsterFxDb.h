#pragma once

#include "data/RecordFields.h"

/// The effect a monster's hit puts on the hero (knock-back, slow, blinding).
class MonsterFxDb {
#define MONSTERFXDB_FIELDS(X) \
    X(int, IdMonsterFX) \
    X(int, IdMonster) \
    X(NullableString, NameFX) \
    X(float, Cooldown) \
    X(float, Duration) \
    X(int, Stun) \
    X(int, Knock) \
    X(float, MoveSlow) \
    X(int, Blind) \
    X(int, Ranger) \
    X(float, HpStealth) \
    X(float, MpStealth)
    QL_RECORD(MonsterFxDb, MONSTERFXDB_FIELDS)
#undef MONSTERFXDB_FIELDS
};
