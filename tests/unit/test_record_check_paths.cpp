// The game's own checks of a loaded record name the field that fails by its whole path, however
// deep it sits, so the notice and the log point at the one bad value.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "data/CampaingDbs.h"
#include "data/RecordSelfCheck.h"
#include "data/SkillDbs.h"

namespace {
// Builds a table that passes the checks, so that a case can spoil one field and know that the
// failure is about that field. The test's last line holds it to that.
CampaingDbs TwoLevels() {
    CampaingDbs table;
    table.CampaingDbList.resize(2);
    int id = 0;
    for (CampaingDb& level : table.CampaingDbList) {
        level.IdCampaing = ++id, level.TimeEnd = 180;
        level.PhaseList.resize(2);
        level.PhaseList[0].StartLockMap = 0, level.PhaseList[0].EndLockMap = 100;
        level.PhaseList[1].StartPhase = 150, level.PhaseList[1].StartLockMap = 150, level.PhaseList[1].EndLockMap = 300;
        level.PhaseList[1].TurnList.resize(3);
    }
    return table;
}
}  // namespace

TEST(RecordCheckPaths, AFailureNamesTheWholePathOfItsField) {
    struct Case {
        const char* what;
        // Builds its record afresh on each call, so calling it again for the message gives the
        // same text.
        std::function<std::string()> failure;
        std::string path;
    };
    const Case cases[] = {
        {"a float deep in a list",
         [] {
             SkillDbs skills;
             skills.SkillList.resize(4);
             skills.SkillList[2].DameSkill = std::nanf("");
             return SelfCheckFailure(skills);
         },
         "field SkillList[2].DameSkill: is not a finite number"},
        {"a phase that ends where it starts",
         [] {
             CampaingDbs t = TwoLevels();
             // Equal to this phase's StartLockMap of 150, so the phase has no length.
             t.CampaingDbList[1].PhaseList[1].EndLockMap = 150;
             return SelfCheckFailure(t);
         },
         "field CampaingDbList[1].PhaseList[1].EndLockMap:"},
        {"a turn of a later phase",
         [] {
             CampaingDbs t = TwoLevels();
             t.CampaingDbList[0].PhaseList[1].TurnList[2].Delay = -1;
             return SelfCheckFailure(t);
         },
         "field CampaingDbList[0].PhaseList[1].TurnList[2].Delay: is negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // With a start of 0, rfind can match at the front alone, so this asks whether the message
        // begins with the path. The wording after it is free unless the case spells it out.
        EXPECT_EQ(c.failure().rfind(c.path, 0), 0u) << c.failure();
    }
    EXPECT_EQ(SelfCheckFailure(TwoLevels()), "");
}
