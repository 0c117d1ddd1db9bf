#pragma once
#include <array>

#include "platform/core/Behaviour.h"
#include "platform/ui/Image.h"

class coinUpgrade;
class player;
class skill;
class SkillDb;
namespace ql {
class Text;
}

/// The skill tree, scene "skillMenu": the four skills of the kind in play (attack, skill 1 to 3)
/// and a fifth slot still to come. Gold raises one skill a level: its damage grows by its step
/// times AblityUp, and the step grows by the same amount. Raising from level L costs CoinUp of
/// price entry L - 1; a skill at its top level is not priced at all.
class SkillMenu : public ql::Behaviour {
public:
    // Scene values.
    skill* Items = nullptr;
    coinUpgrade* coinup = nullptr;
    player* Player = nullptr;
    ql::Text* TenSkill = nullptr;
    ql::Text* LevelSkill = nullptr;
    ql::Text* VangCanUpSkill = nullptr;
    ql::Text* ThongTinSkill = nullptr;
    ql::Image::Paint ImageTrue;
    ql::Image::Paint ImageFalse;
    std::array<ql::Image*, 9> level{};
    /// The four icons of each kind, by kind.
    std::array<std::array<ql::Image::Paint, 4>, 5> ImageSkillByKind;
    ql::Image::Paint ImageLock;
    std::array<ql::Image*, 4> pSkills{};  // pAttack, pSkill1, pSkill2, pSkill3
    ql::Image* pImageSkillRight = nullptr;

    int IndexSkill = 1;

    void Awake() override;
    void Start() override;
    bool WantsFrameHooks() const override { return false; }

    void PressButtonSkill(int index_skill);
    void UpgradeSkill();
    void PressBackToMainMenu();
    void setImageSkillLevel(int levelSkill);

    const ql::OperationTable* Operations() const override;

private:
    SkillDb* Skill(int slot) const;
    /// The price of the next level of `s`, which must be below its top.
    int Price(const SkillDb& s) const;
    bool loaded_ = false;
};
