/*
 * Declares a record class whose fields come from a single list macro, which QL_RECORD receives
 * along with the class name.
 */
#pragma once

#include "data/RecordFields.h"

/// One hero skill. Copying a value copies every field.
class SkillDb {
// Each line but the last needs its trailing backslash; a // comment inside the list would swallow
// the entries after it.
#define SKILLDB_FIELDS(X) \
    X(int, IdSkill) \
    X(int, IdMC) \
    X(NullableString, NameSkill) \
    X(int, MPCost) \
    X(float, Duration) \
    X(float, CoolDown) \
    X(float, DameSkill) \
    X(int, Knock) \
    X(int, Dash) \
    X(float, Slow) \
    X(float, SpeedUp) \
    X(float, HpRegen) \
    X(float, DodgeUp) \
    X(float, AMUp) \
    X(float, MRUp) \
    X(float, DameUp) \
    X(float, CristUp) \
    X(int, Fear) \
    X(int, TakeDown) \
    X(int, Stun) \
    X(int, UpLevel) \
    X(int, UpMax) \
    X(int, CoinUp) \
    X(float, CoinupInCrease) \
    X(float, AblityUp) \
    X(NullableString, Descript)
    QL_RECORD(SkillDb, SKILLDB_FIELDS)
#undef SKILLDB_FIELDS
};
