#pragma once
#include <vector>

#include "data/RecordFields.h"
#include "data/SkillDb.h"

/// The skills, four per hero kind: element (kind - 1) * 4 + (n - 1) is skill n, IdSkill = position + 1.
class SkillDbs {
#define SKILLDBS_FIELDS(X) \
    X(std::vector<SkillDb>, SkillList)
    QL_RECORD(SkillDbs, SKILLDBS_FIELDS)
#undef SKILLDBS_FIELDS
};
