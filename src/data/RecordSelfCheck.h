#pragma once
#include <string>

#include "data/RecordFields.h"

/// What the game asks of a saved record before it uses it: the checks of RecordChecks.h that need
/// no other record (the cross checks against other records are left to the record tool, so a
/// shipped update of one table never throws away the player's progress in another). Returns the
/// first failure as "field PATH: MESSAGE" ("field MC: must be a hero kind from 1 to 5"), or an
/// empty text when the record passes. Defined for every stored record class.
template <rec::Record T>
std::string SelfCheckFailure(const T& record);
