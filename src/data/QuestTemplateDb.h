#pragma once
#include <string>

/// An older, richer quest layout kept for reference: it is not stored and nothing uses it.
/// (Its original name began with an underscore and a capital, which C++ reserves.)
class QuestTemplateDb {
public:
    int IdQuest = 0;
    std::string NameQuest;
    int ItemReward = 0;
    int RewardCount = 0;
    int QuestCount = 0;
    int MonsterTarget = 0;
    int ScoreTarget = 0;
    int UpgradeTarget = 0;
    std::string Description;
    int QuestLoop = 0;
    int LoopCountUp = 0;
    int RewardCountUp = 0;
    int Rewarded = 0;
};
