#pragma once
#include "platform/core/Behaviour.h"

class chooseCharacter;
class item;
class mc;
class player;
class quest;
class saveMap;
class skill;
class upgradePlayer;
namespace ql {
class Text;
}

/// The progress reset: every record and preference of progress back to a fresh game (no gold or
/// gems, 150 power, the bow hero owned, gun and magic not, every character slot empty, stars,
/// skills, upgrades and quests back at their start). Nothing is refunded.
class ResetThongSo : public ql::Behaviour {
public:
    // Scene values.
    player* Player = nullptr;
    chooseCharacter* chooseHero = nullptr;
    item* pitem = nullptr;
    mc* pmc = nullptr;
    saveMap* savemap = nullptr;
    skill* pSkill = nullptr;
    upgradePlayer* upgrade = nullptr;
    quest* QuestDb = nullptr;
    ql::Text* TextSuccess = nullptr;

    void Awake() override;
    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    void PressReset();
    /// The fresh-game weapon damage of a kind: 22, 13, 23, 14, 14, and 20 for any other.
    static int getDamageATKFromIDMC(int idmc);

    const ql::OperationTable* Operations() const override;

private:
    bool LoadAll();
};
